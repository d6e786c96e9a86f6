#pragma once

// The frames designer's controls placed on a bar of the given size: the row boxes in a
// column on the left, the grid of cells to their right, the insert controls at the right end.

#include "generators/core/frames_grid.h"
#include "shared/core/rect.h"

#include <array>

namespace kivet {

struct FramesBarLayout
{
    std::array<Rect, kFrameRows> rowBox;    // kRow1 to kRow6
    std::array<Rect, kFrameRows> rowUpDown; // UpDownR1 to UpDownR6
    Rect comments, testDocument, insertFrames, close;
};

// commentsWidth: what the comments box's caption needs; the box is never narrower than the
// test field, and wider only as far as the bar's right edge.
FramesBarLayout framesBarLayout(int barWidth, int barHeight, int commentsWidth = 0);

struct FrameCellPlace
{
    Rect box;
    Rect upDown;
};

// The six cells of row i (1 to 6), sized from row 1's box and up-down, on the row's line.
std::array<FrameCellPlace, kFrameColumns> frameCellPlaces(const FramesBarLayout &layout, int i);

} // namespace kivet
