#pragma once

// Bar buttons built from catalogue rows. They never take the keyboard focus, so the selection
// in the text stays what the user sees and what the button acts on.

#include "catalogue/core/insert_shapes.h"

#include <functional>

class QToolButton;
class QWidget;

using InsertRowHandler = std::function<void(const kivet::InsertRow &)>;

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent);
