#pragma once

// The Options menu's tag option comment blocks and the meta tags command.

class TkEdit;

void installOptionCommentCommands(TkEdit &document);

// Puts empty description and keywords meta tags after the first "</title>"; without one,
// says so and changes nothing but the caret, which has gone to the start.
void kmenuPasteMetaClick(TkEdit &document);
