/*
 * Registers a callback that adds one item per catalogue row to the document's pop-up menu.
 * Captions are converted but not translated, and each item inserts its row, held by reference,
 * when triggered.
 */
#include "catalogue/ui/popup_inserts.h"

#include "catalogue/core/popup_insert_table.h"
#include "catalogue/ui/insert_command.h"
#include "document/ui/document_window.h"

#include <QAction>
#include <QMenu>

void appendPopupInserts(TkEdit &edit)
{
    edit.registerPopupItems([&edit] {
        QMenu *menu = edit.menus().PopupMenu1;
        for (const kivet::InsertRow &row : kivet::popupInsertRows()) {
            QAction *action = menu->addAction(catalogueText(row.caption));
            action->setObjectName(catalogueText(row.objectName));
            QObject::connect(action, &QAction::triggered, &edit,
                             [&edit, &row] { runInsert(edit, row); });
        }
    });
}
