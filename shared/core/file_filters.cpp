/*
 * Splits filter lists at each bar into description and pattern pairs, and builds such lists from
 * translated descriptions for the document dialogs.
 */
#include "shared/core/file_filters.h"

#include "shared/core/translate.h"

namespace kivet {

std::vector<FileFilter> parseFileFilters(std::string_view filters)
{
    std::vector<std::string> fields;
    size_t start = 0;
    // The test lets start equal the size, so a closing bar still yields an empty last field: "a|"
    // gives "a" and "".
    while (start <= filters.size()) {
        const auto bar = filters.find('|', start);
        const auto end = bar == std::string_view::npos ? filters.size() : bar;
        fields.emplace_back(filters.substr(start, end - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    std::vector<FileFilter> result;
    // A last field without a partner is dropped: "a|b|c" gives the one pair a, b.
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        result.push_back({fields[i], fields[i + 1]});
    return result;
}

std::string fileFilter(const char *description, std::string_view pattern)
{
    return translate("FileFilters", description) + "|" + std::string(pattern);
}

std::string documentFilters(bool docExtension)
{
    const std::string htm = fileFilter(KIVET_TEXT("FileFilters", "htm document"), "*.htm");
    const std::string html = fileFilter(KIVET_TEXT("FileFilters", "html document"), "*.html");
    // The filter that matches documentExtension() comes first.
    return (docExtension ? htm + "|" + html : html + "|" + htm) + "|" +
           fileFilter(KIVET_TEXT("FileFilters", "text file"), "*.txt") + "|" +
           fileFilter(KIVET_TEXT("FileFilters", "map file"), "*.map") + "|" +
           fileFilter(KIVET_TEXT("FileFilters", "all files"), "*.*");
}

} // namespace kivet
