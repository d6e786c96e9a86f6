#pragma once

// Pixel rules of the code bar and of the tag list dialog, from the size of their panel.

namespace kivet {

struct ControlRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }

    bool operator==(const ControlRect &) const = default;
};

struct CodeBarLayout
{
    ControlRect list;
    ControlRect close;
};

inline constexpr int kCloseButtonSize = 16;

// The list fills the bar but for a margin; the 16-pixel close button stands 2 pixels to its
// right, bottom-aligned. Sizes never go below zero on a tiny bar.
CodeBarLayout codeBarLayout(int barWidth, int barHeight);

struct SetUpDialogLayout
{
    ControlRect editTagBox;
    ControlRect tagListBox;
    ControlRect addTag;
    ControlRect remove;
    ControlRect save;
    ControlRect cancel;
};

// The panel's own rectangle in its parent, and the heights the edit box and the buttons take.
SetUpDialogLayout setUpDialogLayout(const ControlRect &panel, int editHeight, int buttonHeight);

} // namespace kivet
