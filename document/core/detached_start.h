#pragma once

// Starting another program with an argument list, never through a shell, by the bytes of its
// name and of every argument (a file name need not be UTF-8).

#include <string>
#include <vector>

namespace kivet {

// Starts program (looked up in PATH when its name holds no "/") with arguments, in folder. It
// runs on its own: it outlives kivet and leaves nothing to wait for. False when it could not
// be started (missing, not executable, the folder gone).
bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &folder);

} // namespace kivet
