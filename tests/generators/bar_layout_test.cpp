/*
 * Checks the geometry of the table bar and the frames bar as plain numbers, without creating
 * widgets. Each test passes a bar's width and height to a layout function and compares the
 * rectangles it returns, partly with fixed values and partly with neighbouring rectangles. Sizes
 * come from whole-number division of the bar's size, while margins and gaps are fixed pixels, so
 * changing one size shifts what lies to its right or below.
 */
#include "generators/core/frames_bar_layout.h"
#include "generators/core/table_bar_layout.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(TableBarLayout, FollowsTheBarsProportions)
{
    // 1000 by 200: upright track bars 50 wide, lying ones 333, small ones 83.
    using enum TableSetting;
    const auto l = tableBarLayout(1000, 200);
    // A Rect is left, top, width, height, and right() and bottom() lie just past the area: 7 + 50
    // = 57, and a gap of 2 puts the next track at 59.
    EXPECT_EQ(l[Row].track, (Rect{7, 2, 50, 196}));
    EXPECT_EQ(l[Col].track.left, 59);
    EXPECT_EQ(l[Col].track.top, 2);
    EXPECT_EQ(l[Col].track.width, 333);
    EXPECT_EQ(l[Width].track.left, 59);
    EXPECT_EQ(l[Width].track.width, 333);
    EXPECT_EQ(l[Width].track.bottom(), 198);
    // 59 + 333 + 2 = 394.
    EXPECT_EQ(l[Height].track, (Rect{394, 2, 50, 196}));
    EXPECT_EQ(l[Pad].track.left, 448);
    EXPECT_EQ(l[Pad].track.width, 83);
    EXPECT_EQ(l[Space].track.left, 448);
    EXPECT_EQ(l[Space].track.top, l[Pad].track.bottom() + 4);
    EXPECT_EQ(l[Border].track.top, l[Space].track.bottom() + 2);
    EXPECT_EQ(l[Border].track.width, 83);

    // Name and value labels: the four between the lying track bars, three beside the small ones.
    for (const Rect *r : {&l[Col].name, &l[Col].value, &l[Row].name, &l[Row].value, &l[Width].name,
                          &l[Width].value, &l[Height].name, &l[Height].value}) {
        EXPECT_GE(r->top, l[Col].track.bottom());
        EXPECT_LE(r->bottom(), l[Width].track.top);
        EXPECT_GE(r->left, l[Col].track.left);
        EXPECT_LE(r->right(), l[Col].track.right());
    }
    EXPECT_EQ(l[Col].value.left, l[Col].name.right());
    EXPECT_LE(l[Col].value.right(), l[Row].name.left);
    EXPECT_EQ(l[Pad].name.left, l[Pad].track.right() + 4);
    EXPECT_EQ(l[Border].value.left, l[Border].name.right());

    // The paste buttons hang on the right end of the small bars' labels, so wider labels push them
    // along; their width is a quarter of the bar.
    EXPECT_EQ(l.pasteCTable.left, l[Pad].value.right() + 20);
    EXPECT_EQ(l.pasteCTable.width, 250);
    EXPECT_EQ(l.pasteTable.left, l.pasteCTable.left);
    EXPECT_EQ(l.pasteTable.width, 250);
    EXPECT_EQ(l.pasteTable.top, l.pasteCTable.bottom() + 4);
    EXPECT_EQ(l.tableComments.top, l.pasteCTable.top - 24);
    EXPECT_EQ(l.closeTable, (Rect{l.pasteTable.right() + 8, l.pasteTable.top, 16, 16}));
}

TEST(TableBarLayout, DropsFractions)
{
    using enum TableSetting;
    const auto l = tableBarLayout(1279, 173);
    // 1279 / 20 is 63.95 and must give 63; rounding to nearest would give 64, and likewise 107 and
    // 320 for the widths 106 and 319 below.
    EXPECT_EQ(l[Row].track, (Rect{7, 2, 63, 169}));
    EXPECT_EQ(l[Col].track.width, 426);
    EXPECT_EQ(l[Pad].track.width, 106);
    EXPECT_EQ(l.pasteTable.width, 319);
}

TEST(FramesBarLayout, FollowsTheBarsProportions)
{
    // 1200 by 180: unit 100, rows 27 high and 2 apart.
    const auto l = framesBarLayout(1200, 180);
    for (int i = 0; i < kFrameRows; ++i) {
        EXPECT_EQ(l.rowBox[i], (Rect{12, 6 + 29 * i, 100, 27}));
        EXPECT_EQ(l.rowUpDown[i], (Rect{112, 6 + 29 * i, 25, 27}));
    }
    // 924 is 12 + 9 units of 100 + 12, and 220 is two units + 20.
    EXPECT_EQ(l.comments, (Rect{924, 6, 220, 27}));
    EXPECT_EQ(l.testDocument, (Rect{924, 35 + 13, 220, 27}));
    // Starts on the fourth row's line, 6 + 3 * 29 = 93, and covers two rows with the gap between
    // them: 27 + 2 + 27 = 56.
    EXPECT_EQ(l.insertFrames, (Rect{924, 93, 220, 56}));
    EXPECT_EQ(l.close, (Rect{1128, 149, 16, 16}));

    const auto odd = framesBarLayout(1279, 173);
    EXPECT_EQ(odd.rowBox[1], (Rect{12, 33, 106, 25}));
    EXPECT_EQ(odd.rowUpDown[1].width, 26);
    // The unit is cut to 106 before it is multiplied, so the lost fractions do not add up again.
    EXPECT_EQ(odd.comments.left, 12 + 9 * 106 + 12);
}

TEST(FramesBarLayout, TheCommentsBoxIsAsWideAsItsCaptionNeedsUpToTheBarsEdge)
{
    // 800 by 180: unit 66, the box starts at 618 and the test field is 152 wide.
    const struct
    {
        // The caption can widen the box from 152 up to 800 - 618 = 182, where the bar ends;
        // smaller needs keep 152 and larger ones are cut to 182.
        int needed, width;
    } cases[] = {{0, 152}, {100, 152}, {170, 170}, {182, 182}, {400, 182}};
    for (const auto &c : cases) {
        const auto l = framesBarLayout(800, 180, c.needed);
        EXPECT_EQ(l.comments, (Rect{618, 6, c.width, 27})) << c.needed;
        EXPECT_EQ(l.testDocument.width, 152);
    }
}

TEST(FramesBarLayout, CellsFollowRowOnesControlsOnTheClickedRowsLine)
{
    const auto l = framesBarLayout(1200, 180);
    // Rows count from 1 here: row 3 is index 2 of rowBox, so its top is 6 + 2 * 29 = 64.
    const auto places = frameCellPlaces(l, 3);
    EXPECT_EQ(places[0].box, (Rect{162, 64, 92, 27}));
    EXPECT_EQ(places[0].upDown, (Rect{254, 64, 31, 27}));
    EXPECT_EQ(places[1].box.left, 289);
    for (int j = 1; j < kFrameColumns; ++j) {
        EXPECT_EQ(places[j].box.left, places[j - 1].upDown.right() + 4);
        EXPECT_EQ(places[j].upDown.left, places[j].box.right());
        EXPECT_EQ(places[j].box.top, 64);
    }
    // If the columns keep the first one's widths, each takes 92 + 31 + 4 = 127, so this one ends
    // at 162 + 5 * 127 + 123 = 920, just before the comments box at 924.
    EXPECT_LT(places[5].upDown.right(), l.comments.left);
}
