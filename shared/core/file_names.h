#pragma once

// File names are kept as the bytes the system gave, which need not be UTF-8: nothing here
// decodes them.

#include <string>
#include <string_view>
#include <vector>

namespace kivet {

// name made absolute from folder, with "." and ".." parts and doubled or trailing separators
// taken out as written (no link is followed).
std::string absoluteFileName(const std::string &name, const std::string &folder);

// The process's current folder.
std::string currentFolder();

// The folder of the running program itself.
std::string programFolder();

// The bytes of a percent-encoded text ("%E9t%E9" gives E9 74 E9); a "%" without two
// hexadecimal digits stays as it is.
std::string percentDecoded(std::string_view text);

// The names in a folder, none when it cannot be read.
std::vector<std::string> folderEntries(const std::string &folder);

} // namespace kivet
