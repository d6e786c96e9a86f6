#pragma once

// Whether two paths name one file, however each was written.

#include <string>

namespace kivet {

// The same device and inode where both files exist (a symbolic link, "./", ".." or a second
// hard link lead to one file); otherwise the same path once made absolute and canonical as far
// as it exists.
bool sameFile(const std::string &a, const std::string &b);

} // namespace kivet
