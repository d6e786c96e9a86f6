/*
 * Reads a number, then either the end of the text or a colon and a second number, with one
 * position passed along so that each step starts where the last one ended.
 */
#include "document/core/line_target.h"

namespace kivet {

namespace {

constexpr int kMaxNumber = 1000000000;

void skipBlanks(std::string_view text, std::size_t &at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
}

std::optional<int> readNumber(std::string_view text, std::size_t &at)
{
    skipBlanks(text, at);
    const std::size_t start = at;
    long long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        // Checked at each digit, so value can't overflow however many digits follow, and the
        // result fits an int.
        if (value > kMaxNumber)
            return std::nullopt;
        ++at;
    }
    skipBlanks(text, at);
    // Leading zeros are allowed, so "007" is 7, but "0" is refused.
    if (at == start || value < 1)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<LineTarget> parseLineTarget(std::string_view text)
{
    std::size_t at = 0;
    const auto line = readNumber(text, at);
    if (!line)
        return std::nullopt;
    if (at == text.size())
        return LineTarget{*line, 1};
    if (text[at] != ':')
        return std::nullopt;
    ++at;
    const auto column = readNumber(text, at);
    if (!column || at != text.size())
        return std::nullopt;
    return LineTarget{*line, *column};
}

} // namespace kivet
