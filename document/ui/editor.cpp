#include "document/ui/editor.h"

#include "document/ui/editor_accessible.h"
#include "shared/ui/dropped_files.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>
#include <limits>

namespace {

constexpr int kCharIndex = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;
constexpr unsigned long kChangeReports =
    QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
    QsciScintillaBase::SC_MOD_BEFOREDELETE | QsciScintillaBase::SC_MOD_INSERTCHECK |
    QsciScintillaBase::SC_MOD_CONTAINER;
// While the control carries out a command of its own: its reports after each change would cost a
// count of every character before it; the reports before the change tell as much.
constexpr unsigned long kControlCommandReports =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE |
    QsciScintillaBase::SC_MOD_INSERTCHECK | QsciScintillaBase::SC_MOD_CONTAINER;

bool isLeadByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

int countCharacters(const char *p, BytePosition n)
{
    return static_cast<int>(std::count_if(p, p + n, isLeadByte));
}

// Keys that would change the text in ways no menu shows (duplicate, cut or swap lines, change
// case); Ctrl+D is the Edit menu's Delete.
constexpr int kRemovedKeys[] = {'D', 'L', 'T', 'U'};

} // namespace

KEditor::KEditor(QWidget *parent) : QsciScintillaBase(parent)
{
    setObjectName("Editor");
    kivet::makeAccessible(*this);
    setAccessibleName("Document text");
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_SETLEXER, SCLEX_NULL);
    SendScintilla(SCI_SETWRAPMODE, SC_WRAP_WORD);
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    SendScintilla(SCI_SETVSCROLLBAR, 1UL);
    // Unwrapped, the horizontal bar reaches the widest line shown so far: measuring every line
    // up front would lay out the whole text.
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    for (unsigned long margin = 0; margin < 5; ++margin)
        SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETUSETABS, 1UL);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
    SendScintilla(SCI_USEPOPUP, 0UL);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    SendScintilla(SCI_SETMODEVENTMASK, kChangeReports);
    SendScintilla(SCI_INDICSETSTYLE, kStrikeIndicator, INDIC_STRIKE);
    for (const int key : kRemovedKeys) {
        for (const int modifiers : {int(SCMOD_CTRL), SCMOD_CTRL | SCMOD_SHIFT})
            SendScintilla(SCI_CLEARCMDKEY, static_cast<unsigned long>(key | (modifiers << 16)));
    }
    // Redo also on the key of the Linux desktops.
    SendScintilla(SCI_ASSIGNCMDKEY,
                  static_cast<unsigned long>('Z' | ((SCMOD_CTRL | SCMOD_SHIFT) << 16)),
                  static_cast<long>(SCI_REDO));
    // Pasting goes through paste(), which converts what the code page cannot hold.
    SendScintilla(SCI_CLEARCMDKEY, static_cast<unsigned long>(SCK_INSERT | (SCMOD_SHIFT << 16)));
    setTextMargins();

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *text, int length, int, int, int, int,
                   int token, int) {
                if (type & SC_MOD_CONTAINER)
                    onUndoMark(token, type);
                else
                    onModified(position, type, text, length);
            });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &KEditor::onUpdateUi);
    // Undoing back to the text as it was loaded or saved makes the document unmodified again.
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, [this] {
        if (m_savePointKnown && m_modified)
            setModified(false);
    });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this, [this] {
        if (!m_modified)
            setModified(true);
    });
}

