#pragma once

// A command that keeps a copy of a document's text, or offsets into it, while the user answers
// a dialog holds the text: until the last hold ends the document does not look at its file
// again, so no reload changes the text under the command.

#include "shared/ui/user_dialogs.h"

class TextHolds
{
public:
    bool held() const { return m_count > 0; }

private:
    friend class TextHold;
    int m_count = 0;
};

class TextHold
{
public:
    explicit TextHold(TextHolds &holds) : m_holds(holds) { ++m_holds.m_count; }
    ~TextHold() { --m_holds.m_count; }
    TextHold(const TextHold &) = delete;
    TextHold &operator=(const TextHold &) = delete;

private:
    TextHolds &m_holds;
};

// The dialogs of one document window. Each holds the text while it is open, so every command
// that asks the user something in the middle of its work finds the text as it left it.
class DocumentDialogs : public UserDialogs
{
public:
    DocumentDialogs(UserDialogs &shown, TextHolds &holds) : m_shown(shown), m_holds(holds) {}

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
    template <typename Ask> auto held(const Ask &ask)
    {
        const TextHold hold(m_holds);
        return ask(m_shown);
    }

    UserDialogs &m_shown;
    TextHolds &m_holds;
};
