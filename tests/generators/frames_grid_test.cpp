/*
 * Checks the rules of the frames grid without a window. Rows and cells count from 1 and hold a
 * tick, a caption and a position; compact() packs a row's ticked cells to the left, and
 * stepFrameValue() moves one value by 5 between 0 and 100. The two meet in the caption: compaction
 * moves captions but leaves positions where they were, so stepping has to read the caption first.
 */
#include "generators/core/frames_grid.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kivet;

namespace {

// The part of a cell that compaction moves. The position is left out, so comparing two of these
// says nothing about it.
struct CellState
{
    bool ticked;
    std::string caption;
    bool operator==(const CellState &) const = default;
};

std::vector<CellState> cellsOf(const FramesGrid &grid, int row)
{
    std::vector<CellState> out;
    for (int j = 1; j <= kFrameColumns; ++j)
        out.push_back({grid.cell(row, j).ticked, grid.cell(row, j).caption});
    return out;
}

// cells needs an entry for each of the six columns. Positions keep their start values.
void setCells(FramesGrid &grid, int row, const std::vector<CellState> &cells)
{
    for (int j = 1; j <= kFrameColumns; ++j) {
        grid.cell(row, j).ticked = cells[j - 1].ticked;
        grid.cell(row, j).caption = cells[j - 1].caption;
    }
}

} // namespace

TEST(FramesGrid, StartsWithLabelsAndNothingTicked)
{
    const FramesGrid grid;
    for (int i = 1; i <= kFrameRows; ++i) {
        EXPECT_EQ(grid.row(i).box.caption, "Row " + std::to_string(i));
        EXPECT_FALSE(grid.row(i).box.ticked);
        EXPECT_EQ(cellsOf(grid, i), std::vector<CellState>(6, {false, "Col"}));
    }
}

TEST(FramesGrid, CompactionPacksTickedCellsToTheLeft)
{
    const CellState off{false, "Col"};
    struct Case
    {
        const char *name;
        std::vector<CellState> before, after;
    };
    // In the second case 30 and 70 move to cells 1 and 2. Cell 3 loses its 20 though it was never
    // ticked, while 5 and 6, to the right of the last tick, keep their captions.
    const Case cases[] = {
        {"only cell 6",
         {off, off, off, off, off, {true, "40"}},
         {{true, "40"}, off, off, off, off, off}},
        {"cells 2 and 4; 5 and 6 keep their captions",
         {{false, "10"}, {true, "30"}, {false, "20"}, {true, "70"}, {false, "15"}, {false, "x"}},
         {{true, "30"}, {true, "70"}, off, off, {false, "15"}, {false, "x"}}},
        {"already packed",
         {{true, "50"}, {true, "Col"}, {false, "5"}, off, off, {false, "90"}},
         {{true, "50"}, {true, "Col"}, {false, "5"}, off, off, {false, "90"}}},
        {"order kept",
         {off, off, {true, "a"}, off, {true, "b"}, {true, "c"}},
         {{true, "a"}, {true, "b"}, {true, "c"}, off, off, off}},
        {"all six", std::vector<CellState>(6, {true, "15"}),
         std::vector<CellState>(6, {true, "15"})},
    };
    for (const auto &c : cases) {
        FramesGrid grid;
        setCells(grid, 3, c.before);
        grid.compact();
        EXPECT_EQ(cellsOf(grid, 3), c.after) << c.name;
    }
}

TEST(FramesGrid, CompactionTouchesEveryRowButMovesNoRow)
{
    FramesGrid grid;
    grid.row(2).box.ticked = true;
    grid.row(2).box.caption = "60";
    grid.cell(5, 4) = {true, "25", 25}; // a hidden cell of an unticked row
    grid.cell(2, 3) = {true, "35", 35};
    grid.compact();

    EXPECT_TRUE(grid.cell(5, 1).ticked);
    EXPECT_EQ(grid.cell(5, 1).caption, "25");
    EXPECT_FALSE(grid.cell(5, 4).ticked);
    EXPECT_EQ(grid.cell(2, 1).caption, "35");
    EXPECT_EQ(grid.row(2).box.caption, "60");
    EXPECT_TRUE(grid.row(2).box.ticked);
    EXPECT_FALSE(grid.row(5).box.ticked);
    // Up-downs keep their own positions; the next click starts from the caption shown.
    EXPECT_EQ(grid.cell(5, 1).position, 0);
    EXPECT_EQ(grid.cell(5, 4).position, 25);
    stepFrameValue(grid.cell(5, 1), true);
    EXPECT_EQ(grid.cell(5, 1).caption, "30");
}

TEST(FramesGrid, SteppingWrapsAndStartsFromTheCaption)
{
    struct Case
    {
        std::string caption;
        int position;
        bool up;
        std::string expected;
    };
    // The caption counts when it is a number up to 100: 20 at position 85 gives 25. Otherwise the
    // position does: "Col" at 40 gives 45, and 150 at 10 gives 15. At the ends the value wraps, so
    // 100 goes up to 0 and 0 goes down to 100.
    const Case cases[] = {
        {"Row 1", 0, true, "5"},  {"Row 1", 0, false, "100"}, {"0", 0, false, "100"},
        {"100", 100, true, "0"},  {"95", 95, true, "100"},    {"Col", 40, true, "45"},
        {"Col", 40, false, "35"}, {"20", 85, true, "25"},     {"150", 10, true, "15"},
        {"5", 5, false, "0"},
    };
    for (const auto &c : cases) {
        FrameValue value{true, c.caption, c.position};
        stepFrameValue(value, c.up);
        EXPECT_EQ(value.caption, c.expected) << c.caption << " " << c.position;
        // After a step the position has caught up with the caption again.
        EXPECT_EQ(std::to_string(value.position), c.expected);
    }
}
