#pragma once

// Find and replace of one document window: its Find and Replace dialogs and the commands
// behind their buttons, plugged into the window's Options menu.

#include "document/core/find_commands.h"
#include "document/ui/regex_patterns.h"

#include <QObject>
#include <optional>

class FindDialog;
class ReplaceDialog;
class SearchDialog;
class TkEdit;

class FindReplace : public QObject
{
    Q_OBJECT

public:
    explicit FindReplace(TkEdit *window);

    void kFindClick();
    void kReplaceClick();
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool all);
    void DoReplace();
    void DoReplaceAll();
    // F3 and Shift+F3: the current search text once more, down or up, without a dialog.
    void findAgain(bool backwards);

private:
    using ReplaceDialogCommand = kivet::SearchOutcome (*)(const kivet::SearchDocument &,
                                                          kivet::SearchFields &,
                                                          const kivet::SearchMode &);
    // Reads the dialogs' fields, runs the command and shows the fields it changed.
    kivet::SearchOutcome runReplaceDialogCommand(ReplaceDialogCommand command);
    // A one-line selection that no search has just selected becomes the dialog's find text.
    void takeSelection(SearchDialog *dialog);
    void find(const kivet::SearchOptions &options);
    kivet::SearchMode mode(const kivet::SearchOptions &options) const;
    kivet::SearchDocument document(const std::string &text) const;
    // The dialogs' fields are Unicode; the search works on document text.
    std::string toDocumentText(const QString &field) const;
    QString toField(const std::string &text) const;
    kivet::SearchFields readFields();
    void writeFields(const kivet::SearchFields &fields);
    void carryOut(const kivet::SearchOutcome &outcome, SearchDialog *dialog);
    // Each dialog is made at its first use: most documents are never searched.
    FindDialog *findDialog();
    ReplaceDialog *replaceDialog();

    TkEdit *m_window;
    FindDialog *m_findDialog = nullptr;
    ReplaceDialog *m_replaceDialog = nullptr;
    RegexPatterns m_patterns;
    std::optional<kivet::Selection> m_lastMatch;
};
