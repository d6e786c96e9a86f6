#include "document/ui/document_window.h"

// Each subsystem's tag bar and commands join the document window here: a bar through
// registerBar(), a command by connecting the menu item of menus() that it serves.
void TkEdit::buildBarsAndCommands() {}
