#include "catalogue/ui/colour_character_forms.h"
#include "catalogue/ui/option_comments_menu.h"
#include "catalogue/ui/popup_inserts.h"
#include "catalogue/ui/type_bar.h"
#include "customtags/ui/code_bar.h"
#include "document/ui/browser_test.h"
#include "document/ui/document_window.h"
#include "document/ui/find_replace.h"
#include "generators/ui/generator_bars.h"

// Each subsystem's tag bar and commands join the document window here: a bar through
// registerBar(), a command by connecting the menu item of menus() that it serves.
void TkEdit::buildBarsAndCommands()
{
    new FindReplace(this);
    new BrowserTest(this);
    installGeneratorBars(this);
    installTypeBar(*this);
    appendPopupInserts(*this);
    installColourCharacterFormsBars(*this);
    installOptionCommentCommands(*this);
    registerBar(BarKind::Code, new CodeBar(this, m_host.customTags()), 4);
}
