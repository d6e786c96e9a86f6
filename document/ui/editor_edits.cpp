// The editor's edits: program changes held to the length limit, typed text, the control's own
// commands and change reports, and undo steps that restore the selection.

#include "document/ui/editor.h"
#include "document/ui/editor_control.h"

#include <QApplication>
#include <algorithm>
#include <utility>

using namespace kivet::control;

bool KEditor::replaceRange(int start, int length, const std::string &programText)
{
    return replaceRangeRaw(
        start, length,
        kivet::toDocumentBreaks(kivet::fromProgramText(programText, m_encoding), m_lineBreak));
}

bool KEditor::replaceRangeRaw(int start, int length, const std::string &documentText)
{
    return replaceRanges({{start, length, documentText}});
}

bool KEditor::replaceRanges(const std::vector<TextChange> &changes)
{
    // Each change is clamped to the text that the changes before it leave.
    std::vector<std::pair<int, int>> spans;
    std::vector<std::string> texts; // as the control holds them
    std::size_t removed = 0;
    std::size_t inserted = 0;
    int total = this->length();
    for (const TextChange &change : changes) {
        const int start = std::clamp(change.start, 0, total);
        const int length = std::clamp(change.length, 0, total - start);
        texts.push_back(kivet::toUtf8(change.documentText, m_encoding));
        const int characters =
            countCharacters(texts.back().data(), static_cast<BytePosition>(texts.back().size()));
        spans.emplace_back(start, length);
        removed += static_cast<std::size_t>(length);
        inserted += static_cast<std::size_t>(characters);
        total += characters - length;
    }
    if (!admits(removed, inserted))
        return false;
    const EditStep step(*this);
    openStepOnFirstChange();
    BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    for (std::size_t i = 0; i < changes.size(); ++i)
        caret = applyChange(spans[i].first, spans[i].second, texts[i]);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret));
    setModified(true);
    reportSelectionIfChanged();
    return true;
}

BytePosition KEditor::applyChange(int start, int length, const std::string &utf8)
{
    const int inserted = countCharacters(utf8.data(), static_cast<BytePosition>(utf8.size()));
    const BytePosition from = toBytePosition(start);
    const BytePosition to = toBytePosition(start + length);
    const bool splitsBreak = splitsLineBreak(from) || splitsLineBreak(to);
    // The control's own change reports are switched off meanwhile: this edit is already known
    // in full, and recordReplacement keeps the books from it.
    m_programEdit = true;
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_INSERTCHECK));
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    SendScintilla(SCI_REPLACETARGET, utf8.size(), utf8.data());
    SendScintilla(SCI_SETMODEVENTMASK, currentReports());
    m_programEdit = false;
    mendCharacterIndex(splitsBreak, from, static_cast<BytePosition>(utf8.size()));
    recordReplacement(from, start, length, inserted, static_cast<BytePosition>(utf8.size()));
    m_modifiedSinceReport = true;
    updateLineNumberWidth();
    return from + static_cast<BytePosition>(utf8.size());
}

void KEditor::refuseEdit()
{
    QApplication::beep();
}

bool KEditor::admits(std::size_t removed, std::size_t inserted) const
{
    if (kivet::editAllowed(static_cast<std::size_t>(length()), removed, inserted))
        return true;
    refuseEdit();
    return false;
}

void KEditor::setModified(bool modified)
{
    const bool changed = m_modified != modified;
    m_modified = modified;
    if (!modified) {
        m_savePointKnown = true;
        SendScintilla(SCI_SETSAVEPOINT);
    }
    if (changed)
        emit modifiedChanged(modified);
}

void KEditor::beginStep()
{
    if (m_stepDepth++ > 0)
        return;
    m_stepAnchor = SendScintilla(SCI_GETANCHOR);
    m_stepCaret = SendScintilla(SCI_GETCURRENTPOS);
}

void KEditor::endStep()
{
    if (--m_stepDepth > 0 || !m_stepOpen)
        return;
    addSelectionMark(SendScintilla(SCI_GETANCHOR), SendScintilla(SCI_GETCURRENTPOS), false);
    SendScintilla(SCI_ENDUNDOACTION);
    m_stepOpen = false;
}

