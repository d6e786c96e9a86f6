#pragma once

// The bridge from a catalogue row to the document: the core builds the row's text, which
// takes the place of the selection.

#include "catalogue/core/insert_shapes.h"

#include <QString>
#include <string_view>

class TkEdit;

void runInsert(TkEdit &edit, const kivet::InsertRow &row);

// A catalogue text (Windows-1252 bytes) as the user sees it on a control.
QString catalogueText(std::string_view text);

// A catalogue text in the user's language: the translation made for it in that context, and
// the text itself for markup and for any text without one.
QString translatedText(const char *context, std::string_view text);
