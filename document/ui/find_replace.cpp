#include "document/ui/find_replace.h"

#include "document/core/encoding.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "document/ui/find_dialogs.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>

FindReplace::FindReplace(TkEdit *window)
    : QObject(window), m_window(window), m_findDialog(new FindDialog(window)),
      m_replaceDialog(new ReplaceDialog(window))
{
    const DocumentMenus &menus = window->menus();
    menus.kFind->setEnabled(true);
    menus.kReplace->setEnabled(true);
    connect(menus.kFind, &QAction::triggered, this, &FindReplace::kFindClick);
    connect(menus.kReplace, &QAction::triggered, this, &FindReplace::kReplaceClick);
    connect(m_findDialog, &FindDialog::findNext, this, &FindReplace::FindDialog1Find);
    connect(m_replaceDialog, &ReplaceDialog::findNext, this, &FindReplace::ReplaceDialog1Find);
    connect(m_replaceDialog, &ReplaceDialog::replace, this, &FindReplace::ReplaceDialog1Replace);
}

void FindReplace::kFindClick()
{
    m_window->setSelStart(0);
    m_findDialog->present();
}

void FindReplace::kReplaceClick()
{
    m_window->setSelStart(0);
    m_replaceDialog->present();
}

void FindReplace::FindDialog1Find()
{
    const std::string text = m_window->text();
    carryOut(kivet::findNext(document(text), toDocumentText(m_findDialog->findText())));
}

void FindReplace::ReplaceDialog1Find()
{
    runReplaceDialogCommand(kivet::replaceDialogFindNext);
}

void FindReplace::ReplaceDialog1Replace(bool all)
{
    if (all)
        DoReplaceAll();
    else
        DoReplace();
}

void FindReplace::DoReplace()
{
    runReplaceDialogCommand(kivet::replaceOne);
}

void FindReplace::DoReplaceAll()
{
    const BusyCursor busy;
    runReplaceDialogCommand(kivet::replaceAll);
}

void FindReplace::runReplaceDialogCommand(ReplaceDialogCommand command)
{
    const std::string text = m_window->text();
    kivet::SearchFields fields = readFields();
    const kivet::SearchOutcome outcome = command(document(text), fields);
    writeFields(fields);
    carryOut(outcome);
}

kivet::SearchDocument FindReplace::document(const std::string &text) const
{
    const kivet::Selection selection{static_cast<std::size_t>(m_window->SelStart()),
                                     static_cast<std::size_t>(m_window->SelLength())};
    return {text, selection, m_window->lineBreak(), m_window->encoding()};
}

std::string FindReplace::toDocumentText(const QString &field) const
{
    return kivet::fromUtf8(field.toStdString(), m_window->encoding());
}

QString FindReplace::toField(const std::string &text) const
{
    return QString::fromStdString(kivet::toUtf8(text, m_window->encoding()));
}

kivet::SearchFields FindReplace::readFields() const
{
    return {toDocumentText(m_findDialog->findText()), toDocumentText(m_replaceDialog->findText()),
            toDocumentText(m_replaceDialog->replaceText())};
}

void FindReplace::writeFields(const kivet::SearchFields &fields)
{
    m_findDialog->setFindText(toField(fields.findText));
    m_replaceDialog->setFindText(toField(fields.replaceFindText));
    m_replaceDialog->setReplaceText(toField(fields.replaceText));
}

void FindReplace::carryOut(const kivet::SearchOutcome &outcome)
{
    if (outcome.match) {
        m_window->editor()->setFocus();
        m_window->editor()->select(static_cast<int>(outcome.match->start),
                                   static_cast<int>(outcome.match->length));
    }
    // An edit refused at the length limit has beeped; nothing was replaced to tell of.
    if (outcome.replacement && !m_window->replaceSelectionVerbatim(*outcome.replacement))
        return;
    if (outcome.newText && !m_window->replaceWholeText(*outcome.newText, 0))
        return;
    if (outcome.refused)
        KEditor::refuseEdit();
    if (!outcome.message.empty())
        m_window->dialogs().inform(kivet::toUtf8(outcome.message, m_window->encoding()));
    if (outcome.selectionAfter)
        m_window->editor()->select(static_cast<int>(outcome.selectionAfter->start),
                                   static_cast<int>(outcome.selectionAfter->length));
}
