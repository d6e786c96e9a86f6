#pragma once

// How the editor's Undo history is cut into steps: the selection before and after each program
// step, and runs of typing that Undo takes back whole.

#include "document/core/edit_ledger.h"
#include "document/core/encoding.h"
#include "document/core/text_rules.h"

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace kivet {

struct SelectionMark
{
    BytePosition anchor;
    BytePosition caret;
    bool restoredByUndo; // the selection before a step, else the one after it
    bool operator==(const SelectionMark &) const = default;
};

// The control keeps a token for each mark in its undo history and reports it back while it
// undoes or redoes the step around it.
class SelectionMarks
{
public:
    // The token to keep in the history; tokens start at 1.
    int add(const SelectionMark &mark);
    // A step's marks come back in reverse order on Undo: the last one reached is the selection
    // before the step; on Redo it is the selection after it.
    void reached(int token, bool undoing);
    // The selection to restore once Undo or Redo has finished.
    std::optional<SelectionMark> takePending();
    void clear();

private:
    std::vector<SelectionMark> m_marks;
    std::optional<std::size_t> m_pending;
};

// What a save writes besides the characters: the encoding with its marks, and the line breaks.
struct SavedForm
{
    FileFormat file;
    LineBreak lineBreak = LineBreak::CrLf;
    bool mixedBreaks = false;
    bool operator==(const SavedForm &) const = default;
};

// Changes of the document's encoding or line breaks in the history: undoing the step that made
// one brings the form from before it back, redoing it the one after.
class FormatMarks
{
public:
    // The token to keep in the history; tokens are below zero, apart from the selection marks'.
    int add(const SavedForm &before, const SavedForm &after);
    // The control reports each token while it undoes or redoes the step around it; the format
    // that step leaves the document in, once it is over, is taken from here.
    void reached(int token, bool undoing);
    std::optional<SavedForm> takePending();
    void clear();

private:
    std::vector<std::pair<SavedForm, SavedForm>> m_changes;
    std::optional<SavedForm> m_pending;
};

// Typed characters in a row, or Backspaces or Deletes in a row, are one step of Undo, as in every
// editor people use; a caret move, a program edit, Enter or a pause ends the run.
class TypingRun
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPause{2000};
    enum class Kind { Insertion, Deletion };

    // Whether a typed edit of that kind made at now joins the run before it; it belongs to the
    // run from then on either way.
    bool joins(Kind kind, Clock::time_point now);
    void interrupt() { m_open = false; }

private:
    bool m_open = false;
    Kind m_kind = Kind::Insertion;
    Clock::time_point m_last;
};

} // namespace kivet
