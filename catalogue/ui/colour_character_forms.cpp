/*
 * Creates the three bars for one document and returns each as a BarPanel. The bars are made
 * without a parent, and their handlers edit the given document.
 */
#include "catalogue/ui/colour_character_forms.h"

#include "catalogue/ui/character_bar.h"
#include "catalogue/ui/colour_bar.h"
#include "catalogue/ui/forms_bar.h"
#include "catalogue/ui/insert_command.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"

#include <QToolButton>

namespace {

// The handler keeps a reference, so the document must outlive every bar that uses it. Unlike the
// character bar's handler, it does not set the focus.
InsertRowHandler insertInto(TkEdit &document)
{
    return [&document](const kivet::InsertRow &row) {
        runInsert(document, row);
    };
}

} // namespace

BarPanel makeColourBar(TkEdit &document)
{
    return (new ColourBar(insertInto(document)))->barPanel();
}

BarPanel makeCharacterBar(TkEdit &document)
{
    // Typing goes on at the caret after a character is put in.
    auto *bar = new CharacterBar([&document](const kivet::InsertRow &row) {
        runInsert(document, row);
        document.editor()->setFocus();
    });
    return bar->barPanel();
}

BarPanel makeFormsBar(TkEdit &document)
{
    return (new FormsBar(insertInto(document)))->barPanel();
}
