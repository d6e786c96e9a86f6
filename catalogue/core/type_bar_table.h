#pragma once

// The fixed inserts of the type bar, one row per button, in the order of their rows on the bar.

#include "catalogue/core/insert_shapes.h"

#include <span>

namespace kivet {

std::span<const InsertRow> typeBarRows();

} // namespace kivet
