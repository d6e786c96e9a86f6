#pragma once

// Find and replace of one document window: its Find and Replace dialogs and the commands
// behind their buttons, plugged into the window's Options menu.

#include "document/core/find_commands.h"

#include <QObject>

class FindDialog;
class ReplaceDialog;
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

private:
    using ReplaceDialogCommand = kivet::SearchOutcome (*)(const kivet::SearchDocument &,
                                                          kivet::SearchFields &);
    // Reads the dialogs' fields, runs the command and shows the fields it changed.
    void runReplaceDialogCommand(ReplaceDialogCommand command);
    kivet::SearchDocument document(const std::string &text) const;
    // The dialogs' fields are Unicode; the search works on document text.
    std::string toDocumentText(const QString &field) const;
    QString toField(const std::string &text) const;
    kivet::SearchFields readFields() const;
    void writeFields(const kivet::SearchFields &fields);
    void carryOut(const kivet::SearchOutcome &outcome);

    TkEdit *m_window;
    FindDialog *m_findDialog;
    ReplaceDialog *m_replaceDialog;
};
