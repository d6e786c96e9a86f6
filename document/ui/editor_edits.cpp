// The editor's edits: the one primitive that changes the text, the control's own commands and
// change reports, and the undo history cut into program steps and runs of typing.

#include "document/core/open_elements.h"
#include "document/ui/editor.h"
#include "document/ui/editor_control.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace kivet::control;

bool KEditor::replaceRange(int start, int length, const std::string &programText)
{
    return replaceRangeWithDocumentText(
        start, length,
        kivet::toDocumentBreaks(kivet::fromProgramText(programText, m_encoding), m_lineBreak));
}

bool KEditor::replaceRangeWithDocumentText(int start, int length, const std::string &documentText)
{
    return replaceRanges({{start, length, documentText}});
}

bool KEditor::replaceRanges(const std::vector<TextChange> &changes)
{
    std::vector<Piece> pieces;
    pieces.reserve(changes.size());
    for (const TextChange &change : changes) {
        std::string utf8 = kivet::toUtf8(change.documentText, m_encoding);
        const int characters = countCharacters(utf8.data(), static_cast<BytePosition>(utf8.size()));
        pieces.push_back({change.start, change.length, std::move(utf8), characters});
    }
    return edit(pieces, Origin::Program);
}

bool KEditor::replaceAsUser(int start, int length, const QString &text)
{
    return edit({userPiece(start, length, text)}, Origin::User);
}

bool KEditor::insertUserText(const QString &text)
{
    const int start = selStart();
    Piece piece = userPiece(start, selLength(), text);
    piece.from = SendScintilla(SCI_GETSELECTIONSTART);
    piece.to = SendScintilla(SCI_GETSELECTIONEND);
    return edit({piece}, Origin::Typing);
}

bool KEditor::typeText(const QString &text)
{
    const bool mayComplete = text == u"/" || (text == u">" && m_closeStartTags);
    std::optional<kivet::TypedCompletion> completion;
    if (mayComplete && selLength() == 0)
        completion = kivet::completeTyped(textBeforeCaret(), text.toStdString(), m_closeStartTags);
    bool typed = false;
    if (completion) {
        Piece piece = userPiece(selStart(), 0, QString::fromStdString(completion->text));
        piece.caretBack = static_cast<int>(completion->caretBack);
        typed = edit({piece}, Origin::Typing);
    } else {
        typed = insertUserText(text);
    }
    offerCompletion();
    return typed;
}

KEditor::Piece KEditor::userPiece(int start, int length, const QString &text) const
{
    const std::string bytes =
        kivet::withLineBreak(kivet::fromUtf8(text.toStdString(), m_encoding), m_lineBreak);
    const int characters = static_cast<int>(kivet::characterCount(bytes, m_encoding));
    return {start, length, kivet::toUtf8(bytes, m_encoding), characters};
}

bool KEditor::edit(std::vector<Piece> pieces, Origin origin)
{
    // Each piece is clamped to the text that the pieces before it leave.
    std::size_t removed = 0;
    std::size_t inserted = 0;
    int total = length();
    for (Piece &piece : pieces) {
        const int start = std::clamp(piece.start, 0, total);
        const int length = std::clamp(piece.length, 0, total - start);
        if (start != piece.start || length != piece.length)
            piece.from = piece.to = -1;
        piece.start = start;
        piece.length = length;
        removed += static_cast<std::size_t>(piece.length);
        inserted += static_cast<std::size_t>(piece.characters);
        total += piece.characters - piece.length;
    }
    if (!admits(removed, inserted))
        return false;
    if (origin != Origin::Program && removed == 0 && inserted == 0)
        return true;
    // Typed text at the caret goes in outside an undo group, so that the control folds the
    // characters of a run into one step; a cut in the history starts a new run.
    bool atCaret = false;
    if (origin == Origin::Typing) {
        atCaret = pieces.size() == 1 && pieces.front().length == 0;
        if (!m_typing.joins(kivet::TypingRun::Kind::Insertion, kivet::TypingRun::Clock::now()))
            cutUndoHistory();
    } else {
        // An undo group of its own, which the control folds nothing into.
        m_typing.interrupt();
    }
    const EditStep step(*this);
    if (origin == Origin::Program)
        openStepOnFirstChange();
    BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    for (const Piece &piece : pieces)
        caret = makePiece(piece, atCaret);
    if (!pieces.empty() && pieces.back().caretBack > 0) {
        const Piece &last = pieces.back();
        caret = toBytePosition(last.start + last.characters - last.caretBack);
    }
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret));
    if (origin != Origin::Program)
        SendScintilla(SCI_CHOOSECARETX);
    updateLineNumberWidth();
    m_modifiedSinceReport = true;
    setModified(true);
    reportSelectionIfChanged();
    return true;
}