bool KEditor::loadBytes(std::string_view bytes, kivet::Encoding encoding)
{
    // Offsets are ints and the control's positions may be 32-bit: a text beyond that is refused
    // whole rather than cut.
    constexpr size_t limit = std::numeric_limits<int>::max();
    if (bytes.size() > limit)
        return false;
    m_encoding = encoding;
    m_loading = true;
    // Nothing listens to a load's changes, and the control's reports of each piece would count
    // the characters before it.
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    m_known = {};
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    // The count of characters before each line is made once for the whole text afterwards
    // rather than kept up to date piece by piece.
    SendScintilla(SCI_RELEASELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    // Room for the whole text at once, filled a piece at a time: a large page then costs the
    // control's own copy of it and little more.
    const auto highBytes = static_cast<size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c < 0; }));
    const size_t room = bytes.size() + (encoding == kivet::Encoding::Utf8 ? 0 : 2 * highBytes);
    if (room > limit)
        return failLoad();
    // One byte more: the control grows its buffer when a piece would fill it exactly.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(room + 1));
    constexpr size_t kPiece = 1 << 20;
    size_t utf8Size = 0;
    m_length = 0;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = std::min(bytes.size(), at + kPiece);
        // A UTF-8 piece ends before a lead byte, so that no character is cut in two.
        if (encoding == kivet::Encoding::Utf8) {
            size_t lead = end;
            while (lead < bytes.size() && lead > at && !isLeadByte(bytes[lead]))
                --lead;
            if (lead > at)
                end = lead;
        }
        const std::string_view source = bytes.substr(at, end - at);
        // Plain ASCII is the same text in either encoding and goes in as it is.
        const bool ascii = std::all_of(source.begin(), source.end(), [](char c) { return c >= 0; });
        std::string converted;
        if (!ascii)
            converted = kivet::toUtf8(source, encoding);
        const std::string_view piece = ascii ? source : std::string_view(converted);
        utf8Size += piece.size();
        if (utf8Size > limit)
            return failLoad();
        SendScintilla(SCI_APPENDTEXT, piece.size(), piece.data());
        m_length += ascii ? static_cast<int>(piece.size())
                          : countCharacters(piece.data(), static_cast<BytePosition>(piece.size()));
        at = end;
    }
    if (static_cast<size_t>(SendScintilla(SCI_GETLENGTH)) != utf8Size)
        return failLoad();
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_SETMODEVENTMASK, currentReports());
    clearHistory();
    m_loading = false;
    // The horizontal bar grows again from the new text's lines.
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    setLineBreak(kivet::detectLineBreak(bytes));
    SendScintilla(SCI_GOTOPOS, 0UL);
    fillStrikeOut(0, static_cast<BytePosition>(utf8Size));
    updateLineNumberWidth();
    setModified(false);
    reportSelectionIfChanged();
    return true;
}

bool KEditor::failLoad()
{
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_SETMODEVENTMASK, currentReports());
    clearHistory();
    m_loading = false;
    m_length = 0;
    return false;
}

void KEditor::startHistoryHere()
{
    clearHistory();
    // The converted text is in no file: undoing back to it must not make it look saved.
    m_savePointKnown = false;
}

void KEditor::clearHistory()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    m_marks.clear();
    m_pendingMark = -1;
}

void KEditor::setLineBreak(kivet::LineBreak lineBreak)
{
    m_lineBreak = lineBreak;
    SendScintilla(SCI_SETEOLMODE, m_lineBreak == kivet::LineBreak::Lf ? SC_EOL_LF : SC_EOL_CRLF);
}

std::string KEditor::bytes() const
{
    const auto length = static_cast<BytePosition>(SendScintilla(SCI_GETLENGTH));
    const auto *p = reinterpret_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return kivet::fromUtf8(std::string_view(p, static_cast<size_t>(length)), m_encoding);
}

int KEditor::length() const
{
    return m_length;
}

int KEditor::selStart() const
{
    return toCharacter(SendScintilla(SCI_GETSELECTIONSTART));
}

int KEditor::selLength() const
{
    const BytePosition start = SendScintilla(SCI_GETSELECTIONSTART);
    const BytePosition end = SendScintilla(SCI_GETSELECTIONEND);
    return toCharacter(end) - toCharacter(start);
}

std::string KEditor::selText() const
{
    const BytePosition start = SendScintilla(SCI_GETSELECTIONSTART);
    const BytePosition end = SendScintilla(SCI_GETSELECTIONEND);
    const auto *p = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return kivet::fromUtf8(std::string_view(p, static_cast<size_t>(end - start)), m_encoding);
}

void KEditor::select(int start, int length)
{
    const int total = this->length();
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    const BytePosition anchor = toBytePosition(start);
    const BytePosition caret = toBytePosition(start + length);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    // Unwrapped, the whole selection in view where it fits, not only the caret's end of it: a
    // match far along a long line would otherwise show cut off at the window's edge.
    if (!wordWrap())
        SendScintilla(SCI_SCROLLRANGE, static_cast<unsigned long>(anchor), caret);
    reportSelectionIfChanged();
}

int KEditor::firstVisibleLine() const
{
    const long shown = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    return static_cast<int>(
        SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shown)));
}

void KEditor::setFirstVisibleLine(int line)
{
    const long shown = SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(shown));
}

void KEditor::setWordWrap(bool on)
{
    if (on == wordWrap())
        return;
    const int top = firstVisibleLine();
    const BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    const QPoint caretPoint(static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, caret)),
                            static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, caret)));
    const bool caretShown = viewport()->rect().contains(caretPoint);
    SendScintilla(SCI_SETWRAPMODE, on ? SC_WRAP_WORD : SC_WRAP_NONE);
    SendScintilla(SCI_SETHSCROLLBAR, on ? 0UL : 1UL);
    // The control counts the lines of the screen again only when it next lays them out.
    // Unwrapped that costs nothing and is done now; wrapped, the lines in view are laid out
    // by a paint, never the whole text.
    if (!on)
        SendScintilla(SCI_ENSUREVISIBLE, 0UL);
    setFirstVisibleLine(top);
    if (!caretShown)
        return;
    if (on && isVisible())
        viewport()->repaint();
    SendScintilla(SCI_SCROLLCARET);
}

