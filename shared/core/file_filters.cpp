/*
 * Splits a filter string at its bars and pairs the fields up as description and pattern.
 */
#include "shared/core/file_filters.h"

namespace kivet {

std::vector<FileFilter> parseFileFilters(std::string_view filters)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= filters.size()) {
        const auto bar = filters.find('|', start);
        const auto end = bar == std::string_view::npos ? filters.size() : bar;
        fields.emplace_back(filters.substr(start, end - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    // A last field without a partner is dropped: "a|*.a|b" gives one filter, and an empty string
    // gives none.
    std::vector<FileFilter> result;
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        result.push_back({fields[i], fields[i + 1]});
    return result;
}

} // namespace kivet
