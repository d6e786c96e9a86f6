#pragma once

class TkEdit;

// Appends the insert items to the document's pop-up menu, after its clipboard items.
void appendPopupInserts(TkEdit &edit);
