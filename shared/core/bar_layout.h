#pragma once

// A tag bar's layout: the place of each of its controls, named by objectName, relative to the
// bar's top-left corner.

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

} // namespace kivet
