#pragma once

#include "shared/ui/user_dialogs.h"

class QWidget;

class QtUserDialogs : public UserDialogs
{
public:
    explicit QtUserDialogs(QWidget *parent) : m_parent(parent) {}

    void inform(const std::string &text) override;
    void reportError(const std::string &text) override;
    Answer confirm(const std::string &text, bool withCancel) override;
    std::optional<QString> chooseFileToOpen(const FileRequest &request) override;
    std::optional<QString> chooseFileToSave(const FileRequest &request) override;
    std::optional<kivet::ScreenFont> chooseFont(const kivet::ScreenFont &current) override;
    bool choosePrinter(QPrinter &printer) override;
    bool setUpPrinter(QPrinter &printer) override;

private:
    QWidget *m_parent;
};

// A program message as the user reads it, with "\n" line breaks.
QString messageText(const std::string &text);

// The program's "description|pattern" filters as a Qt name filter list.
QString qtNameFilters(const std::string &filters);
