#pragma once

// What assistive technology reads of the document text. The control's own accessible counts
// every character before the caret whenever the screen is updated, which makes each keystroke
// in a large page cost milliseconds; this one answers from the editor's character positions
// and speaks only while assistive technology listens.

class KEditor;

namespace kivet {

// Makes the editor's accessible this one, and reports caret moves and edits to assistive
// technology while it is active.
void makeAccessible(KEditor &editor);

} // namespace kivet
