#pragma once

class TkEdit;

// Appends the insert items to the document's pop-up menu, after its clipboard items, when it
// first opens.
void appendPopupInserts(TkEdit &edit);
