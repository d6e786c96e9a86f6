#pragma once

// The colour bar: attribute buttons that insert an attribute name (or a whole construct) and
// colour buttons that insert a quoted value of the program's own palette.

#include "catalogue/core/insert_shapes.h"

#include <cstdint>
#include <optional>
#include <span>

namespace kivet {

struct ColourValueRow
{
    InsertRow insert;
    // 0xRRGGBB; empty for the buttons drawn in the normal window text colour.
    std::optional<std::uint32_t> captionColour;
};

std::span<const InsertRow> colourAttributeRows();
std::span<const ColourValueRow> colourValueRows();

} // namespace kivet
