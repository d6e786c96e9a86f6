#pragma once

// Registers the colour, character and forms bars with a document window.

class TkEdit;

void installColourCharacterFormsBars(TkEdit &document);
