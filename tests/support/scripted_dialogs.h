#pragma once

// Answers the program's questions from a script and records everything it was shown, so
// widget tests run without modal boxes.

#include "shared/ui/user_dialogs.h"

#include <deque>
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
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<kivet::ScreenFont>> fonts;

    std::vector<Shown> shown;
    std::vector<FileRequest> fileRequests;

    // The texts shown so far, and forget them.
    std::vector<std::string> takeMessages();

    void inform(const std::string &text) override;
    void reportError(const std::string &text) override;
    Answer confirm(const std::string &text, bool withCancel) override;
    std::optional<QString> chooseFileToOpen(const FileRequest &request) override;
    std::optional<QString> chooseFileToSave(const FileRequest &request) override;
    std::optional<kivet::ScreenFont> chooseFont(const kivet::ScreenFont &current) override;

private:
    std::optional<QString> nextFile(const FileRequest &request);
};
