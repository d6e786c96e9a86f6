/*
 * Wires the Options menu's reference comments and its meta tags command to a document. The comment
 * items are created when Options first opens and insert their row through runInsert. The meta
 * command searches the text for the title's end tag and inserts there, or reports that there is
 * none.
 */
#include "catalogue/ui/option_comments_menu.h"

#include "catalogue/core/option_comments.h"
#include "catalogue/ui/insert_command.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>
#include <QMenu>

namespace {

void addOptionComments(TkEdit &document)
{
    QMenu *options = document.menus().kMenuPasteTagOptions;
    for (const auto &row : kivet::optionCommentRows()) {
        QAction *item = options->addAction(translatedText("OptionsMenu", row.caption));
        item->setObjectName(catalogueText(row.objectName));
        // The row is held by reference, so the table must outlive the menu item.
        QObject::connect(item, &QAction::triggered, &document,
                         [&document, &row] { runInsert(document, row); });
    }
}

} // namespace

void installOptionCommentCommands(TkEdit &document)
{
    const DocumentMenus &menus = document.menus();
    // Made as Options first opens, before its sub-menu can: few documents ever show them.
    QObject::connect(
        menus.options, &QMenu::aboutToShow, &document, [&document] { addOptionComments(document); },
        Qt::SingleShotConnection);
    // Enabled at once although the submenu is still empty; the single-shot connection above fills
    // it once, so reopening Options adds no duplicates.
    menus.kMenuPasteTagOptions->menuAction()->setEnabled(true);
    menus.kmenuPasteMeta->setEnabled(true);
    QObject::connect(menus.kmenuPasteMeta, &QAction::triggered, &document,
                     [&document] { kmenuPasteMetaClick(document); });
}

void kmenuPasteMetaClick(TkEdit &document)
{
    // Undo gives back the selection that the search from the top dropped.
    const EditStep step(*document.editor());
    document.setSelStart(0);
    const auto offset = kivet::metaInsertOffset(document.text());
    if (!offset) {
        document.dialogs().inform(
            translatedText("OptionsMenu", kivet::kNoTitleMessage).toStdString());
        return;
    }
    // In "<title>A</title>" the offset is 16, just past the end tag, and the inserted text brings
    // its own line breaks.
    document.setSelStart(static_cast<int>(*offset));
    document.ReplaceSelection(std::string(kivet::kMetaTags));
}
