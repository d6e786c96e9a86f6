#pragma once

// The frameset that the frames designer writes: a head block that goes after the closing
// head tag and ends by opening <noframes>, and a tail block that goes after the closing body
// tag and closes it, so the page's body becomes the no-frames content.

#include "generators/core/frames_grid.h"
#include "shared/core/translate.h"

#include <string>
#include <string_view>

namespace kivet {

inline constexpr std::string_view kFramesTestStartText =
    KIVET_TEXT("FramesPanel", "Enter test *.htm");

// The field's start text stands for no test document.
std::string_view framesTestDocument(std::string_view fieldText);

struct FramesetBlocks
{
    std::string head;
    std::string tail;
};

// Reads the grid as it stands (the insert command compacts it first); every frame's src is
// the test document, captions and test document are written unchanged.
FramesetBlocks framesetBlocks(const FramesGrid &grid, std::string_view testDocument, bool comments);

} // namespace kivet
