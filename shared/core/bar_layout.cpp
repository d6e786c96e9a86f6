/*
 * Finds a control's place by a linear search, in which the first of several equal names wins.
 */
#include "shared/core/bar_layout.h"

namespace kivet {

Rect placeOf(const BarLayout &layout, std::string_view name)
{
    for (const PlacedControl &control : layout) {
        if (control.name == name)
            return control.rect;
    }
    return {};
}

} // namespace kivet