// The group opens only when the text really changes, so a refused command leaves the history
// (and what Redo would bring back) alone.
void KEditor::openStepOnFirstChange()
{
    if (m_stepOpen)
        return;
    m_stepOpen = true;
    SendScintilla(SCI_BEGINUNDOACTION);
    addSelectionMark(m_stepAnchor, m_stepCaret, true);
}

void KEditor::addSelectionMark(BytePosition anchor, BytePosition caret, bool restoredByUndo)
{
    m_marks.push_back({anchor, caret, restoredByUndo});
    // Tokens start at 1.
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(m_marks.size()), 0L);
}

bool KEditor::canUndo() const
{
    return SendScintilla(SCI_CANUNDO) != 0;
}

bool KEditor::canRedo() const
{
    return SendScintilla(SCI_CANREDO) != 0;
}

void KEditor::undo()
{
    asControlCommand([this] { SendScintilla(SCI_UNDO); });
    restorePendingSelection();
}

void KEditor::redo()
{
    asControlCommand([this] { SendScintilla(SCI_REDO); });
    restorePendingSelection();
}

// The control puts the caret at the last position it touched; a program step's own selection
// replaces it once the step is taken back or done again.
void KEditor::restorePendingSelection()
{
    if (m_pendingMark >= 0) {
        const SelectionMark &mark = m_marks[static_cast<size_t>(m_pendingMark)];
        m_pendingMark = -1;
        SendScintilla(SCI_SETSEL, static_cast<unsigned long>(mark.anchor), mark.caret);
    }
    reportSelectionIfChanged();
}

void KEditor::onModified(int position, int type, const char *text, BytePosition length)
{
    afterControlChange();
    if (type & SC_MOD_INSERTCHECK) {
        checkInsertion(length);
        return;
    }
    if (m_controlCommands > 0 && (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))) {
        noteControlChange(position, type, length);
        return;
    }
    if (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))
        forgetKnownFrom(position);
    if (m_loading)
        return;
    // The control reports the text of insertions only; a deletion is measured before it happens.
    if (type & SC_MOD_BEFOREDELETE) {
        m_pendingDeletion = toCharacter(position + length) - toCharacter(position);
        return;
    }
    if (type & SC_MOD_INSERTTEXT) {
        const int count = text ? countCharacters(text, length) : 0;
        m_length += count;
        fillStrikeOut(position, length);
        emit textEdited(toCharacter(position), count);
    } else if (type & SC_MOD_DELETETEXT) {
        m_length -= m_pendingDeletion;
        emit textEdited(toCharacter(position), -m_pendingDeletion);
    } else {
        return;
    }
    updateLineNumberWidth();
    m_modifiedSinceReport = true;
    setModified(true);
}

// A step's marks come back in reverse order on Undo: the last one reached is the selection
// before the step; on Redo it is the selection after it.
void KEditor::onUndoMark(int token, int type)
{
    const auto index = static_cast<size_t>(token - 1);
    const bool undoing = type & SC_PERFORMED_UNDO;
    if (index < m_marks.size() && m_marks[index].restoredByUndo == undoing)
        m_pendingMark = token - 1;
}

void KEditor::recordReplacement(BytePosition from, int start, int removed, int added,
                                BytePosition insertedBytes)
{
    forgetKnownFrom(from);
    m_length += added - removed;
    fillStrikeOut(from, insertedBytes);
    if (removed > 0)
        emit textEdited(start, -removed);
    if (added > 0)
        emit textEdited(start, added);
}

unsigned long KEditor::currentReports() const
{
    return m_controlCommands > 0 ? kControlCommandReports : kChangeReports;
}

void KEditor::beginControlCommand()
{
    if (m_controlCommands++ == 0)
        SendScintilla(SCI_SETMODEVENTMASK, kControlCommandReports);
}

