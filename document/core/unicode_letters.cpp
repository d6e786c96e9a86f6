/*
 * Looks a code point up by binary search: the last range that starts at or before it must also
 * reach it, which needs sorted, non-overlapping ranges.
 */
#include "document/core/unicode_letter_table.h"

#include <algorithm>

namespace kivet {

bool isNonAsciiLetter(char32_t codePoint)
{
    const std::span<const CodePointRange> ranges = letterRanges();
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                         [](char32_t c, const CodePointRange &range) { return c < range.first; });
    return after != ranges.begin() && codePoint <= std::prev(after)->last;
}

} // namespace kivet
