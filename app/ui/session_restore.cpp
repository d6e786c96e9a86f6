/*
 * Turns the open documents into a list of paths and caret lines, and such a list back into open
 * documents. Reopening keeps a set of the files already open, collects the missing ones for a
 * single note at the end, and holds back tabs and painting until it returns.
 */
#include "app/ui/session_restore.h"

#include "app/ui/document_tabs.h"
#include "app/ui/main_window.h"
#include "app/ui/paints_held_back.h"
#include "app/ui/tabs_out_of_sight.h"
#include "document/core/file_io.h"
#include "document/ui/editor.h"
#include "shared/core/file_identity.h"
#include "shared/core/translate.h"

#include <QCoreApplication>

kivet::Session sessionOf(const QList<TkEdit *> &documents)
{
    kivet::Session session;
    for (const TkEdit *document : documents) {
        if (document->DocFileName() != TkEdit::kUntitled)
            session.push_back({document->DocFileName(), document->editor()->caretLine()});
    }
    return session;
}

void reopenSession(TkMain &main, const kivet::Session &session)
{
    const TabsOutOfSight quietTabs(main.documentTabs());
    const PaintsHeldBack heldBack(&main);
    kivet::FileSet open = main.openFileSet();
    std::string gone;
    for (const kivet::SessionDocument &entry : session) {
        if (!kivet::fileExists(entry.path)) {
            gone += (gone.empty() ? "" : ", ") + entry.path;
            continue;
        }
        if (open.contains(entry.path))
            continue;
        if (TkEdit *document = main.openDocument(entry.path))
            document->editor()->goToLine(entry.caretLine, 1);
        // Entered even when openDocument() returned no document, so a path listed twice is not
        // tried again.
        open.insert(entry.path);
        // Delivered as each window opens, the window's posted events do not pile up.
        QCoreApplication::sendPostedEvents();
    }
    if (!gone.empty())
        main.showNote(kivet::fillIn(
            kivet::translate("SessionRestore", "Not reopened, no longer there: %1"), {gone}));
}
