/*
 * Runs searches and replacements on a copy of the window's text and then applies the outcome to
 * the window. A command gets the text, the selection and the dialog fields in the document's
 * encoding and returns a SearchOutcome; carryOut alone turns that into selections, edits and
 * messages. The Find dialog holds the text and options that findAgain uses, so the Replace
 * dialog's commands copy theirs into it. m_lastMatch remembers what a search selected, to tell it
 * from a selection the user made.
 */
#include "document/ui/find_replace.h"

#include "document/core/encoding.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "document/ui/find_dialogs.h"
#include "shared/core/translate.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>

namespace {

std::string replacedNote(std::size_t count)
{
    if (count == 0)
        return kivet::translate("FindReplace", "No match replaced.");
    if (count == 1)
        return kivet::translate("FindReplace", "1 match replaced.");
    return kivet::fillIn(kivet::translate("FindReplace", "%1 matches replaced."),
                         {std::to_string(count)});
}

} // namespace

// The lambdas fix the direction of the two menu commands, whatever the Find dialog's backwards box
// says.
FindReplace::FindReplace(TkEdit *window) : QObject(window), m_window(window)
{
    const DocumentMenus &menus = window->menus();
    for (QAction *item : {menus.kFind, menus.kReplace, menus.kFindNext, menus.kFindPrevious})
        item->setEnabled(true);
    connect(menus.kFind, &QAction::triggered, this, &FindReplace::kFindClick);
    connect(menus.kReplace, &QAction::triggered, this, &FindReplace::kReplaceClick);
    connect(menus.kFindNext, &QAction::triggered, this, [this] { findAgain(false); });
    connect(menus.kFindPrevious, &QAction::triggered, this, [this] { findAgain(true); });
}

// The signal is connected only when the dialog is created; connecting at each call would run one
// click several times. The window is the parent and deletes the dialog.
FindDialog *FindReplace::findDialog()
{
    if (!m_findDialog) {
        m_findDialog = new FindDialog(m_window);
        connect(m_findDialog, &FindDialog::findNext, this, &FindReplace::FindDialog1Find);
    }
    return m_findDialog;
}

ReplaceDialog *FindReplace::replaceDialog()
{
    if (!m_replaceDialog) {
        m_replaceDialog = new ReplaceDialog(m_window);
        connect(m_replaceDialog, &ReplaceDialog::findNext, this, &FindReplace::ReplaceDialog1Find);
        connect(m_replaceDialog, &ReplaceDialog::replace, this,
                &FindReplace::ReplaceDialog1Replace);
    }
    return m_replaceDialog;
}

void FindReplace::kFindClick()
{
    // The selection has to be taken before the next line moves it. Setting the start to 0 makes a
    // search opened from the menu begin at the top of the text.
    takeSelection(findDialog());
    m_window->setSelStart(0);
    findDialog()->present();
}

void FindReplace::kReplaceClick()
{
    takeSelection(replaceDialog());
    m_window->setSelStart(0);
    replaceDialog()->present();
}

void FindReplace::takeSelection(SearchDialog *dialog)
{
    const kivet::Selection selection{static_cast<std::size_t>(m_window->SelStart()),
                                     static_cast<std::size_t>(m_window->SelLength())};
    // Without the second test, a match would overwrite the expression that found it: after a
    // regular expression has selected "42", the field would hold 42 instead of the expression. An
    // empty m_lastMatch equals no selection.
    if (selection.length == 0 || selection == m_lastMatch)
        return;
    const std::string selected = m_window->SelText();
    // A selection with a line break leaves the field as it was.
    if (selected.find_first_of("\r\n") == std::string::npos)
        dialog->setFindText(toField(selected));
}

void FindReplace::FindDialog1Find()
{
    find(findDialog()->options());
}

// With nothing to search for, the Find dialog opens instead, offering the selection. Otherwise the
// direction is changed in a copy of the options, so the dialog's check box keeps its state.
void FindReplace::findAgain(bool backwards)
{
    if (findDialog()->findText().isEmpty()) {
        takeSelection(findDialog());
        findDialog()->present();
        return;
    }
    kivet::SearchOptions options = findDialog()->options();
    options.backwards = backwards;
    find(options);
}

