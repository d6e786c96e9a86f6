#include "document/ui/editor.h"

#include "document/ui/editor_accessible.h"
#include "document/ui/editor_control.h"
#include "shared/ui/dropped_files.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QWheelEvent>
#include <Qsci/qsciprinter.h>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Keys that would change the text in ways no menu shows (duplicate, cut or swap lines, change
// case); Ctrl+D is the Edit menu's Delete.
constexpr int kRemovedKeys[] = {'D', 'L', 'T', 'U'};

} // namespace

using namespace kivet::control;

KEditor::KEditor(QWidget *parent) : QsciScintillaBase(parent)
{
    setObjectName("Editor");
    kivet::makeAccessible(*this);
    setAccessibleName(tr("Document text"));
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
    SendScintilla(SCI_INDICSETSTYLE, kMatchIndicator, INDIC_STRAIGHTBOX);
    SendScintilla(SCI_INDICSETUNDER, kMatchIndicator, 1L);
    SendScintilla(SCI_INDICSETALPHA, kMatchIndicator, 90L);
    SendScintilla(SCI_INDICSETOUTLINEALPHA, kMatchIndicator, 200L);
    for (int part = 0; part < kStyleSheetIndicators; ++part)
        SendScintilla(SCI_INDICSETSTYLE, kStyleSheetIndicator + part, INDIC_TEXTFORE);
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
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, [this] { emit zoomChanged(zoom()); });
    // The control changes no text for a word chosen in the list; it goes in once the key or
    // click that chose it is over, as an edit of the editor's own.
    connect(this, qOverload<const char *, int, int, int>(&QsciScintillaBase::SCN_USERLISTSELECTION),
            this, [this](const char *selection, int, int, int) {
                QMetaObject::invokeMethod(
                    this, [this, item = QString::fromUtf8(selection)] { acceptCompletion(item); },
                    Qt::QueuedConnection);
            });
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
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    // The count of characters before each line is made once for the whole text afterwards
    // rather than kept up to date piece by piece.
    SendScintilla(SCI_RELEASELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    // Room for the whole text at once, filled a piece at a time: a large page then costs the
    // control's own copy of it and little more. A Windows-1252 character above ASCII takes two
    // or three bytes in UTF-8.
    const size_t room =
        encoding == kivet::Encoding::Utf8
            ? bytes.size()
            : bytes.size() + 2 * static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(),
                                                                   [](char c) { return c < 0; }));
    if (room > limit)
        return failLoad();
    // One byte more: the control grows its buffer when a piece would fill it exactly.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(room + 1));
    constexpr size_t kPiece = 1 << 20;
    size_t utf8Size = 0;
    int characters = 0;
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
        characters += ascii
                          ? static_cast<int>(piece.size())
                          : countCharacters(piece.data(), static_cast<BytePosition>(piece.size()));
        at = end;
    }
    if (static_cast<size_t>(SendScintilla(SCI_GETLENGTH)) != utf8Size)
        return failLoad();
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_SETMODEVENTMASK, currentReports());
    clearHistory();
    m_ledger.reset(characters);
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
    m_ledger.reset(0);
    m_loading = false;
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
    m_formats.clear();
    m_typing.interrupt();
}

void KEditor::setLineBreak(kivet::LineBreak lineBreak)
{
    m_lineBreak = lineBreak;
    SendScintilla(SCI_SETEOLMODE, m_lineBreak == kivet::LineBreak::Lf ? SC_EOL_LF : SC_EOL_CRLF);
}

std::string KEditor::documentText() const
{
    const auto length = static_cast<BytePosition>(SendScintilla(SCI_GETLENGTH));
    const auto *p = reinterpret_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return kivet::fromUtf8(std::string_view(p, static_cast<size_t>(length)), m_encoding);
}

int KEditor::length() const
{
    return m_ledger.length();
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
    m_typing.interrupt();
    changeSelectionQuietly(
        [&] { SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), caret); });
    // A selection in folded lines unfolds them.
    if (m_folding) {
        for (const BytePosition end : {anchor, caret})
            SendScintilla(SCI_ENSUREVISIBLE,
                          static_cast<unsigned long>(SendScintilla(
                              SCI_LINEFROMPOSITION, static_cast<unsigned long>(end))));
    }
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
    changeSelectionQuietly([this] { SendScintilla(SCI_SELECTALL); });
    reportSelectionIfChanged();
}