void KEditor::endControlCommand()
{
    if (--m_controlCommands > 0)
        return;
    SendScintilla(SCI_SETMODEVENTMASK, kChangeReports);
    afterControlChange();
    if (m_controlChanges.empty())
        return;
    const std::vector<ControlChange> changes = std::exchange(m_controlChanges, {});
    const BytePosition from = std::exchange(m_controlChangedFrom, kNothingChanged);
    fillStrikeOut(from, SendScintilla(SCI_GETLENGTH) - from);
    updateLineNumberWidth();
    m_modifiedSinceReport = true;
    // Undo back to the saved text has made the document unmodified already.
    if (SendScintilla(SCI_GETMODIFY) != 0 || !m_savePointKnown)
        setModified(true);
    for (const ControlChange &change : changes)
        emit textEdited(change.position, change.count);
}

// Told before the change: the text before position is as it will be after it. The control
// does not pass the text of an insertion then; it is counted once in place.
void KEditor::noteControlChange(BytePosition position, int type, BytePosition length)
{
    if (m_loading)
        return;
    const int at = toCharacter(position);
    const bool insertion = type & SC_MOD_BEFOREINSERT;
    m_indexOutdated =
        splitsLineBreak(position) || (!insertion && splitsLineBreak(position + length));
    const int count = insertion ? 0 : at - toCharacter(position + length);
    m_lastControlChange = {position, insertion ? length : 0};
    forgetKnownFrom(position);
    m_length += count;
    m_controlChanges.push_back({at, count});
    m_controlChangedFrom = std::min(m_controlChangedFrom, position);
}

// The next report, or the end of the command, comes once the change has been made.
void KEditor::afterControlChange()
{
    if (m_lastControlChange.byte < 0)
        return;
    const auto [byte, length] = std::exchange(m_lastControlChange, {});
    mendCharacterIndex(std::exchange(m_indexOutdated, false), byte, length);
    if (length == 0)
        return;
    const int count = countCharacters(rangePointer(byte, byte + length), length);
    m_controlChanges.back().count = count;
    m_length += count;
}

bool KEditor::insertUserText(const QString &text)
{
    const std::string bytes =
        kivet::withLineBreak(kivet::fromUtf8(text.toStdString(), m_encoding), m_lineBreak);
    const int start = selStart();
    const int removed = selLength();
    const int added = static_cast<int>(kivet::characterCount(bytes, m_encoding));
    if (!admits(static_cast<std::size_t>(removed), static_cast<std::size_t>(added)))
        return false;
    const std::string utf8 = kivet::toUtf8(bytes, m_encoding);
    const BytePosition from = SendScintilla(SCI_GETSELECTIONSTART);
    const bool splitsBreak =
        splitsLineBreak(from) || splitsLineBreak(SendScintilla(SCI_GETSELECTIONEND));
    // As for program edits, the control's own change reports are off meanwhile and the edit is
    // recorded here.
    m_checkedInsertion = true;
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_INSERTCHECK));
    SendScintilla(SCI_REPLACESEL, 0UL, utf8.c_str());
    SendScintilla(SCI_SETMODEVENTMASK, currentReports());
    m_checkedInsertion = false;
    mendCharacterIndex(splitsBreak, from, static_cast<BytePosition>(utf8.size()));
    recordReplacement(from, start, removed, added, static_cast<BytePosition>(utf8.size()));
    if (removed > 0 || added > 0) {
        updateLineNumberWidth();
        m_modifiedSinceReport = true;
        setModified(true);
    }
    reportSelectionIfChanged();
    return true;
}

// Insertions that do not pass through insertUserText (Enter, drops) are held to the length
// limit here; the control does not tell their text, so their bytes are an upper bound.
void KEditor::checkInsertion(BytePosition length)
{
    if (m_programEdit || m_loading || m_checkedInsertion)
        return;
    if (!admits(0, static_cast<std::size_t>(length)))
        SendScintilla(SCI_CHANGEINSERTION, 0UL, "");
}

void KEditor::fillStrikeOut(BytePosition position, BytePosition length)
{
    if (!m_strikeOut || length <= 0)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, kStrikeIndicator);
    SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(position), length);
}
