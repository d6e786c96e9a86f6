/*
 * Shifts, widens or shrinks a range by arithmetic on the position and count of each edit.
 */
#include "document/core/remembered_selection.h"

#include <algorithm>

namespace kivet {

TextRange afterInsertion(TextRange range, int position, int count)
{
    if (position <= range.start)
        range.start += count;
    else if (position < range.start + range.length)
        range.length += count;
    return range;
}

TextRange afterDeletion(TextRange range, int position, int count)
{
    const int end = range.start + range.length;
    const int deletedEnd = position + count;
    // Range 5 to 10 with 3 to 7 deleted: the overlap is 7 - 5 = 2, the start becomes max(3, 5 - 4)
    // = 3 and the length 5 - 2 = 3.
    const int overlap = std::max(0, std::min(end, deletedEnd) - std::max(range.start, position));
    if (position < range.start)
        range.start = std::max(position, range.start - count);
    range.length -= overlap;
    return range;
}

TextRange clampedTo(TextRange range, int textLength)
{
    range.start = std::clamp(range.start, 0, textLength);
    range.length = std::clamp(range.length, 0, textLength - range.start);
    return range;
}

} // namespace kivet
