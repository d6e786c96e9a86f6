/*
 * Keeps the designer's values as captions and changes them in two ways. A step parses the caption,
 * moves the number and writes it back to both caption and position. Compaction shifts ticks and
 * captions to the left within a row and leaves the positions where they are.
 */
#include "generators/core/frames_grid.h"

#include <optional>

namespace kivet {

namespace {

constexpr int kStep = 5;
constexpr int kMaxValue = 100;

std::optional<int> wholeValue(std::string_view caption)
{
    // Three digits at most keep the sum below 1000, so it cannot overflow before the range check.
    if (caption.empty() || caption.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : caption) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kMaxValue)
        return std::nullopt;
    return value;
}

} // namespace

void stepFrameValue(FrameValue &value, bool up)
{
    // A label such as "Col" is no number, so the position counts instead. 98 up gives 103 and
    // wraps to 0; 3 down gives -2 and wraps to 100.
    int next = wholeValue(value.caption).value_or(value.position) + (up ? kStep : -kStep);
    if (next > kMaxValue)
        next = 0;
    else if (next < 0)
        next = kMaxValue;
    value.position = next;
    value.caption = std::to_string(next);
}

FramesGrid::FramesGrid()
{
    for (int i = 1; i <= kFrameRows; ++i) {
        row(i).box.caption = "Row " + std::to_string(i);
        for (auto &cell : row(i).cells)
            cell.caption = kFrameCellLabel;
    }
}

void FramesGrid::compact()
{
    // A ticked cell moves at most one place per pass and never more than five places.
    for (auto &row : m_rows) {
        for (int pass = 0; pass < kFrameColumns; ++pass) {
            for (int j = 1; j < kFrameColumns; ++j) {
                FrameValue &left = row.cells[j - 1];
                FrameValue &right = row.cells[j];
                if (!right.ticked || left.ticked)
                    continue;
                // Ticks on cells 3 and 5 with "40" and "60" end on cells 1 and 2, still in that
                // order.
                left.caption = right.caption;
                left.ticked = true;
                right.ticked = false;
                right.caption = kFrameCellLabel;
            }
        }
    }
}

} // namespace kivet
