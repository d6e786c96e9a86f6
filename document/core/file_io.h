#pragma once

// Whole-file reading and crash-safe writing for documents, the settings file and the tag list.

#include <optional>
#include <string>
#include <string_view>

namespace kivet {

// The file's bytes exactly as stored; nullopt when it cannot be read (missing, a folder, a
// pipe or device, no permission).
std::optional<std::string> readFileBytes(const std::string &path);

bool fileExists(const std::string &path);

// Writes a new file beside the target and renames it over the target, so a failure leaves the
// old file as it was. A symbolic link is written through to its target; the old file's
// permission bits are kept. On failure returns false and, when given, sets *error.
bool writeFileAtomically(const std::string &path, std::string_view bytes,
                         std::string *error = nullptr);

// The folder part of a path ("/a/b.htm" gives "/a"; "b.htm" gives ".").
std::string folderOf(const std::string &path);

} // namespace kivet