bool KEditor::wordWrap() const
{
    return SendScintilla(SCI_GETWRAPMODE) != SC_WRAP_NONE;
}

QRect KEditor::characterArea(int start, int length) const
{
    const BytePosition from = toBytePosition(start);
    const BytePosition to = toBytePosition(start + length);
    const auto x = [this](BytePosition p) {
        return static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, p));
    };
    const auto y = [this](BytePosition p) {
        return static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, p));
    };
    const int height = static_cast<int>(SendScintilla(
        SCI_TEXTHEIGHT, static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION, from))));
    // A word broken over two lines of the screen: both lines, the full width.
    const QRect area = y(from) == y(to)
                           ? QRect(QPoint(x(from), y(from)), QPoint(x(to), y(to) + height))
                           : QRect(0, y(from), viewport()->width(), y(to) + height - y(from));
    const QRect visible = area.intersected(viewport()->rect());
    return visible.isEmpty() ? QRect()
                             : QRect(viewport()->mapToGlobal(visible.topLeft()), visible.size());
}

int KEditor::caretPosition() const
{
    return toCharacter(SendScintilla(SCI_GETCURRENTPOS));
}

QString KEditor::characters(int start, int end) const
{
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    const BytePosition from = toBytePosition(start);
    const BytePosition to = toBytePosition(end);
    return QString::fromUtf8(rangePointer(from, to), static_cast<qsizetype>(to - from));
}

int KEditor::characterAt(const QPoint &global) const
{
    const QPoint point = viewport()->mapFromGlobal(global);
    const BytePosition position =
        SendScintilla(SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(point.x()), point.y());
    return position < 0 ? -1 : toCharacter(position);
}

void KEditor::scrollToCharacters(int start, int end)
{
    SendScintilla(SCI_SCROLLRANGE, static_cast<unsigned long>(toBytePosition(end)),
                  toBytePosition(start));
}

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
void KEditor::cut()
{
    asControlCommand([this] { SendScintilla(SCI_CUT); });
}
void KEditor::copy()
{
    SendScintilla(SCI_COPY);
}
void KEditor::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        insertUserText(data->text());
}
void KEditor::deleteSelection()
{
    asControlCommand([this] { SendScintilla(SCI_CLEAR); });
}

void KEditor::selectAll()
{
    SendScintilla(SCI_SELECTALL);
    reportSelectionIfChanged();
}

int KEditor::caretLine() const
{
    const BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    return static_cast<int>(
               SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret))) +
           1;
}

int KEditor::caretColumn() const
{
    const BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    return static_cast<int>(SendScintilla(SCI_GETCOLUMN, static_cast<unsigned long>(caret))) + 1;
}

void KEditor::setTextMargins()
{
    SendScintilla(SCI_SETMARGINLEFT, 0UL, 10L);
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, 12L);
}

void KEditor::changeEvent(QEvent *event)
{
    QsciScintillaBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_look)
        applyLook(m_look->font, m_look->options);
}

void KEditor::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextMenuRequested(event->globalPos());
}

void KEditor::mousePressEvent(QMouseEvent *event)
{
    asControlCommand([this, event] { QsciScintillaBase::mousePressEvent(event); });
    reportSelectionIfChanged();
}

void KEditor::mouseMoveEvent(QMouseEvent *event)
{
    QsciScintillaBase::mouseMoveEvent(event);
    reportSelectionIfChanged();
}

void KEditor::mouseReleaseEvent(QMouseEvent *event)
{
    asControlCommand([this, event] { QsciScintillaBase::mouseReleaseEvent(event); });
    reportSelectionIfChanged();
}

void KEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty())
        QsciScintillaBase::dragEnterEvent(event);
    else
        event->ignore();
}

void KEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty())
        QsciScintillaBase::dragMoveEvent(event);
    else
        event->ignore();
}

void KEditor::dropEvent(QDropEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty())
        asControlCommand([this, event] { QsciScintillaBase::dropEvent(event); });
    else
        event->ignore();
}

QByteArray KEditor::fromMimeData(const QMimeData *source, bool &rectangular) const
{
    const QByteArray utf8 = QsciScintillaBase::fromMimeData(source, rectangular);
    const std::string text = kivet::fromUtf8(
        std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), m_encoding);
    return QByteArray::fromStdString(kivet::toUtf8(text, m_encoding));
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

