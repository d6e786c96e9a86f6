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

inline constexpr std::string_view kHtmFirstFilters =
    "htm document|*.htm|html document|*.html|text file|*.txt|map file|*.map|all files|*.*";
inline constexpr std::string_view kHtmlFirstFilters =
    "html document|*.html|htm document|*.htm|text file|*.txt|map file|*.map|all files|*.*";

// The document filters and default extension that follow the DocExtension setting.
inline std::string_view documentFilters(bool docExtension)
{
    return docExtension ? kHtmFirstFilters : kHtmlFirstFilters;
}
inline std::string_view documentExtension(bool docExtension)
{
    return docExtension ? "htm" : "html";
}

} // namespace kivet
