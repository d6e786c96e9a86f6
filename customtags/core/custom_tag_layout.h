#pragma once

// Pixel rules of the code bar and of the tag list dialog, from the size of their panel.

#include "shared/core/rect.h"

namespace kivet {

struct CodeBarLayout
{
    Rect list;
    Rect close;
};

inline constexpr int kCloseButtonSize = 16;

// The list fills the bar but for a margin; the 16-pixel close button stands 2 pixels to its
// right, bottom-aligned. Sizes never go below zero on a tiny bar.
CodeBarLayout codeBarLayout(int barWidth, int barHeight);

struct SetUpDialogLayout
{
    Rect editTagBox;
    Rect tagListBox;
    Rect addTag;
    Rect remove;
    Rect save;
    Rect cancel;
};

// The panel's own rectangle in its parent, and the heights the edit box and the buttons take.
SetUpDialogLayout setUpDialogLayout(const Rect &panel, int editHeight, int buttonHeight);

} // namespace kivet
