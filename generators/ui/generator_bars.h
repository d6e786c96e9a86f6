#pragma once

// The table and frames designer bars of a document window.

#include "document/ui/bar_host.h"

class TkEdit;

BarPanel makeTablePanel(TkEdit &document);
BarPanel makeFramesPanel(TkEdit &document);
