#pragma once

class TkEdit;

// Gives a document window its table and frames designer bars.
void installGeneratorBars(TkEdit *document);
