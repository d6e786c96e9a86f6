#pragma once

// The forms bar: ready-made, commented form elements. Block templates start with a line break
// so they always begin on a line of their own.

#include "catalogue/core/insert_shapes.h"

#include <span>

namespace kivet {

std::span<const InsertRow> formsBarRows();

} // namespace kivet
