#pragma once

// The table designer's controls placed on a bar of the given size: track bars on the left,
// their labels beside them, the insert buttons on the right.

#include "shared/core/rect.h"

#include <array>
#include <cstddef>

namespace kivet {

// The settings of the designer, each with a track bar, a name label and a red value label.
enum class TableSetting { Col, Row, Width, Height, Pad, Space, Border };
inline constexpr std::size_t kTableSettings = 7;

struct TableSettingRects
{
    Rect track, name, value;
};

struct TableBarLayout
{
    std::array<TableSettingRects, kTableSettings> settings; // indexed by TableSetting
    Rect tableComments, pasteCTable, pasteTable, closeTable;

    TableSettingRects &operator[](TableSetting s) { return settings[static_cast<std::size_t>(s)]; }
    const TableSettingRects &operator[](TableSetting s) const
    {
        return settings[static_cast<std::size_t>(s)];
    }
};

TableBarLayout tableBarLayout(int barWidth, int barHeight);

} // namespace kivet
