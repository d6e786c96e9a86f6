/*
 * Walks a text from one misspelt word to the next and keeps text, place and selection in step with
 * the edits made. next() finds a word and holds it as the current one; skip, skipAll and accept
 * pass it, while replace and replaceAll describe an edit. The caller reports the edit it has made
 * through replaced(), which changes m_text and moves on. Edits and the selection count characters,
 * the search counts bytes, and a remembered mark converts between the two.
 */
#include "document/core/spell_walk.h"

#include "document/core/encoding.h"
#include "document/core/single_byte.h"

#include <algorithm>

namespace kivet {

namespace {

// A selection that touches a replaced word grows to hold the replacement; a caret inside the
// word stays inside it.
TextRange adjusted(TextRange range, const SpellEdit &edit, std::size_t inserted)
{
    // With the word at 10 to 14 replaced by six characters, delta is 2: a selection at 20 moves to
    // 22, and one from 12 to 20 becomes 10 to 22.
    const int start = static_cast<int>(edit.start);
    const int end = static_cast<int>(edit.start + edit.length);
    const int added = static_cast<int>(inserted);
    const int delta = added - static_cast<int>(edit.length);
    const int rangeEnd = range.start + range.length;
    if (end <= range.start)
        return {range.start + delta, range.length};
    if (start >= rangeEnd)
        return range;
    // A caret at 13 in a word from 10 goes to 12 when only two characters are inserted.
    if (range.length == 0)
        return {start + std::min(range.start - start, added), 0};
    const int newStart = std::min(range.start, start);
    return {newStart, std::max(rangeEnd, end) + delta - newStart};
}

} // namespace

SpellWalk::SpellWalk(std::string text, Speller &speller, const std::vector<std::string> &userWords,
                     TextRange selection, Encoding encoding)
    : m_text(std::move(text)), m_encoding(encoding), m_speller(speller),
      m_userWords(userWords.begin(), userWords.end()), m_selection(selection)
{}

std::size_t SpellWalk::characterAt(std::size_t byte)
{
    if (isSingleByte(m_encoding))
        return byte;
    // The mark holds one place as both a byte and a character offset. Nothing is counted
    // backwards: an earlier place is counted again from the start of the text.
    if (byte < m_markByte)
        m_markByte = m_markCharacter = 0;
    m_markCharacter +=
        characterCount(std::string_view(m_text).substr(m_markByte, byte - m_markByte), m_encoding);
    m_markByte = byte;
    return m_markCharacter;
}

std::size_t SpellWalk::byteAt(std::size_t character)
{
    if (isSingleByte(m_encoding))
        return character;
    if (character < m_markCharacter)
        m_markByte = m_markCharacter = 0;
    for (; m_markCharacter < character && m_markByte < m_text.size(); ++m_markCharacter)
        m_markByte = nextCharacter(m_text, m_markByte, m_encoding);
    return m_markByte;
}

SpellEdit SpellWalk::editOfCurrent(const std::string &documentText) const
{
    return SpellEdit{m_currentCharacters.start, m_currentCharacters.length, documentText};
}

std::optional<SpellWalk::Step> SpellWalk::next()
{
    while (!m_current) {
        const std::optional<WordSpan> span = nextWord(m_text, m_position, m_encoding);
        if (!span)
            return std::nullopt;
        const std::string word = toUtf8(m_text.substr(span->start, span->length), m_encoding);
        if (misspelt(word))
            m_current = span;
        else
            m_position = span->end();
    }
    const std::size_t start = characterAt(m_current->start);
    m_currentCharacters = {start, characterAt(m_current->end()) - start};
    Step step{m_currentCharacters, std::nullopt};
    if (const auto found = m_replaceAll.find(word()); found != m_replaceAll.end())
        step.edit = editOfCurrent(found->second);
    return step;
}

bool SpellWalk::misspelt(const std::string &word)
{
    // Replace All comes first so that these words stop the walk even when the dictionary knows
    // them; next() attaches their edit.
    if (m_replaceAll.contains(word))
        return true;
    if (m_skipped.contains(word))
        return false;
    if (m_userWords.contains(word) || m_userWords.contains(lowerText(word, Encoding::Utf8)))
        return false;
    // The dictionary is asked once per distinct word. Skipped and accepted words are tested above,
    // so a remembered answer need not be cleared when the user adds one.
    const auto [known, isNew] = m_known.try_emplace(word, false);
    if (isNew)
        known->second = m_speller.knows(word);
    return !known->second;
}

std::string SpellWalk::word() const
{
    return m_current ? toUtf8(m_text.substr(m_current->start, m_current->length), m_encoding)
                     : std::string();
}

std::vector<std::string> SpellWalk::suggestions() const
{
    if (!m_current)
        return {};
    std::vector<std::string> found = m_speller.suggestions(word());
    if (found.size() > kMaxSuggestions)
        found.resize(kMaxSuggestions);
    return found;
}

void SpellWalk::skip()
{
    if (!m_current)
        return;
    m_position = m_current->end();
    m_current.reset();
}

void SpellWalk::skipAll()
{
    m_skipped.insert(word());
    skip();
}

void SpellWalk::accept()
{
    m_userWords.insert(word());
    skip();
}

std::optional<SpellEdit> SpellWalk::replace(const std::string &with)
{
    if (!m_current)
        return std::nullopt;
    if (with == word()) {
        skip();
        return std::nullopt;
    }
    // The walk stays on the word until replaced() is told of the edit, so next() would return the
    // same word again.
    return editOfCurrent(fromUtf8(with, m_encoding));
}

std::optional<SpellEdit> SpellWalk::replaceAll(const std::string &with)
{
    if (!m_current)
        return std::nullopt;
    // Kept in m_replaceAll, a word replaced by itself would bring an edit without change at each
    // later place.
    if (with == word())
        m_skipped.insert(with);
    else
        m_replaceAll[word()] = fromUtf8(with, m_encoding);
    return replace(with);
}

void SpellWalk::replaced(const SpellEdit &edit)
{
    const bool current = m_current && edit.start == m_currentCharacters.start &&
                         edit.length == m_currentCharacters.length;
    // Both offsets are taken before the text changes, since byteAt counts through the old text.
    const std::size_t start = current ? m_current->start : byteAt(edit.start);
    const std::size_t end = current ? m_current->end() : byteAt(edit.start + edit.length);
    m_text.replace(start, end - start, edit.text);
    m_selection = adjusted(m_selection, edit, characterCount(edit.text, m_encoding));
    // Going on after the inserted text keeps the replacement from being checked itself: "teh" at
    // byte 5 replaced by "then" sets the position to 9.
    m_position = start + edit.text.size();
    // The text before the edit is as it was, so the count up to its start still holds.
    m_markByte = start;
    m_markCharacter = edit.start;
    m_current.reset();
}

} // namespace kivet