void KEditor::onUpdateUi(int updated)
{
    if (updated & SC_UPDATE_SELECTION)
        reportSelectionIfChanged();
}

void KEditor::reportSelectionIfChanged()
{
    const BytePosition start = SendScintilla(SCI_GETSELECTIONSTART);
    const BytePosition end = SendScintilla(SCI_GETSELECTIONEND);
    if (start == m_reportedStart && end == m_reportedEnd && !m_modifiedSinceReport)
        return;
    m_reportedStart = start;
    m_reportedEnd = end;
    m_modifiedSinceReport = false;
    emit selectionChanged();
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

void KEditor::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // By code point: a character beyond the first 65536 starts with a surrogate, not printable.
    const bool typesText = !text.isEmpty() && QChar::isPrint(text.toUcs4().constFirst()) &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesText) {
        insertUserText(text);
        event->accept();
        return;
    }
    asControlCommand([this, event] { QsciScintillaBase::keyPressEvent(event); });
    restorePendingSelection();
}

void KEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty()) {
        asControlCommand([this, event] { QsciScintillaBase::inputMethodEvent(event); });
        return;
    }
    insertUserText(event->commitString());
    event->accept();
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

BytePosition KEditor::toBytePosition(int character) const
{
    const BytePosition line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(character), kCharIndex);
    const KnownPosition known = nearestKnown(line, -1, character);
    BytePosition byte = known.byte;
    if (character >= known.character) {
        const BytePosition nextLine =
            SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
        const BytePosition end = nextLine < 0 ? SendScintilla(SCI_GETLENGTH) : nextLine;
        const char *p = rangePointer(known.byte, end);
        for (int remaining = character - known.character; remaining > 0 && byte < end;
             --remaining) {
            ++byte;
            while (byte < end && !isLeadByte(p[byte - known.byte]))
                ++byte;
        }
    } else {
        const BytePosition start =
            SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const char *p = rangePointer(start, known.byte);
        for (int remaining = known.character - character; remaining > 0 && byte > start;
             --remaining) {
            --byte;
            while (byte > start && !isLeadByte(p[byte - start]))
                --byte;
        }
    }
    remember(known, {byte, character});
    return byte;
}

int KEditor::toCharacter(BytePosition bytePosition) const
{
    const BytePosition line =
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePosition));
    const KnownPosition known = nearestKnown(line, bytePosition, -1);
    const BytePosition from = std::min(known.byte, bytePosition);
    const BytePosition to = std::max(known.byte, bytePosition);
    const int count = countCharacters(rangePointer(from, to), to - from);
    const KnownPosition found{bytePosition, bytePosition >= known.byte ? known.character + count
                                                                       : known.character - count};
    remember(known, found);
    return found.character;
}

KEditor::KnownPosition KEditor::nearestKnown(BytePosition line, BytePosition byte,
                                             int character) const
{
    KnownPosition nearest{
        SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)),
        static_cast<int>(SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                       kCharIndex))};
    const auto distance = [&](const KnownPosition &known) {
        return byte >= 0 ? std::abs(byte - known.byte)
                         : std::abs(static_cast<long>(character - known.character));
    };
    for (const KnownPosition &known : m_known) {
        if (known.byte >= 0 && distance(known) < distance(nearest))
            nearest = known;
    }
    return nearest;
}

void KEditor::remember(const KnownPosition &known, const KnownPosition &found) const
{
    // The position counted from replaces it; the line start is not kept.
    for (KnownPosition &slot : m_known) {
        if (slot.byte == known.byte && slot.character == known.character) {
            slot = found;
            return;
        }
    }
    m_known[1] = m_known[0];
    m_known[0] = found;
}

void KEditor::forgetKnownFrom(BytePosition byte)
{
    for (KnownPosition &known : m_known) {
        if (known.byte > byte)
            known = {};
    }
}

bool KEditor::splitsLineBreak(BytePosition position) const
{
    return position > 0 &&
           SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position - 1)) == '\r' &&
           SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position)) == '\n';
}

void KEditor::mendCharacterIndex(bool splitBreak, BytePosition from, BytePosition insertedBytes)
{
    if (!splitBreak && !splitsLineBreak(from) && !splitsLineBreak(from + insertedBytes))
        return;
    SendScintilla(SCI_RELEASELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    m_known = {};
}

const char *KEditor::rangePointer(BytePosition from, BytePosition to) const
{
    if (to <= from)
        return nullptr;
    return reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
}
