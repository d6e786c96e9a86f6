/*
 * Lets widget tests run without modal boxes: a dialog request takes the next scripted answer from
 * the front of the queue for its kind. Messages, questions, file requests and spelling queries are
 * recorded before an answer is looked up, so a test fills the queues first, drives the window,
 * then inspects the records. A request that finds its queue empty fails the test through
 * ADD_FAILURE, which does not stop it, and returns a fallback so that the calling code can go on.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

// Empties the record as it reads it, so a second call returns just what was shown in between. The
// kind of each entry is dropped.
std::vector<std::string> ScriptedDialogs::takeMessages()
{
    std::vector<std::string> texts;
    for (const Shown &s : shown)
        texts.push_back(s.text);
    shown.clear();
    return texts;
}

void ScriptedDialogs::inform(const std::string &text)
{
    shown.push_back({Shown::Information, text});
}

void ScriptedDialogs::reportError(const std::string &text)
{
    shown.push_back({Shown::Error, text});
}

Answer ScriptedDialogs::confirm(const std::string &text, bool withCancel)
{
    shown.push_back({Shown::Question, text});
    // Runs before the queue is looked at, so the hook may itself push the answer taken below.
    if (onQuestion)
        onQuestion(text);
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return withCancel ? Answer::Cancel : Answer::No;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Open and save share one queue, so their answers must be scripted in the order the dialogs
// appear.
std::optional<std::string> ScriptedDialogs::nextFile(const FileRequest &request)
{
    fileRequests.push_back(request);
    if (files.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    std::optional<std::string> file = files.front();
    files.pop_front();
    return file;
}

std::optional<std::string> ScriptedDialogs::chooseFileToOpen(const FileRequest &request)
{
    return nextFile(request);
}

std::optional<std::string> ScriptedDialogs::chooseFileToSave(const FileRequest &request)
{
    return nextFile(request);
}

std::optional<kivet::ScreenFont> ScriptedDialogs::chooseFont(const kivet::ScreenFont &)
{
    if (fonts.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    auto font = fonts.front();
    fonts.pop_front();
    return font;
}

namespace {

bool answerPrinter(std::deque<ScriptedDialogs::PrinterAnswer> &answers, QPrinter &printer,
                   const char *dialog)
{
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected " << dialog;
        return false;
    }
    const ScriptedDialogs::PrinterAnswer answer = answers.front();
    // Popped before it is called, so the callback may change the queue.
    answers.pop_front();
    return answer(printer);
}

} // namespace

bool ScriptedDialogs::choosePrinter(QPrinter &printer)
{
    return answerPrinter(printDialogs, printer, "print dialog");
}

void ScriptedDialogs::previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    if (answerPrinter(printPreviews, printer, "print preview"))
        paint(printer);
}

bool ScriptedDialogs::setUpPrinter(QPrinter &printer)
{
    return answerPrinter(printerSetups, printer, "printer set-up dialog");
}

SpellAnswer ScriptedDialogs::askSpelling(const SpellQuestion &question)
{
    spellQuestions.push_back({question.word.toStdString(), question.suggestions()});
    if (onSpellQuestion)
        onSpellQuestion(question);
    if (spellAnswers.empty()) {
        ADD_FAILURE() << "unexpected spelling question: " << question.word.toStdString();
        return {};
    }
    const SpellAnswer answer = spellAnswers.front();
    spellAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::endSpelling()
{
    ++spellChecksEnded;
}
