#pragma once

// The inserts of the document's pop-up menu, in menu order. Captions follow the menu
// convention: "&&" shows as one ampersand.

#include "catalogue/core/insert_shapes.h"

#include <span>

namespace kivet {

std::span<const InsertRow> popupInsertRows();

} // namespace kivet
