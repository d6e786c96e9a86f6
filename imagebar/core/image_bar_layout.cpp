/*
 * Derives the rectangles from the client size and line height, mostly from the edges of those
 * placed before, so changing one width or gap moves what follows it.
 */
#include "imagebar/core/image_bar_layout.h"

#include <algorithm>

namespace kivet {

ImageBarLayout imageBarLayout(int clientWidth, int clientHeight, int lineHeight)
{
    ImageBarLayout l;
    l.panel = {0, 0, clientWidth, clientHeight / 4};
    const int width = l.panel.width / 4;
    // A client height of 800 gives a bar of 200 and a line of 10; a lineHeight of 24 raises that
    // to 24.
    const int line = std::max(l.panel.height / 20, lineHeight);
    const int tall = l.panel.height - 8;

    l.drives = {4, 4, width, line};
    l.directories = {4, l.drives.bottom(), width, l.panel.height - line - 8};
    l.files = {l.drives.right() + 4, l.drives.top, width, tall};
    l.preview = {l.files.right() + 4, l.drives.top, width, tall};

    const int left = l.preview.right() + 6;
    const int narrow = width - width / 3;
    l.labelWide = {left, l.preview.top, narrow, line};
    l.labelHigh = {left, l.labelWide.bottom() + 2, narrow, line};
    l.path = {left, l.labelHigh.bottom() + 4, narrow, line + 2};
    l.scale = {left, l.path.bottom() + 2, width / 2, line + 2};
    // Anchored to the bar's bottom: top plus height comes to the panel height less 4, whatever the
    // line is.
    l.paste = {left, l.panel.height - line - 9, narrow, line + 5};
    l.close = {l.paste.right() - 16, l.paste.top - 18, 16, 16};
    return l;
}

} // namespace kivet
