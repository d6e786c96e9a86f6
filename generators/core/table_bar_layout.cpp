#include "generators/core/table_bar_layout.h"

namespace kivet {

namespace {

// Sizes the proportions leave open: the thickness of a lying track bar, the labels and the
// buttons.
constexpr int kTrackThickness = 26;
constexpr int kLabelHeight = 18;
constexpr int kValueLabelWidth = 34;
constexpr int kSmallNameWidth = 74;
constexpr int kCheckBoxHeight = 20;
constexpr int kButtonHeight = 24;
constexpr int kCloseSize = 16;

// A name label and its value label to the right of a small track bar, centred on it.
void placeLabelsBeside(const Rect &track, Rect &name, Rect &value)
{
    const int top = track.top + (track.height - kLabelHeight) / 2;
    name = {track.right() + 4, top, kSmallNameWidth, kLabelHeight};
    value = {name.right(), top, kValueLabelWidth, kLabelHeight};
}

} // namespace

TableBarLayout tableBarLayout(int barWidth, int barHeight)
{
    TableBarLayout l;
    const int upright = barWidth / 20;
    const int lying = barWidth / 3;
    const int small = lying / 4;

    l.trackRow = {7, 2, upright, barHeight - 4};
    l.trackCol = {l.trackRow.right() + 2, 2, lying, kTrackThickness};
    l.trackWidth = {l.trackCol.left, barHeight - 2 - kTrackThickness, lying, kTrackThickness};
    l.trackHeight = {l.trackCol.right() + 2, 2, upright, l.trackRow.height};

    // Four name/value pairs share the room between the columns and width track bars, two on a
    // line, so that each name is wide enough to read.
    const int labelsTop = (l.trackCol.bottom() + l.trackWidth.top) / 2 - kLabelHeight - 2;
    const int pairWidth = lying / 2;
    Rect *const pairs[4][2] = {{&l.idCol, &l.labelCol},
                               {&l.idRow, &l.labelRow},
                               {&l.idWidth, &l.labelWidth},
                               {&l.idHeight, &l.labelHeight}};
    for (int k = 0; k < 4; ++k) {
        const int top = labelsTop + (k / 2) * (kLabelHeight + 4);
        *pairs[k][0] = {l.trackCol.left + (k % 2) * pairWidth, top, pairWidth - kValueLabelWidth,
                        kLabelHeight};
        *pairs[k][1] = {pairs[k][0]->right(), top, kValueLabelWidth, kLabelHeight};
    }

    l.trackPad = {l.trackHeight.right() + 4, 2, small, kTrackThickness};
    l.trackSpace = {l.trackPad.left, l.trackPad.bottom() + 4, small, kTrackThickness};
    l.tableBorder = {l.trackPad.left, l.trackSpace.bottom() + 2, small, kTrackThickness};
    placeLabelsBeside(l.trackPad, l.idCellPad, l.labelCellPad);
    placeLabelsBeside(l.trackSpace, l.idCellSpace, l.labelCellSpace);
    placeLabelsBeside(l.tableBorder, l.idBorder, l.labelBorder);

    const int buttonsLeft = l.labelCellPad.right() + 20;
    const int buttonWidth = barWidth / 4;
    l.tableComments = {buttonsLeft, 5, buttonWidth, kCheckBoxHeight};
    l.pasteCTable = {buttonsLeft, l.tableComments.top + 24, buttonWidth, kButtonHeight};
    l.pasteTable = {buttonsLeft, l.pasteCTable.bottom() + 4, buttonWidth, kButtonHeight};
    l.closeTable = {l.pasteTable.right() + 8, l.pasteTable.top, kCloseSize, kCloseSize};
    return l;
}

} // namespace kivet
