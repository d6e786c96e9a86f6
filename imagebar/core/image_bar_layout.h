#pragma once

// The image bar's controls placed from the main window's client size: the drive list over the
// folder tree, then the file list, the preview, and a column of size labels, path, scaling and
// the insert button.

#include "shared/core/rect.h"

namespace kivet {

struct ImageBarLayout
{
    Rect panel; // in the client area
    Rect drives, directories, files, preview;
    Rect labelWide, labelHigh, path, scale, paste, close;
};

// lineHeight is the least height a one-line control needs in its font; the rule's own height
// (a twentieth of the bar) is raised to it, and every control that derives from it follows.
ImageBarLayout imageBarLayout(int clientWidth, int clientHeight, int lineHeight = 0);

} // namespace kivet