BytePosition KEditor::makePiece(const Piece &piece, bool atCaret)
{
    const BytePosition from = piece.from >= 0 ? piece.from : toBytePosition(piece.start);
    const BytePosition to = piece.to >= 0 ? piece.to : toBytePosition(piece.start + piece.length);
    const bool splitsBreak = splitsLineBreak(from) || splitsLineBreak(to);
    const auto bytes = static_cast<BytePosition>(piece.utf8.size());
    // The control's own change reports are off meanwhile: this edit is known in full.
    m_quietEdit = true;
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_INSERTCHECK));
    if (atCaret) {
        SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(bytes), piece.utf8.data());
    } else {
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes), piece.utf8.data());
    }
    SendScintilla(SCI_SETMODEVENTMASK, currentReports());
    m_quietEdit = false;
    mendCharacterIndex(splitsBreak, from, bytes);
    m_ledger.replaced(from, piece.length, piece.characters);
    fillStrikeOut(from, bytes);
    emitEdit(piece.start, piece.length, piece.characters);
    return from + bytes;
}

void KEditor::emitEdit(int start, int removed, int added)
{
    if (removed > 0)
        emit textEdited(start, -removed);
    if (added > 0)
        emit textEdited(start, added);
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
    const int token = m_marks.add({anchor, caret, restoredByUndo});
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(token), 0L);
}

void KEditor::endTypingRun()
{
    m_typing.interrupt();
    cutUndoHistory();
}

// An empty group: the control folds nothing done before it into what comes after it.
void KEditor::cutUndoHistory()
{
    if (m_stepDepth > 0)
        return;
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_ENDUNDOACTION);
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
    endTypingRun();
    asControlCommand([this] { SendScintilla(SCI_UNDO); });
    restoreUndoneState();
}

void KEditor::redo()
{
    endTypingRun();
    asControlCommand([this] { SendScintilla(SCI_REDO); });
    restoreUndoneState();
}

void KEditor::changeFormatInStep(const kivet::SavedForm &before, const kivet::SavedForm &after)
{
    openStepOnFirstChange();
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(m_formats.add(before, after)), 0L);
    m_encoding = after.file.encoding;
    setLineBreak(after.lineBreak);
    // The control tells no save point left for a step without text; the bytes changed all the
    // same, and undoing the step reaches the save point again.
    setModified(true);
}

