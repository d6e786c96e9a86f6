#pragma once

// Benchmarks run the real windows; every question they would ask is answered at once.

#include "app/ui/main_window.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/ui/user_dialogs.h"

#include <QCoreApplication>

class NoDialogs : public UserDialogs
{
public:
    void inform(const std::string &) override {}
    void reportError(const std::string &) override {}
    Answer confirm(const std::string &, bool) override { return Answer::No; }
    std::optional<std::string> chooseFileToOpen(const FileRequest &) override { return {}; }
    std::optional<std::string> chooseFileToSave(const FileRequest &) override { return {}; }
    std::optional<kivet::ScreenFont> chooseFont(const kivet::ScreenFont &) override { return {}; }
    bool choosePrinter(QPrinter &) override { return false; }
    bool setUpPrinter(QPrinter &) override { return false; }
    void previewPrint(QPrinter &, const std::function<void(QPrinter &)> &) override {}
    // A spell check walks the whole text.
    SpellAnswer askSpelling(const SpellQuestion &) override { return {SpellAction::SkipAll, {}}; }
    void endSpelling() override {}
};

// Closes the program as Exit does, with every document marked saved so that nothing asks.
inline void closeWithoutQuestions(TkMain &main)
{
    for (TkEdit *open : main.documents())
        open->editor()->setModified(false);
    main.close();
    QCoreApplication::processEvents();
}
