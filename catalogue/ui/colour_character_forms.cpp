#include "catalogue/ui/colour_character_forms.h"

#include "catalogue/ui/character_bar.h"
#include "catalogue/ui/colour_bar.h"
#include "catalogue/ui/forms_bar.h"
#include "catalogue/ui/insert_command.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"

#include <QAction>
#include <QToolButton>

namespace {

// The bar's height is the main window's client height divided by this.
constexpr int kBarHeightDivisor = 6;

void addBar(TkEdit &document, BarKind kind, QWidget *panel, QToolButton *close)
{
    document.registerBar(kind, panel, kBarHeightDivisor);
    QObject::connect(close, &QToolButton::clicked, panel,
                     [&document, kind] { document.barCommand(kind)->trigger(); });
}

} // namespace

void installColourCharacterFormsBars(TkEdit &document)
{
    const InsertRowHandler insert = [&document](const kivet::InsertRow &row) {
        runInsert(document, row);
    };
    auto *colour = new ColourBar(insert);
    addBar(document, BarKind::Color, colour, colour->closeButton());

    // Typing goes on at the caret after a character is put in.
    auto *character = new CharacterBar([&document](const kivet::InsertRow &row) {
        runInsert(document, row);
        document.editor()->setFocus();
    });
    addBar(document, BarKind::Char, character, character->closeButton());

    auto *forms = new FormsBar(insert);
    addBar(document, BarKind::Forms, forms, forms->closeButton());
}
