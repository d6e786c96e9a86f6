#pragma once

// Pixel rules of the type, colour, character and forms bars: from the bar's size to the place
// of every control, named by its objectName, relative to the bar's top-left corner.

#include "shared/core/rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct PlacedControl
{
    std::string name;
    Rect rect;
};

using BarLayout = std::vector<PlacedControl>;

// The control's place; an empty rectangle for a name that the layout does not hold.
Rect placeOf(const BarLayout &layout, std::string_view name);

BarLayout typeBarLayout(int barWidth, int barHeight);
BarLayout colourBarLayout(int barWidth, int barHeight);
BarLayout characterBarLayout(int barWidth, int barHeight);
BarLayout formsBarLayout(int barWidth, int barHeight);

} // namespace kivet
