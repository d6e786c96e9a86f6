/*
 * Finds the start of the wanted line in bytes, then counts the characters before it and within it,
 * so that the result is in characters even where one takes several bytes.
 */
#include "document/core/line_column.h"

namespace kivet {

std::size_t characterAtLineColumn(std::string_view text, Encoding encoding, int line, int column)
{
    std::size_t start = 0;
    for (int at = 1; at < line && start < text.size(); ++at) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            return characterCount(text, encoding);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
        end = text.size();
    const std::size_t before = characterCount(text.substr(0, start), encoding);
    const std::size_t lineLength = characterCount(text.substr(start, end - start), encoding);
    // Column 5 means four characters into the line; zero and negative columns count as column 1.
    const std::size_t wanted = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    return before + (wanted < lineLength ? wanted : lineLength);
}

} // namespace kivet
