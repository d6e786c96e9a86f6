/*
 * Turns the bar's size into rectangles by plain integer arithmetic, with no widgets involved. The
 * row column sets the scale: frameCellPlaces takes its sizes from row 1 of a finished layout and
 * only the top from the row asked for, so framesBarLayout has to run first.
 */
#include "generators/core/frames_bar_layout.h"

#include <algorithm>

namespace kivet {

namespace {

constexpr int kCloseSize = 16;

} // namespace

FramesBarLayout framesBarLayout(int barWidth, int barHeight, int commentsWidth)
{
    FramesBarLayout l;
    const int unit = barWidth / 12;
    const int rowHeight = barHeight / 6 - 3;
    for (int i = 0; i < kFrameRows; ++i) {
        l.rowBox[i] = {12, 6 + i * (rowHeight + 2), unit, rowHeight};
        l.rowUpDown[i] = {l.rowBox[i].right(), l.rowBox[i].top, unit / 4, rowHeight};
    }
    // Six cells fit exactly before this edge: with barWidth 960, unit is 80, the cells start at
    // 132 and advance by 72 + 26 + 4 = 102 each, giving 744, the same as 12 + 720 + 12.
    const int right = 12 + 9 * unit + 12;
    const int wide = 2 * unit + 20;
    l.comments = {right, l.rowBox[0].top, std::max(wide, std::min(commentsWidth, barWidth - right)),
                  rowHeight};
    l.testDocument = {right, l.rowBox[1].top + rowHeight / 2, wide, rowHeight};
    l.insertFrames = {right, l.rowBox[3].top, wide, 2 * rowHeight + 2};
    l.close = {l.insertFrames.right() - kCloseSize, l.rowBox[5].top - 2, kCloseSize, kCloseSize};
    return l;
}

std::array<FrameCellPlace, kFrameColumns> frameCellPlaces(const FramesBarLayout &layout, int i)
{
    const Rect &box = layout.rowBox[0];
    const Rect &upDown = layout.rowUpDown[0];
    const int top = layout.rowBox[i - 1].top;
    std::array<FrameCellPlace, kFrameColumns> places;
    int left = upDown.left + 2 * upDown.width;
    for (auto &place : places) {
        place.box = {left, top, box.width - 8, box.height};
        place.upDown = {place.box.right(), top, upDown.width + 6, upDown.height};
        left = place.upDown.right() + 4;
    }
    return places;
}

} // namespace kivet
