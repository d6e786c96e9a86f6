#pragma once

// Bar buttons built from catalogue rows. They never take the keyboard focus, so the selection
// in the text stays what the user sees and what the button acts on. Captions and hints are
// translated in the bar's context, the one their table marks them with.

#include "catalogue/core/insert_shapes.h"

#include <functional>
#include <string_view>

class QString;
class QToolButton;
class QWidget;

using InsertRowHandler = std::function<void(const kivet::InsertRow &)>;

// A catalogue caption as a button shows it: "&" is no mnemonic there.
QString buttonCaption(const char *context, std::string_view caption);

// A button with the catalogue's name, caption and hint; nothing is connected yet.
QToolButton *makeBarButton(const char *context, std::string_view objectName,
                           std::string_view caption, std::string_view hint, QWidget *parent);

// A row's button that runs handler with the row.
QToolButton *makeRowButton(const char *context, const kivet::InsertRow &row,
                           const InsertRowHandler &handler, QWidget *parent);
