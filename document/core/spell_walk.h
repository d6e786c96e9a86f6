#pragma once

// One spell check of a text: the walk from misspelt word to misspelt word, the user's answers
// and the text as the replacements change it. Each word is found from the one before, so the
// first shows at once even on a large page.

#include "document/core/encoding.h"
#include "document/core/remembered_selection.h"
#include "document/core/spell_words.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kivet {

// The dictionaries of a check. Words are UTF-8, whatever the document's encoding.
class Speller
{
public:
    virtual ~Speller() = default;
    virtual bool knows(std::string_view word) = 0;
    virtual std::vector<std::string> suggestions(std::string_view word) = 0;
};

// start and length count characters; text is in the document's encoding.
struct SpellEdit
{
    std::size_t start = 0;
    std::size_t length = 0;
    std::string text;

    bool operator==(const SpellEdit &) const = default;
};

class SpellWalk
{
public:
    static constexpr std::size_t kMaxSuggestions = 10;

    // text: the document's, in its encoding. userWords: the user dictionary, UTF-8; a word in
    // lower case there accepts every capitalisation. selection: the editor's, in characters,
    // carried through the replacements.
    SpellWalk(std::string text, Speller &speller, const std::vector<std::string> &userWords,
              TextRange selection, Encoding encoding = Encoding::Windows1252);

    struct Step
    {
        WordSpan word; // in characters
        // Set when the word was answered with Replace All earlier: make this edit, ask nothing.
        std::optional<SpellEdit> edit;
    };
    // The misspelt word where the walk stands, or nullopt at the end of the text. It stays the
    // same until one of the answers below moves on.
    std::optional<Step> next();

    std::string word() const; // the current word, UTF-8
    std::vector<std::string> suggestions() const;

    void skip();
    void skipAll();
    void accept(); // added to the user dictionary
    // The edit that replaces the current word with `with` (UTF-8); replaceAll also replaces it
    // wherever it is met later. An empty optional: the text stays as it is.
    std::optional<SpellEdit> replace(const std::string &with);
    std::optional<SpellEdit> replaceAll(const std::string &with);
    // Once the editor has made the edit, the walk goes on after it.
    void replaced(const SpellEdit &edit);

    const std::string &text() const { return m_text; }
    TextRange selection() const { return m_selection; }

private:
    bool misspelt(const std::string &word);
    // Character offsets of byte offsets and back, counted on from the last one asked: the walk
    // only moves forward, so a long page is counted once.
    std::size_t characterAt(std::size_t byte);
    std::size_t byteAt(std::size_t character);
    SpellEdit editOfCurrent(const std::string &documentText) const;

    std::string m_text;
    Encoding m_encoding;
    Speller &m_speller;
    std::unordered_set<std::string> m_userWords;
    std::unordered_set<std::string> m_skipped;
    std::unordered_map<std::string, std::string> m_replaceAll;
    std::unordered_map<std::string, bool> m_known; // the dictionary's answers so far
    TextRange m_selection;
    std::size_t m_position = 0;
    std::optional<WordSpan> m_current; // in bytes
    WordSpan m_currentCharacters;
    std::size_t m_markByte = 0;
    std::size_t m_markCharacter = 0;
};

} // namespace kivet
