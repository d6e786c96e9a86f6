#include "document/core/spell_walk.h"

#include "document/core/charset.h"

#include <algorithm>

namespace kivet {

namespace {

// A selection that touches a replaced word grows to hold the replacement; a caret inside the
// word stays inside it.
TextRange adjusted(TextRange range, const SpellEdit &edit)
{
    const int start = static_cast<int>(edit.start);
    const int end = static_cast<int>(edit.start + edit.length);
    const int delta = static_cast<int>(edit.text.size()) - static_cast<int>(edit.length);
    const int rangeEnd = range.start + range.length;
    if (end <= range.start)
        return {range.start + delta, range.length};
    if (start >= rangeEnd)
        return range;
    if (range.length == 0)
        return {start + std::min(range.start - start, static_cast<int>(edit.text.size())), 0};
    const int newStart = std::min(range.start, start);
    return {newStart, std::max(rangeEnd, end) + delta - newStart};
}

} // namespace

SpellWalk::SpellWalk(std::string text, Speller &speller, const std::vector<std::string> &userWords,
                     TextRange selection)
    : m_text(std::move(text)), m_speller(speller), m_userWords(userWords.begin(), userWords.end()),
      m_selection(selection)
{}

std::optional<SpellWalk::Step> SpellWalk::next()
{
    while (!m_current) {
        const std::optional<WordSpan> span = nextWord(m_text, m_position);
        if (!span)
            return std::nullopt;
        const std::string word = m_text.substr(span->start, span->length);
        if (misspelt(word))
            m_current = span;
        else
            m_position = span->end();
    }
    Step step{*m_current, std::nullopt};
    if (const auto found = m_replaceAll.find(word()); found != m_replaceAll.end())
        step.edit = SpellEdit{m_current->start, m_current->length, found->second};
    return step;
}

bool SpellWalk::misspelt(const std::string &word)
{
    if (m_replaceAll.contains(word))
        return true;
    if (m_skipped.contains(word))
        return false;
    if (m_userWords.contains(word) || m_userWords.contains(lower1252(word)))
        return false;
    const auto [known, isNew] = m_known.try_emplace(word, false);
    if (isNew)
        known->second = m_speller.knows(word);
    return !known->second;
}

std::string SpellWalk::word() const
{
    return m_current ? m_text.substr(m_current->start, m_current->length) : std::string();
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
    return SpellEdit{m_current->start, m_current->length, with};
}

std::optional<SpellEdit> SpellWalk::replaceAll(const std::string &with)
{
    if (!m_current)
        return std::nullopt;
    if (with == word())
        m_skipped.insert(with);
    else
        m_replaceAll[word()] = with;
    return replace(with);
}

void SpellWalk::replaced(const SpellEdit &edit)
{
    m_text.replace(edit.start, edit.length, edit.text);
    m_selection = adjusted(m_selection, edit);
    m_position = edit.start + edit.text.size();
    m_current.reset();
}

} // namespace kivet
