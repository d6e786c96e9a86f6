/*
 * Places each rectangle from the edges of those set before it, so the order of the assignments
 * matters.
 */
#include "customtags/core/custom_tag_layout.h"

#include <algorithm>

namespace kivet {

CodeBarLayout codeBarLayout(int barWidth, int barHeight)
{
    CodeBarLayout layout;
    // The 44 covers the 10 pixels left of the list, the 2-pixel gap, the 16-pixel button and 16
    // more: a bar 200 wide gives a list 156 wide and a button at 168.
    layout.list = {10, 4, std::max(0, barWidth - 44), std::max(0, barHeight - 8)};
    layout.close = {layout.list.right() + 2, layout.list.bottom() - kCloseButtonSize,
                    kCloseButtonSize, kCloseButtonSize};
    return layout;
}

SetUpDialogLayout setUpDialogLayout(const Rect &panel, int editHeight, int buttonHeight)
{
    const int w = panel.width;
    SetUpDialogLayout layout;
    layout.editTagBox = {panel.left + 5, panel.top + 10, w / 2, editHeight};
    const int listTop = layout.editTagBox.bottom() + 10;
    layout.tagListBox = {panel.left + 5, listTop, w / 2 + w / 4 - 10,
                         std::max(0, panel.bottom() - 10 - listTop)};
    const int buttonLeft = layout.editTagBox.right() + 5;
    // The other three buttons reuse this width. With a panel at left 0 and 400 wide, the list is
    // 290 wide and this button starts at 210, which gives 95.
    layout.addTag = {buttonLeft, layout.editTagBox.top, layout.tagListBox.width - buttonLeft + 15,
                     buttonHeight};
    const int column = layout.tagListBox.right() + 5;
    layout.remove = {column, listTop, layout.addTag.width, buttonHeight};
    layout.cancel = {column, layout.tagListBox.bottom() - buttonHeight, layout.addTag.width,
                     buttonHeight};
    layout.save = {column, layout.cancel.top - 5 - buttonHeight, layout.addTag.width, buttonHeight};
    return layout;
}

} // namespace kivet
