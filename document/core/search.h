#pragma once

// The text side of find and replace: a forward search that ignores letter case by the
// Windows-1252 case table, the "^p" notation, and Replace All as one pass over the text.

#include "document/core/text_rules.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kivet {

inline constexpr std::size_t kNoMatch = std::string_view::npos;

// The first offset at or after `from` where `needle` occurs in `text`, both lowered by the
// Windows-1252 table; kNoMatch when there is none. An empty needle matches nothing.
std::size_t findFolded(std::string_view text, std::string_view needle, std::size_t from);

// Every "^p" (either case of the p) becomes the document's line break, left to right.
std::string convertParagraphMarks(std::string_view text, LineBreak lineBreak);

struct ReplaceAllPass
{
    std::size_t count = 0;
    std::string text;     // the new whole text; empty when count is 0 or the pass was refused
    bool refused = false; // the new text would pass the length limit: nothing is replaced
};

// Replaces every match of `needle` from `from` on, each search starting after the match just
// replaced, so a replacement that holds the needle is never searched again.
ReplaceAllPass replaceAllFolded(std::string_view text, std::string_view needle,
                                std::string_view replacement, std::size_t from);

} // namespace kivet
