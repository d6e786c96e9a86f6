/*
 * Turns edits into delayed copies on disk. Each watched document has an entry in m_kept; an edit
 * marks it due and restarts the one timer that all documents share, and when the timer fires, the
 * due documents are written in one round. Saving a document or closing it on purpose removes its
 * copy, unless keepEveryCopy was called before. m_failing carries the outcome from round to round,
 * so copiesFail and copiesWritten are emitted only when it changes.
 */
#include "document/ui/recovery_keeper.h"

#include "document/core/file_io.h"
#include "document/core/recovery_copy.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/core/translate.h"

#include <cstdio>

RecoveryKeeper::RecoveryKeeper(std::string folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{
    // File names are appended to the folder as they are, so "/tmp/copies" has to become
    // "/tmp/copies/".
    if (!m_folder.ends_with('/'))
        m_folder += '/';
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeDueCopies);
}

void RecoveryKeeper::watch(TkEdit *document)
{
    // The pointer serves as the key, and writeDueCopies calls through it, so the entry must go
    // when the document is destroyed.
    m_kept.insert(document, Kept{});
    KEditor *editor = document->editor();
    connect(editor, &KEditor::textEdited, this, [this, document] { edited(document); });
    connect(editor, &KEditor::modifiedChanged, this, [this, document](bool modified) {
        if (modified)
            edited(document);
        else
            forget(document);
    });
    connect(document, &TkEdit::closedOnPurpose, this, [this, document] { forget(document); });
    // Destroyed without closing (the program ends with the session): the copy stays.
    connect(document, &QObject::destroyed, this, [this, document] { m_kept.remove(document); });
}

void RecoveryKeeper::edited(TkEdit *document)
{
    auto it = m_kept.find(document);
    if (it == m_kept.end() || !document->isModified())
        return;
    it->due = true;
    // The clock starts only when no copy is pending. It therefore counts from the first edit of a
    // run, while the timer is set anew at each edit; msUntilCopy needs both to keep steady typing
    // from putting the copy off beyond kLongestMs.
    if (!m_timer.isActive())
        m_sinceFirstEdit.start();
    m_timer.start(kivet::msUntilCopy(m_delayMs, kLongestMs, m_sinceFirstEdit.elapsed()));
}

void RecoveryKeeper::writeDueCopies()
{
    // Direct calls, such as the one in adopt, may come while the timer runs; this round covers
    // whatever it was waiting for.
    m_timer.stop();
    std::string failure;
    bool written = false;
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        TkEdit *document = it.key();
        if (!it->due || !document->isModified())
            continue;
        // The name is kept for the document's later copies until forget clears it.
        if (it->name.empty())
            it->name = unusedName();
        // A copy that cannot be written is tried again after the next edit.
        std::string error;
        it->due = !kivet::writeRecoveryCopy(m_folder, it->name, document->recoveryCopy(), &error);
        written = written || !it->due;
        if (it->due && failure.empty())
            failure = error;
    }
    // A round in which one copy is written and another fails still counts as failing, and a round
    // with nothing to write changes nothing. Only the first error of a round is told.
    if (!failure.empty() && !m_failing) {
        m_failing = true;
        emit copiesFail(QString::fromStdString(kivet::fillIn(
            kivet::translate("RecoveryKeeper",
                             "No recovery copy can be written in %1 (%2): unsaved changes are not "
                             "safe from a crash. kivet tries again at the next edit."),
            {m_folder, failure})));
    } else if (failure.empty() && written && m_failing) {
        m_failing = false;
        emit copiesWritten();
    }
}

std::string RecoveryKeeper::unusedName()
{
    // An ended kivet of the same process id may have left copies of these names.
    std::string name;
    // The serial starts at 1 and only grows, so a name whose file has been removed is not given
    // out again in this run.
    do
        name = kivet::recoveryCopyName(kivet::thisProcess(), ++m_serial);
    while (kivet::fileExists(m_folder + name));
    return name;
}

void RecoveryKeeper::adopt(TkEdit *document, const std::string &oldCopy)
{
    auto it = m_kept.find(document);
    if (it == m_kept.end())
        return;
    // The old copy is removed only once the new one is on disk. If the entry is still due, the
    // write failed or the document was not modified, and the old copy stays as the only one.
    it->due = true;
    writeDueCopies();
    if (!it->due)
        std::remove(oldCopy.c_str());
}

void RecoveryKeeper::forget(TkEdit *document)
{
    auto it = m_kept.find(document);
    // With m_keepAll set, signals that arrive while the program ends leave both the file and the
    // entry alone.
    if (it == m_kept.end() || m_keepAll)
        return;
    it->due = false;
    if (!it->name.empty())
        std::remove((m_folder + it->name).c_str());
    // The next edit after a save starts over with a fresh name.
    it->name.clear();
}
