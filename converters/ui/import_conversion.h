#pragma once

// The conversions that end the two imports, run on the window that has just loaded the file as
// text. Each hands its result to the window in one edit; the source file is never written.

class TkEdit;

// The loaded tab-delimited text becomes an HTML table.
void TabsToTable(TkEdit &document);
// The loaded RTF (or any text, read as plain text) becomes an HTML fragment.
void RTFtoHTML(TkEdit &document);
