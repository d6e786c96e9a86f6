#pragma once

#include "shared/ui/user_dialogs.h"

#include <memory>

class QWidget;
class TSpellDlg;

class QtUserDialogs : public UserDialogs
{
public:
    explicit QtUserDialogs(QWidget *parent);
    ~QtUserDialogs() override;

    void inform(const std::string &text) override;
    void reportError(const std::string &text) override;
    Answer confirm(const std::string &text, bool withCancel) override;
    std::optional<std::string> chooseFileToOpen(const FileRequest &request) override;
    std::optional<std::string> chooseFileToSave(const FileRequest &request) override;
    std::optional<kivet::ScreenFont> chooseFont(const kivet::ScreenFont &current) override;
    bool choosePrinter(QPrinter &printer) override;
    bool setUpPrinter(QPrinter &printer) override;
    void previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paint) override;
    SpellAnswer askSpelling(const SpellQuestion &question) override;
    void endSpelling() override;

private:
    QWidget *m_parent;
    std::unique_ptr<TSpellDlg> m_spellDialog; // while a check runs
};

// A program message as the user reads it, with "\n" line breaks.
QString messageText(const std::string &text);

// The program's "description|pattern" filters as a Qt name filter list.
QString qtNameFilters(const std::string &filters);
