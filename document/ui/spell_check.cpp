/*
 * Runs the spelling dialog over a document, one misspelt word at a time. The SpellWalk finds the
 * words and turns the user's answers into edits; the code here shows each word, asks about it,
 * makes the edits in the window and reports back to the walk. The walk counts in its own copy of
 * the text, so an edit has to go through apply, which keeps the two in step. When the loop ends,
 * finished or cancelled, the selection is set from the walk.
 */
#include "document/ui/spell_check.h"

#include "document/core/encoding.h"
#include "document/core/file_io.h"
#include "document/core/spell_walk.h"
#include "document/core/user_dictionary.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "document/ui/hunspell_speller.h"
#include "shared/core/translate.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>

namespace {

QString toField(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

SpellCheck::SpellCheck(TkEdit *window) : QObject(window), m_window(window)
{
    QAction *command = window->menus().kspellCheck;
    command->setEnabled(true);
    connect(command, &QAction::triggered, this, &SpellCheck::kspellCheckClick);
}

SpellCheck::~SpellCheck() = default;

void SpellCheck::kspellCheckClick()
{
    for (const BarRule &rule : kBarRules) {
        if (rule.spellCheckHides)
            m_window->putAwayBar(rule.kind);
    }
    check();
    // Runs however the check ended, even when no dictionary could be opened, since the bars are
    // put away by then.
    m_window->SetMargins();
}

void SpellCheck::check()
{
    UserDialogs &dialogs = m_window->dialogs();
    const kivet::ProgramFiles &files = m_window->host().files();
    // Kept for later checks once it is open. A failed attempt leaves it null, so the next check
    // tries again.
    if (!m_speller)
        m_speller = HunspellSpeller::open(files.affixFile(), files.dictionary());
    if (!m_speller) {
        dialogs.reportError(
            kivet::fillIn(kivet::translate("SpellCheck", "Unable to open the dictionary %1"),
                          {files.dictionary()}));
        return;
    }
    // The walk keeps its own copy of the text and of the offsets in it from the first word on.
    const TextHold hold = m_window->holdText();
    KEditor *editor = m_window->editor();
    // If no bytes can be read, the check goes on without user words. The size limit keeps an
    // oversized file from being loaded whole.
    const std::string userWords =
        kivet::readFileBytes(files.userDictionary(), nullptr, kivet::kMaxUserWordsSize)
            .value_or("");
    kivet::SpellWalk walk(m_window->text(), *m_speller, kivet::parseUserWords(userWords),
                          {m_window->SelStart(), m_window->SelLength()}, m_window->encoding());
    bool cancelled = false;
    // A step is either an edit that needs no question, which is made at once, or a word to ask the
    // user about. The loop ends when the walk has no more steps or the user cancels.
    while (const auto step = walk.next()) {
        if (step->edit) {
            apply(walk, *step->edit);
            continue;
        }
        const int start = static_cast<int>(step->word.start);
        const int length = static_cast<int>(step->word.length);
        editor->select(start, length); // scrolls the word into view
        SpellQuestion question;
        question.word = toField(walk.word());
        // Suggestions are worked out only if the dialog asks for them. The walk is captured by
        // reference and answers for its current word, so the dialog may call this only while
        // askSpelling runs.
        question.suggestions = [&walk] {
            QStringList list;
            for (const std::string &suggestion : walk.suggestions())
                list << toField(suggestion);
            return list;
        };
        // Measured after select, whose scrolling can move the word on the screen.
        question.wordArea = editor->characterArea(start, length);
        const SpellAnswer answer = dialogs.askSpelling(question);
        const std::string replacement = answer.replacement.toStdString();
        // Filled only by the two replacing answers; the others tell the walk directly and leave
        // the text as it is.
        std::optional<kivet::SpellEdit> edit;
        switch (answer.action) {
        case SpellAction::Replace:
            edit = walk.replace(replacement);
            break;
        case SpellAction::ReplaceAll:
            edit = walk.replaceAll(replacement);
            break;
        case SpellAction::Skip:
            walk.skip();
            break;
        case SpellAction::SkipAll:
            walk.skipAll();
            break;
        case SpellAction::Add:
            // If the user declines or the file cannot be written, the walk is not told that the
            // word is accepted.
            if (addToUserDictionary(walk.word()))
                walk.accept();
            break;
        case SpellAction::Cancel:
            // A flag is needed because break leaves only the switch here, not the loop.
            cancelled = true;
            break;
        }
        if (cancelled)
            break;
        if (edit)
            apply(walk, *edit);
    }
    dialogs.endSpelling();
    // Taken from the walk and not from before the check, as replacements of another length shift
    // the offsets.
    const kivet::TextRange selection = walk.selection();
    editor->select(selection.start, selection.length);
    if (!cancelled)
        dialogs.inform(kivet::translate("SpellCheck", "The spelling check is complete."));
}

// Makes one edit by selecting its range and replacing it. The walk hears of a replacement only
// when the window made it; a refused edit is passed over like a skipped word, so the walk's
// offsets still fit the unchanged text.
void SpellCheck::apply(kivet::SpellWalk &walk, const kivet::SpellEdit &edit)
{
    m_window->setSelStart(static_cast<int>(edit.start));
    m_window->setSelLength(static_cast<int>(edit.length));
    // The edit's text is in the document's encoding already.
    if (m_window->replaceSelectionVerbatim(edit.text))
        walk.replaced(edit);
    else
        walk.skip();
}

bool SpellCheck::addToUserDictionary(const std::string &word)
{
    UserDialogs &dialogs = m_window->dialogs();
    const std::string question =
        kivet::fillIn(kivet::translate("SpellCheck", "Add \"%1\" to the user dictionary?"), {word});
    // Any answer but Yes leaves the dictionary file untouched.
    if (dialogs.confirm(question, false) != Answer::Yes)
        return false;
    const std::string path = m_window->host().files().userDictionary();
    // Only a word that reached the file returns true, so the caller does not accept one that would
    // be missing at the next check.
    if (kivet::addUserWord(path, word))
        return true;
    dialogs.reportError(
        kivet::fillIn(kivet::translate("SpellCheck", "Unable to write to %1"), {path}));
    return false;
}
