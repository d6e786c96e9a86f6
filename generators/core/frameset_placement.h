#pragma once

// Where the frames command puts its two blocks: the head block directly after the first
// closing head tag, the tail block directly after the first closing body tag found once the
// head block is in. Both tags are found without regard to case.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kivet {

// The offset just after the first occurrence of tag, compared by the Windows-1252 case table.
std::optional<std::size_t> offsetAfterTag(std::string_view text, std::string_view tag);

struct FramesetPlacement
{
    std::size_t headAt;                // in the document as it is
    std::optional<std::size_t> tailAt; // in the document after the head block went in
};

// No placement without "</head>"; no tailAt without "</body>". insertedHead is the head block
// exactly as it goes into the document (in the document's line breaks); like every head block
// it ends with a line break.
std::optional<FramesetPlacement> framesetPlacement(std::string_view text,
                                                   std::string_view insertedHead);

} // namespace kivet
