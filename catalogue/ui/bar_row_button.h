#pragma once

// A bar button built from one catalogue row. Bar buttons never take the keyboard focus, so
// the selection in the text stays what the user sees and what the button acts on.

#include "catalogue/core/insert_shapes.h"

#include <QString>
#include <functional>
#include <string_view>

class QToolButton;
class QWidget;

using InsertRowHandler = std::function<void(const kivet::InsertRow &)>;

QString fromCp1252(std::string_view bytes);

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent);
