#pragma once

// The frames designer's grid: six rows, each a band of the page with its height, and six
// cells per row, each a column of that band with its width. Values are the captions the
// user sees; the panel only shows this data.

#include <array>
#include <string>
#include <string_view>

namespace kivet {

inline constexpr int kFrameRows = 6;
inline constexpr int kFrameColumns = 6;
inline constexpr std::string_view kFrameCellLabel = "Col";

// A row box or a cell box with its up-down: the tick, the caption (the value once set, the
// box's label before) and the up-down's own last position.
struct FrameValue
{
    bool ticked = false;
    std::string caption;
    int position = 0;
};

struct FrameRow
{
    FrameValue box;
    std::array<FrameValue, kFrameColumns> cells;
};

// One arrow click: steps of 5 from the caption when it is a whole number from 0 to 100,
// else from the up-down's last position; wraps around past 0 and 100.
void stepFrameValue(FrameValue &value, bool up);

class FramesGrid
{
public:
    FramesGrid();

    // Rows and columns count from 1, as the controls are named.
    FrameRow &row(int i) { return m_rows[i - 1]; }
    const FrameRow &row(int i) const { return m_rows[i - 1]; }
    FrameValue &cell(int i, int j) { return m_rows[i - 1].cells[j - 1]; }
    const FrameValue &cell(int i, int j) const { return m_rows[i - 1].cells[j - 1]; }

    // Moves the ticked cells of every row, ticked or not, to the left end in their order,
    // taking their captions along; the cells they leave become unticked "Col".
    void compact();

private:
    std::array<FrameRow, kFrameRows> m_rows;
};

} // namespace kivet
