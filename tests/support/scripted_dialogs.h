#pragma once

// Answers the program's questions from a script and records everything it was shown, so
// widget tests run without modal boxes.

#include "shared/ui/user_dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedDialogs : public UserDialogs
{
public:
    struct Shown
    {
        enum Kind { Information, Error, Question } kind;
        std::string text;
    };

    // Answers in the order they will be asked for. A file answer of nullopt is a Cancel.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> files;
    std::deque<std::optional<kivet::ScreenFont>> fonts;
    // The print and printer set-up dialogs: each answer sets the printer up and says whether
    // the dialog was accepted.
    using PrinterAnswer = std::function<bool(QPrinter &)>;
    std::deque<PrinterAnswer> printDialogs;
    std::deque<PrinterAnswer> printerSetups;
    // Each preview answer sets the printer up before the preview paints once.
    std::deque<PrinterAnswer> printPreviews;
    // The spell checker's answers; each question is recorded with its suggestions, and
    // onSpellQuestion (when set) sees it while it is asked.
    std::deque<SpellAnswer> spellAnswers;
    struct SpellShown
    {
        std::string word; // UTF-8
        QStringList suggestions;
    };
    std::vector<SpellShown> spellQuestions;
    std::function<void(const SpellQuestion &)> onSpellQuestion;
    int spellChecksEnded = 0;

    std::vector<Shown> shown;
    std::vector<FileRequest> fileRequests;
    // Sees each question of confirm while it is asked, when set.
    std::function<void(const std::string &)> onQuestion;

    // The texts shown so far, and forget them.
    std::vector<std::string> takeMessages();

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
    std::optional<std::string> nextFile(const FileRequest &request);
};
