/*
 * Keeps the selections and formats that Undo and Redo bring back, and decides which typed edits
 * share a step. A token is a mark's place in its vector, positive for selections and negative for
 * formats, so each class ignores the other's. reached notes a pending result, a later call
 * replaces it, and takePending hands it out once.
 */
#include "document/core/undo_steps.h"

#include <utility>

namespace kivet {

int SelectionMarks::add(const SelectionMark &mark)
{
    m_marks.push_back(mark);
    return static_cast<int>(m_marks.size());
}

void SelectionMarks::reached(int token, bool undoing)
{
    const auto index = static_cast<std::size_t>(token - 1);
    if (token > 0 && index < m_marks.size() && m_marks[index].restoredByUndo == undoing)
        m_pending = index;
}

std::optional<SelectionMark> SelectionMarks::takePending()
{
    const std::optional<std::size_t> index = std::exchange(m_pending, std::nullopt);
    if (!index)
        return std::nullopt;
    return m_marks[*index];
}

// Tokens start again from 1 afterwards, so a token kept from before would name a new mark.
void SelectionMarks::clear()
{
    m_marks.clear();
    m_pending.reset();
}

int FormatMarks::add(const SavedForm &before, const SavedForm &after)
{
    m_changes.emplace_back(before, after);
    return -static_cast<int>(m_changes.size());
}

void FormatMarks::reached(int token, bool undoing)
{
    // Token -1 is index 0, -2 is index 1.
    const auto index = static_cast<std::size_t>(-static_cast<long>(token) - 1);
    if (token < 0 && index < m_changes.size())
        m_pending = undoing ? m_changes[index].first : m_changes[index].second;
}

std::optional<SavedForm> FormatMarks::takePending()
{
    return std::exchange(m_pending, std::nullopt);
}

void FormatMarks::clear()
{
    m_changes.clear();
    m_pending.reset();
}

bool TypingRun::joins(Kind kind, Clock::time_point now)
{
    // The pause is measured from the latest edit, not from the start of the run; exactly 2000 ms
    // already ends it.
    const bool joins = m_open && kind == m_kind && now - m_last < kPause;
    m_open = true;
    m_kind = kind;
    m_last = now;
    return joins;
}

} // namespace kivet