// The control puts the caret at the last position it touched; a program step's own selection
// replaces it once the step is taken back or done again, and the encoding the step left the text
// in comes back with it.
void KEditor::restoreUndoneState()
{
    if (const auto form = m_formats.takePending()) {
        m_encoding = form->file.encoding;
        setLineBreak(form->lineBreak);
        emit formatRestored(*form);
    }
    if (const auto mark = m_marks.takePending()) {
        changeSelectionQuietly([&] {
            SendScintilla(SCI_SETSEL, static_cast<unsigned long>(mark->anchor), mark->caret);
        });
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
    if (m_loading || m_quietEdit)
        return;
    if (m_ledger.inCommand()) {
        if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
            noteControlChange(position, type, length);
        return;
    }
    if (type & (SC_MOD_BEFOREDELETE | SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))
        unannouncedChange(position, type, text, length);
}

void KEditor::unannouncedChange(int position, int type, const char *text, BytePosition length)
{
#ifdef KIVET_CHECK_EDITS
    std::fprintf(stderr, "kivet: the text changed at byte %d outside the editor's edits\n",
                 position);
    std::abort();
#endif
    // The control reports the text of insertions only; a deletion is measured before it happens.
    if (type & SC_MOD_BEFOREDELETE) {
        m_unannouncedDeletion = toCharacter(position + length) - toCharacter(position);
        return;
    }
    const int at = toCharacter(position);
    const int count = type & SC_MOD_INSERTTEXT ? countCharacters(text, length)
                                               : -std::exchange(m_unannouncedDeletion, 0);
    // Nothing is known of the line breaks around the change.
    rebuildCharacterIndex();
    m_ledger.replaced(position, count < 0 ? -count : 0, count > 0 ? count : 0);
    if (count > 0)
        fillStrikeOut(position, length);
    endTypingRun();
    emit textEdited(at, count);
    updateLineNumberWidth();
    m_modifiedSinceReport = true;
    setModified(true);
}

void KEditor::onUndoMark(int token, int type)
{
    m_formats.reached(token, type & SC_PERFORMED_UNDO);
    m_marks.reached(token, type & SC_PERFORMED_UNDO);
}

unsigned long KEditor::currentReports() const
{
    return m_ledger.inCommand() ? kControlCommandReports : kChangeReports;
}

void KEditor::beginControlCommand()
{
    if (m_ledger.beginCommand())
        SendScintilla(SCI_SETMODEVENTMASK, kControlCommandReports);
}

void KEditor::endControlCommand()
{
    if (!m_ledger.endCommand())
        return;
    SendScintilla(SCI_SETMODEVENTMASK, kChangeReports);
    afterControlChange();
    const auto settled = m_ledger.settleCommand();
    if (!settled)
        return;
    fillStrikeOut(settled->changedFrom, SendScintilla(SCI_GETLENGTH) - settled->changedFrom);
    updateLineNumberWidth();
    m_modifiedSinceReport = true;
    // Undo back to the saved text has made the document unmodified already.
    if (SendScintilla(SCI_GETMODIFY) != 0 || !m_savePointKnown)
        setModified(true);
    for (const kivet::TextEdit &edit : settled->edits)
        emit textEdited(edit.position, edit.count);
}

// Told before the change: the text before position is as it will be after it. The control
// does not pass the text of an insertion then; it is counted once in place.
void KEditor::noteControlChange(BytePosition position, int type, BytePosition length)
{
    const bool insertion = type & SC_MOD_BEFOREINSERT;
    const int at = toCharacter(position);
    const int removed = insertion ? 0 : toCharacter(position + length) - at;
    const bool splitsBreak =
        splitsLineBreak(position) || (!insertion && splitsLineBreak(position + length));
    m_ledger.noteControlChange(position, at, removed, insertion ? length : 0, splitsBreak);
}

// The next report, or the end of the command, comes once the change has been made.
void KEditor::afterControlChange()
{
    const auto made = m_ledger.takeMadeChange();
    if (!made)
        return;
    mendCharacterIndex(made->splitsLineBreak, made->byte, made->insertedBytes);
    if (made->insertedBytes > 0)
        m_ledger.countInserted(countCharacters(
            rangePointer(made->byte, made->byte + made->insertedBytes), made->insertedBytes));
}

// Insertions that do not pass through edit() (Enter, drops) are held to the length limit here;
// the control does not tell their text, so their bytes are an upper bound.
void KEditor::checkInsertion(BytePosition length)
{
    if (m_quietEdit || m_loading)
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
