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
