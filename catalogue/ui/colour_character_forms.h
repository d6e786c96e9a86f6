#pragma once

// The colour, character and forms bars of a document window.

#include "document/ui/bar_host.h"

class TkEdit;

BarPanel makeColourBar(TkEdit &document);
BarPanel makeCharacterBar(TkEdit &document);
BarPanel makeFormsBar(TkEdit &document);
