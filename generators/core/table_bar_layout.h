#pragma once

// The table designer's controls placed on a bar of the given size: track bars on the left,
// their labels beside them, the insert buttons on the right.

#include "shared/core/rect.h"

namespace kivet {

struct TableBarLayout
{
    Rect trackRow, trackCol, trackWidth, trackHeight, trackPad, trackSpace, tableBorder;
    // The name label and the red value label of each setting.
    Rect idCol, labelCol, idRow, labelRow, idWidth, labelWidth, idHeight, labelHeight;
    Rect idCellPad, labelCellPad, idCellSpace, labelCellSpace, idBorder, labelBorder;
    Rect tableComments, pasteCTable, pasteTable, closeTable;
};

TableBarLayout tableBarLayout(int barWidth, int barHeight);

} // namespace kivet