void KEditor::goToLine(int line, int column)
{
    const auto lines = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
    const BytePosition position =
        SendScintilla(SCI_FINDCOLUMN, static_cast<unsigned long>(std::clamp(line, 1, lines) - 1),
                      static_cast<long>(std::max(column, 1) - 1));
    select(toCharacter(position), 0);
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

void KEditor::setZoom(int zoom)
{
    SendScintilla(SCI_SETZOOM, static_cast<unsigned long>(zoom));
}

void KEditor::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_zoomWheel = 0;
        QsciScintillaBase::wheelEvent(event);
        return;
    }
    constexpr int kNotch = 120;
    m_zoomWheel += event->angleDelta().y();
    const int steps = m_zoomWheel / kNotch;
    m_zoomWheel %= kNotch;
    if (steps != 0)
        setZoom(zoom() + steps);
    event->accept();
}

int KEditor::zoom() const
{
    return static_cast<int>(SendScintilla(SCI_GETZOOM));
}

void KEditor::setTextMargins()
{
    SendScintilla(SCI_SETMARGINLEFT, 0UL, 10L);
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, 12L);
}

void KEditor::choosePrintColours(const QPrinter &printer)
{
    const int mode =
        printer.colorMode() == QPrinter::GrayScale ? SC_PRINT_BLACKONWHITE : SC_PRINT_COLOURONWHITE;
    SendScintilla(SCI_SETPRINTCOLOURMODE, static_cast<unsigned long>(mode));
}

bool KEditor::print(QsciPrinter &printer)
{
    choosePrintColours(printer);
    return printer.printRange(this);
}

bool KEditor::print(QsciPrinter &printer, QPainter &painter)
{
    choosePrintColours(printer);
    return printer.printRange(this, painter);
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
    endTypingRun();
    changeSelectionQuietly([this, event] {
        asControlCommand([this, event] { QsciScintillaBase::mousePressEvent(event); });
    });
    reportSelectionIfChanged();
}

// A drag of the selection starts here, and a move to another widget deletes the source text
// before the drag returns.
void KEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        changeSelectionQuietly([this, event] {
            asControlCommand([this, event] { QsciScintillaBase::mouseMoveEvent(event); });
        });
    else
        QsciScintillaBase::mouseMoveEvent(event);
    reportSelectionIfChanged();
}

void KEditor::mouseReleaseEvent(QMouseEvent *event)
{
    changeSelectionQuietly([this, event] {
        asControlCommand([this, event] { QsciScintillaBase::mouseReleaseEvent(event); });
    });
    reportSelectionIfChanged();
}

void KEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFiles(event->mimeData()).empty())
        QsciScintillaBase::dragEnterEvent(event);
    else
        event->ignore();
}

void KEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedFiles(event->mimeData()).empty())
        QsciScintillaBase::dragMoveEvent(event);
    else
        event->ignore();
}

void KEditor::dropEvent(QDropEvent *event)
{
    if (droppedFiles(event->mimeData()).empty()) {
        endTypingRun();
        asControlCommand([this, event] { QsciScintillaBase::dropEvent(event); });
    } else
        event->ignore();
}

QByteArray KEditor::fromMimeData(const QMimeData *source, bool &rectangular) const
{
    const QByteArray utf8 = QsciScintillaBase::fromMimeData(source, rectangular);
    const std::string text = kivet::fromUtf8(
        std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), m_encoding);
    return QByteArray::fromStdString(kivet::toUtf8(text, m_encoding));
}

void KEditor::onUpdateUi(int updated)
{
    if (updated & SC_UPDATE_SELECTION)
        reportSelectionIfChanged();
    if (!(updated & (SC_UPDATE_SELECTION | SC_UPDATE_CONTENT | SC_UPDATE_V_SCROLL)))
        return;
    if (m_marksDue == 0)
        QMetaObject::invokeMethod(this, &KEditor::updateMarks, Qt::QueuedConnection);
    m_marksDue |= updated;
}

void KEditor::updateMarks()
{
    const int updated = std::exchange(m_marksDue, 0);
    if (updated & (SC_UPDATE_SELECTION | SC_UPDATE_CONTENT))
        markMatchingTag();
    if (updated & (SC_UPDATE_CONTENT | SC_UPDATE_V_SCROLL))
        colourStyleSheets();
}

void KEditor::paintEvent(QPaintEvent *event)
{
    styleLinesPainted(event->rect());
    QsciScintillaBase::paintEvent(event);
}