void FindReplace::find(const kivet::SearchOptions &options)
{
    const std::string text = m_window->text();
    carryOut(
        kivet::findNext(document(text), toDocumentText(findDialog()->findText()), mode(options)),
        findDialog());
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
    const kivet::SearchOutcome outcome = runReplaceDialogCommand(kivet::replaceAll);
    if (outcome.patternError.empty() && !outcome.refused)
        m_window->host().showNote(replacedNote(outcome.replacedCount));
}

// The command may change the fields it is given, and they are written back whatever the outcome,
// even after a pattern error. Reading and writing them involves both dialogs, so the one not yet
// used is created here, unseen.
kivet::SearchOutcome FindReplace::runReplaceDialogCommand(ReplaceDialogCommand command)
{
    const std::string text = m_window->text();
    kivet::SearchFields fields = readFields();
    const kivet::SearchOptions options = replaceDialog()->options();
    const kivet::SearchOutcome outcome = command(document(text), fields, mode(options));
    writeFields(fields);
    // The search text goes on to the Find dialog with the options it was searched with.
    findDialog()->setOptions(options);
    carryOut(outcome, replaceDialog());
    return outcome;
}

// Each search gets a pointer to the same m_patterns, so the mode must not outlive this object.
kivet::SearchMode FindReplace::mode(const kivet::SearchOptions &options) const
{
    return {options, &m_patterns};
}

// Pass the window's current text: the selection is read from the window now and its offsets would
// not fit an older copy.
kivet::SearchDocument FindReplace::document(const std::string &text) const
{
    const kivet::Selection selection{static_cast<std::size_t>(m_window->SelStart()),
                                     static_cast<std::size_t>(m_window->SelLength())};
    return {text, selection, m_window->lineBreak(), m_window->encoding()};
}

// The search compares document text, so an é typed in a field has to become the byte or bytes it
// has in this document's encoding, or it would not match.
std::string FindReplace::toDocumentText(const QString &field) const
{
    return kivet::fromUtf8(field.toStdString(), m_window->encoding());
}

QString FindReplace::toField(const std::string &text) const
{
    return QString::fromStdString(kivet::toUtf8(text, m_window->encoding()));
}

kivet::SearchFields FindReplace::readFields()
{
    return {toDocumentText(findDialog()->findText()), toDocumentText(replaceDialog()->findText()),
            toDocumentText(replaceDialog()->replaceText())};
}

void FindReplace::writeFields(const kivet::SearchFields &fields)
{
    findDialog()->setFindText(toField(fields.findText));
    replaceDialog()->setFindText(toField(fields.replaceFindText));
    replaceDialog()->setReplaceText(toField(fields.replaceText));
}

// The order matters: the match is selected first, then replaced, and the final selection is set
// last. An empty patternError clears the message of an earlier search; any other stops here and
// leaves the window and m_lastMatch alone.
void FindReplace::carryOut(const kivet::SearchOutcome &outcome, SearchDialog *dialog)
{
    dialog->showProblem(QString::fromStdString(outcome.patternError));
    if (!outcome.patternError.empty())
        return;
    m_lastMatch = outcome.match;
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
    // After an edit the stored range no longer describes a match. If 3 characters at 10 became 5,
    // the range 10 to 13 would cover only part of the new text.
    if (outcome.replacement || outcome.newText)
        m_lastMatch.reset();
    if (outcome.refused)
        KEditor::refuseEdit();
    if (!outcome.message.empty())
        m_window->dialogs().inform(outcome.message);
    // Replaces the selection made for the match above, and waits for the edits because they shift
    // the text.
    if (outcome.selectionAfter)
        m_window->editor()->select(static_cast<int>(outcome.selectionAfter->start),
                                   static_cast<int>(outcome.selectionAfter->length));
}
