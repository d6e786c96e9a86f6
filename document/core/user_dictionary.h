#pragma once

// The user dictionary DODEZIZ.TXT: the user's own words, one a line. A file written in UTF-8
// stays UTF-8; an older one in Windows-1252 keeps that code page and its line breaks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

// A larger file is no word list of the user's; it is neither read nor written over.
inline constexpr std::size_t kMaxUserWordsSize = 16 * 1024 * 1024;

// The words of the file in UTF-8; blank lines are passed over.
std::vector<std::string> parseUserWords(std::string_view fileBytes);

// The file's bytes with word (UTF-8) added as its last line; the words before it keep their
// bytes exactly. In a Windows-1252 file a letter that the code page lacks is written "&#N;".
std::string withUserWord(std::string_view fileBytes, std::string_view word);

// Adds word to the file at path, writing it whole beside the old one and renaming it over. A
// file that exists but cannot be read is left alone. On failure sets *error when given.
bool addUserWord(const std::string &path, std::string_view word, std::string *error = nullptr);

} // namespace kivet
