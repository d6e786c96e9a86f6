#pragma once

// Bar buttons built from catalogue rows. They never take the keyboard focus, so the selection
// in the text stays what the user sees and what the button acts on.

#include "catalogue/core/insert_shapes.h"

#include <QString>
#include <functional>
#include <string_view>

class QToolButton;
class QWidget;
class TkEdit;

using InsertRowHandler = std::function<void(const kivet::InsertRow &)>;

QString fromCp1252(std::string_view bytes);

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent);

// Hands the row's text to the document's editing operations, so the caret ends after it.
void insertRow(TkEdit &document, const kivet::InsertRow &row);
