#pragma once

// A control's place on its bar, in pixels from the bar's top-left corner.

namespace kivet {

struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }

    bool operator==(const Rect &) const = default;
};

} // namespace kivet
