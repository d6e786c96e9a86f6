#pragma once

// File dialog filters in the program's "description|pattern|description|pattern" form.

#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct FileFilter
{
    std::string description;
    std::string pattern;
};

std::vector<FileFilter> parseFileFilters(std::string_view filters);

// One filter, its description (marked with KIVET_TEXT("FileFilters", ...)) in the user's
// language.
std::string fileFilter(const char *description, std::string_view pattern);

// The document filters and default extension that follow the DocExtension setting.
std::string documentFilters(bool docExtension);
inline std::string_view documentExtension(bool docExtension)
{
    return docExtension ? "htm" : "html";
}

} // namespace kivet
