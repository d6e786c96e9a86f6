#include "app/ui/session_restore.h"

#include "app/ui/main_window.h"
#include "document/core/file_io.h"
#include "document/ui/editor.h"
#include "shared/core/file_identity.h"
#include "shared/core/translate.h"

namespace {

bool isOpen(const TkMain &main, const std::string &path)
{
    for (const TkEdit *document : main.documents()) {
        if (kivet::sameFile(document->OpenedPath(), path))
            return true;
    }
    return false;
}

} // namespace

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
    std::string gone;
    for (const kivet::SessionDocument &entry : session) {
        if (!kivet::fileExists(entry.path)) {
            gone += (gone.empty() ? "" : ", ") + entry.path;
            continue;
        }
        if (isOpen(main, entry.path))
            continue;
        if (TkEdit *document = main.openDocument(entry.path))
            document->editor()->goToLine(entry.caretLine, 1);
    }
    if (!gone.empty())
        main.showNote(kivet::fillIn(
            kivet::translate("SessionRestore", "Not reopened, no longer there: %1"), {gone}));
}
