#pragma once

// Pixel rules of the type, colour, character and forms bars: from the bar's size to the place
// of every control, named by its objectName, relative to the bar's top-left corner.

#include "shared/core/bar_layout.h"

namespace kivet {

BarLayout typeBarLayout(int barWidth, int barHeight);
BarLayout colourBarLayout(int barWidth, int barHeight);
BarLayout characterBarLayout(int barWidth, int barHeight);
BarLayout formsBarLayout(int barWidth, int barHeight);

} // namespace kivet
