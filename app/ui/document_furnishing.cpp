#include "app/ui/document_furnishing.h"

#include "catalogue/ui/colour_character_forms.h"
#include "catalogue/ui/option_comments_menu.h"
#include "catalogue/ui/popup_inserts.h"
#include "catalogue/ui/type_bar.h"
#include "customtags/ui/code_bar.h"
#include "document/ui/document_window.h"
#include "generators/ui/generator_bars.h"

namespace {

// A tag bar: the menu command that toggles it, its height as a share of the main window's
// client height, and the subsystem's builder of its panel, called when the bar is first shown.
struct BarRow
{
    BarKind kind;
    QAction *DocumentMenus::*command;
    int heightDivisor;
    BarPanel (*build)(TkEdit &document, const kivet::CustomTagList &customTags);
};

template <BarPanel (*make)(TkEdit &)>
BarPanel forDocument(TkEdit &document, const kivet::CustomTagList &)
{
    return make(document);
}

constexpr BarRow kBarRows[] = {
    {BarKind::Type, &DocumentMenus::kType1, 4, forDocument<makeTypeBar>},
    {BarKind::Color, &DocumentMenus::kcolorbar, 6, forDocument<makeColourBar>},
    {BarKind::Char, &DocumentMenus::kISOmenu, 6, forDocument<makeCharacterBar>},
    {BarKind::Code, &DocumentMenus::Code1, 4, makeCodeBar},
    {BarKind::Table, &DocumentMenus::Table1, 4, forDocument<makeTablePanel>},
    {BarKind::Frames, &DocumentMenus::Frames1, 4, forDocument<makeFramesPanel>},
    {BarKind::Forms, &DocumentMenus::kForms, 6, forDocument<makeFormsBar>},
};

// Every bar that the document window owns has its row here, in the order of BarKind.
static_assert([] {
    std::size_t owned = 0;
    for (const BarRule &rule : kBarRules)
        owned += rule.ownedByHost ? 0 : 1;
    for (std::size_t i = 0; i < std::size(kBarRows); ++i) {
        if (static_cast<std::size_t>(kBarRows[i].kind) != i)
            return false;
    }
    return owned == std::size(kBarRows);
}());

} // namespace

void furnishDocument(TkEdit &document, const kivet::CustomTagList &customTags)
{
    for (const BarRow &row : kBarRows)
        document.registerBar(
            row.kind,
            [&document, &customTags, build = row.build] { return build(document, customTags); },
            row.heightDivisor, document.menus().*row.command);
    appendPopupInserts(document);
    installOptionCommentCommands(document);
}
