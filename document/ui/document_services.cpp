#include "document/ui/browser_test.h"
#include "document/ui/document_window.h"
#include "document/ui/document_zoom.h"
#include "document/ui/find_replace.h"
#include "document/ui/go_to_line.h"
#include "document/ui/printing.h"
#include "document/ui/settings_menu.h"
#include "document/ui/spell_check.h"

// The document window's own services join it here, each by connecting the menu items of
// menus() that it serves; the subsystems' bars and commands come from the main window.
void TkEdit::buildServices()
{
    new FindReplace(this);
    new GoToLine(this);
    new DocumentZoom(this);
    new SettingsMenu(this);
    new BrowserTest(this);
    new DocumentPrinting(this);
    new SpellCheck(this);
}
