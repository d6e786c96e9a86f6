#pragma once

// The one seam through which the program asks the user anything: message boxes, questions,
// file and font dialogs. The real implementation shows Qt dialogs; tests answer from a script.
// Message texts are UTF-8 with the program's "\r\n" line breaks (shown as "\n"); text taken
// from a document is converted from the document's encoding before it goes into a message.

#include "shared/core/run_settings.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QPrinter;

enum class Answer { Yes, No, Cancel };

enum class SpellAction { Replace, ReplaceAll, Skip, SkipAll, Add, Cancel };

// A word that the dictionaries lack, as the spell checker's dialog shows it.
struct SpellQuestion
{
    QString word;
    // Asked for once the word shows: finding suggestions takes a moment.
    std::function<QStringList()> suggestions;
    QRect wordArea; // on the screen; the dialog moves out of its way
};

struct SpellAnswer
{
    SpellAction action = SpellAction::Cancel;
    QString replacement; // for Replace and Replace All
};

struct FileRequest
{
    QString title;
    std::string filters;      // "description|pattern|..."
    QString defaultExtension; // added to a name typed without one; empty adds nothing
    std::string fileName;     // preset name, the system's bytes
};

class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    // An information box: caption "Information", one OK button.
    virtual void inform(const std::string &text) = 0;
    // A file error report.
    virtual void reportError(const std::string &text) = 0;
    // A confirmation box (caption "Confirm") with Yes and No, and Cancel when asked for.
    virtual Answer confirm(const std::string &text, bool withCancel) = 0;

    // The chosen file's name as the system's bytes.
    virtual std::optional<std::string> chooseFileToOpen(const FileRequest &request) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<std::string> chooseFileToSave(const FileRequest &request) = 0;
    virtual std::optional<kivet::ScreenFont> chooseFont(const kivet::ScreenFont &current) = 0;
    // The print dialog and the printer set-up dialog, both on the program's one printer;
    // false when cancelled.
    virtual bool choosePrinter(QPrinter &printer) = 0;
    virtual bool setUpPrinter(QPrinter &printer) = 0;
    // The print preview, which calls paint with the printer whenever it shows the pages.
    virtual void previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paint) = 0;
    // The spell checker's modal dialog: it stays open from the first question of a check to
    // endSpelling().
    virtual SpellAnswer askSpelling(const SpellQuestion &question) = 0;
    virtual void endSpelling() = 0;
};
