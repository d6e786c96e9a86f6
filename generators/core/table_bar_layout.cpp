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
void placeLabelsBeside(TableSettingRects &setting)
{
    const Rect &track = setting.track;
    const int top = track.top + (track.height - kLabelHeight) / 2;
    setting.name = {track.right() + 4, top, kSmallNameWidth, kLabelHeight};
    setting.value = {setting.name.right(), top, kValueLabelWidth, kLabelHeight};
}

} // namespace

TableBarLayout tableBarLayout(int barWidth, int barHeight)
{
    using enum TableSetting;
    TableBarLayout l;
    const int upright = barWidth / 20;
    const int lying = barWidth / 3;
    const int small = lying / 4;

    l[Row].track = {7, 2, upright, barHeight - 4};
    l[Col].track = {l[Row].track.right() + 2, 2, lying, kTrackThickness};
    l[Width].track = {l[Col].track.left, barHeight - 2 - kTrackThickness, lying, kTrackThickness};
    l[Height].track = {l[Col].track.right() + 2, 2, upright, l[Row].track.height};

    // Four name/value pairs share the room between the columns and width track bars, two on a
    // line, so that each name is wide enough to read.
    const int labelsTop = (l[Col].track.bottom() + l[Width].track.top) / 2 - kLabelHeight - 2;
    const int pairWidth = lying / 2;
    const TableSetting pairs[] = {Col, Row, Width, Height};
    for (int k = 0; k < 4; ++k) {
        TableSettingRects &pair = l[pairs[k]];
        const int top = labelsTop + (k / 2) * (kLabelHeight + 4);
        pair.name = {l[Col].track.left + (k % 2) * pairWidth, top, pairWidth - kValueLabelWidth,
                     kLabelHeight};
        pair.value = {pair.name.right(), top, kValueLabelWidth, kLabelHeight};
    }

    l[Pad].track = {l[Height].track.right() + 4, 2, small, kTrackThickness};
    l[Space].track = {l[Pad].track.left, l[Pad].track.bottom() + 4, small, kTrackThickness};
    l[Border].track = {l[Pad].track.left, l[Space].track.bottom() + 2, small, kTrackThickness};
    for (const TableSetting beside : {Pad, Space, Border})
        placeLabelsBeside(l[beside]);

    const int buttonsLeft = l[Pad].value.right() + 20;
    const int buttonWidth = barWidth / 4;
    l.tableComments = {buttonsLeft, 5, buttonWidth, kCheckBoxHeight};
    l.pasteCTable = {buttonsLeft, l.tableComments.top + 24, buttonWidth, kButtonHeight};
    l.pasteTable = {buttonsLeft, l.pasteCTable.bottom() + 4, buttonWidth, kButtonHeight};
    l.closeTable = {l.pasteTable.right() + 8, l.pasteTable.top, kCloseSize, kCloseSize};
    return l;
}

} // namespace kivet