void KEditor::styleLinesPainted(const QRect &area)
{
    const long top = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long lineHeight = std::max(1L, SendScintilla(SCI_TEXTHEIGHT, 0UL));
    // The control has no message that only colours up to a place; asking for the end of a fold
    // below a level no line reaches colours the line after the one asked for and looks no
    // further. Says whether the colour at the end of the line after changed: a colour that
    // runs on.
    const auto styleThrough = [this](long shownLine) {
        const auto line = static_cast<unsigned long>(
            SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shownLine)));
        const BytePosition end = SendScintilla(SCI_POSITIONFROMLINE, line + 2);
        const BytePosition last = (end < 0 ? SendScintilla(SCI_GETLENGTH) : end) - 1;
        const long styleBefore = SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(last));
        SendScintilla(SCI_GETLASTCHILD, line, static_cast<long>(SC_FOLDLEVELNUMBERMASK));
        return styleBefore != SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(last));
    };
    // A colour that runs on past the lines painted, a comment begun, colours the rest of the
    // view; those lines are painted next.
    if (styleThrough(top + area.bottom() / lineHeight))
        styleThrough(top + SendScintilla(SCI_LINESONSCREEN) + 1);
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

void KEditor::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Shift+F10 is the Menu key of keyboards without one: the pop-up opens at the caret.
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        const QPoint caret = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    // A key held with Ctrl, Alt or Meta is a command or nothing: the control gets it without its
    // text, which it would otherwise type. AltGr characters come without those modifiers.
    constexpr Qt::KeyboardModifiers kCommandModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!text.isEmpty() && (modifiers & kCommandModifiers)) {
        QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                          event->isAutoRepeat(), event->count());
        keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        return;
    }
    // By code point: a character beyond the first 65536 starts with a surrogate, not printable.
    const bool typesText = !text.isEmpty() && QChar::isPrint(text.toUcs4().constFirst());
    if (typesText) {
        typeText(text);
        event->accept();
        return;
    }
    if (jumpToEnd(*event)) {
        event->accept();
        return;
    }
    // Backspaces, or Deletes, in a row are one step of Undo, as typed characters are; every
    // other key ends the run of typing.
    const bool deletes = (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) &&
                         modifiers == Qt::NoModifier && SendScintilla(SCI_GETSELECTIONEMPTY) != 0;
    if (!deletes)
        endTypingRun();
    else if (!m_typing.joins(kivet::TypingRun::Kind::Deletion, kivet::TypingRun::Clock::now()))
        cutUndoHistory();
    const auto command = [this, event] {
        asControlCommand([this, event] { QsciScintillaBase::keyPressEvent(event); });
    };
    // Cut and Copy tell the clipboard's listeners (the Paste items) of the new text.
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy))
        command();
    else
        changeSelectionQuietly(command);
    restoreUndoneState();
}

bool KEditor::jumpToEnd(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool extend = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    // Folded lines are the control's to open.
    if ((event.key() != Qt::Key_Home && event.key() != Qt::Key_End) ||
        (modifiers != Qt::ControlModifier && !extend) || m_folding ||
        SendScintilla(SCI_GETSELECTIONS) != 1 ||
        SendScintilla(SCI_GETSELECTIONMODE) != SC_SEL_STREAM)
        return false;
    endTypingRun();
    const BytePosition caret = event.key() == Qt::Key_End ? SendScintilla(SCI_GETLENGTH) : 0;
    const BytePosition anchor = extend ? SendScintilla(SCI_GETANCHOR) : caret;
    changeSelectionQuietly([&] {
        SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
        SendScintilla(SCI_CHOOSECARETX);
    });
    // The lines that come into view are laid out by their paint and may push the caret out of
    // it again; a few rounds settle it.
    for (int round = 0; round < 3 && isVisible(); ++round) {
        viewport()->repaint();
        const int y =
            static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, static_cast<long>(caret)));
        if (y >= 0 &&
            y + static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, 0UL)) <= viewport()->height())
            break;
        SendScintilla(SCI_SCROLLCARET);
    }
    reportSelectionIfChanged();
    return true;
}

// Text being composed is the control's until it is committed; the committed text goes in as
// typed text does, once the composed text is gone.
void KEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty()) {
        m_composing = !event->preeditString().isEmpty();
        endTypingRun();
        asControlCommand([this, event] { QsciScintillaBase::inputMethodEvent(event); });
        return;
    }
    if (m_composing) {
        m_composing = false;
        QInputMethodEvent removal;
        removal.setCommitString({}, 0, 1);
        asControlCommand([this, &removal] { QsciScintillaBase::inputMethodEvent(&removal); });
    }
    insertUserText(event->commitString());
    event->accept();
}
