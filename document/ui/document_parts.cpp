#include "catalogue/ui/colour_character_forms.h"
#include "catalogue/ui/option_comments_menu.h"
#include "catalogue/ui/popup_inserts.h"
#include "catalogue/ui/type_bar.h"
#include "customtags/ui/code_bar.h"
#include "document/ui/browser_test.h"
#include "document/ui/document_window.h"
#include "document/ui/document_zoom.h"
#include "document/ui/find_replace.h"
#include "document/ui/go_to_line.h"
#include "document/ui/printing.h"
#include "document/ui/spell_check.h"
#include "generators/ui/generator_bars.h"

#include <QAbstractButton>
#include <QAction>
#include <iterator>

namespace {

// A tag bar: the menu command and the close button that toggle it, its height as a share of
// the main window's client height, and the subsystem's builder of its panel.
struct BarRow
{
    BarKind kind;
    QAction *DocumentMenus::*command;
    int heightDivisor;
    BarPanel (*build)(TkEdit &document, const DocumentHost &host);
};

template <BarPanel (*make)(TkEdit &)> BarPanel forDocument(TkEdit &document, const DocumentHost &)
{
    return make(document);
}

BarPanel codeBar(TkEdit &document, const DocumentHost &host)
{
    return makeCodeBar(document, host.customTags());
}

// In the order of BarKind.
constexpr BarRow kBarRows[] = {
    {BarKind::Type, &DocumentMenus::kType1, 4, forDocument<makeTypeBar>},
    {BarKind::Color, &DocumentMenus::kcolorbar, 6, forDocument<makeColourBar>},
    {BarKind::Char, &DocumentMenus::kISOmenu, 6, forDocument<makeCharacterBar>},
    {BarKind::Code, &DocumentMenus::Code1, 4, codeBar},
    {BarKind::Table, &DocumentMenus::Table1, 4, forDocument<makeTablePanel>},
    {BarKind::Frames, &DocumentMenus::Frames1, 4, forDocument<makeFramesPanel>},
    {BarKind::Forms, &DocumentMenus::kForms, 6, forDocument<makeFormsBar>},
};

constexpr bool inKindOrder()
{
    for (size_t i = 0; i < std::size(kBarRows); ++i) {
        if (static_cast<size_t>(kBarRows[i].kind) != i)
            return false;
    }
    return std::size(kBarRows) == kBarKinds;
}
static_assert(inKindOrder());

} // namespace

// Each subsystem's tag bar and commands join the document window here: a bar through the
// table above, a command by connecting the menu item of menus() that it serves.
void TkEdit::buildBarsAndCommands()
{
    new FindReplace(this);
    new GoToLine(this);
    new DocumentZoom(this);
    new BrowserTest(this);
    new DocumentPrinting(this);
    new SpellCheck(this);
    for (const BarRow &row : kBarRows) {
        const BarPanel bar = row.build(*this, m_host);
        registerBar(row.kind, bar, row.heightDivisor);
        const auto toggle = [this, kind = row.kind] {
            toggleBar(kind);
        };
        connect(m_menus.*row.command, &QAction::triggered, this, toggle);
        connect(bar.close, &QAbstractButton::clicked, this, toggle);
    }
    appendPopupInserts(*this);
    installOptionCommentCommands(*this);
}

QAction *TkEdit::barCommand(BarKind kind) const
{
    return m_menus.*kBarRows[static_cast<int>(kind)].command;
}
