#pragma once

// The document's text control. It holds the text as UTF-8 so that every Windows-1252 byte is
// drawn as the character it stands for; outside this class everything is document text in the
// document's encoding, and offsets count characters.
//
// Every change of the text passes one private primitive, edit(), or is a command of the
// control's own that the editor announces and settles (asControlCommand). The control's raw
// interface is private here, so that no other code can change the text behind the editor's
// books; a change that arrives unannounced all the same is mended, and stops a checked build.

#include "document/core/edit_ledger.h"
#include "document/core/encoding.h"
#include "document/core/tag_match.h"
#include "document/core/text_rules.h"
#include "document/core/undo_steps.h"
#include "shared/core/run_settings.h"

#include <Qsci/qsciscintillabase.h>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QsciPrinter;

using kivet::BytePosition;

class KEditor : public QsciScintillaBase
{
    Q_OBJECT

public:
    explicit KEditor(QWidget *parent = nullptr);

    // Replaces the whole text as a load does: the undo history starts again, not modified,
    // caret at 0. Returns false, with an empty text, when the control cannot hold it.
    bool loadBytes(std::string_view bytes, kivet::Encoding encoding = kivet::Encoding::Windows1252);
    // The text as it stands becomes where Undo stops (a converted import), still modified.
    void startHistoryHere();
    std::string documentText() const;
    int length() const; // in characters

    kivet::LineBreak lineBreak() const { return m_lineBreak; }
    // For a conversion whose text uses another break than the loaded file (an RTF import).
    void setLineBreak(kivet::LineBreak lineBreak);

    kivet::Encoding encoding() const { return m_encoding; }
    // How the text is read out from now on; the characters on screen stay as they are.
    void setEncoding(kivet::Encoding encoding) { m_encoding = encoding; }
    // Within a step: the document's saved form becomes `after` with it, and Undo of the step
    // brings `before` back (told by formatRestored), Redo `after` again.
    void changeFormatInStep(const kivet::SavedForm &before, const kivet::SavedForm &after);

    int selStart() const;
    int selLength() const;
    std::string selText() const;
    void select(int start, int length);
    // The document line at the top of the view (not the line of the screen, which wrapping
    // moves), and the view scrolled so that a document line is at its top.
    int firstVisibleLine() const;
    void setFirstVisibleLine(int line);
    // Lines wrapped at the window's edge, or each on one line of the screen with a horizontal
    // scroll bar. The line at the top stays there, and the caret in view if it was.
    void setWordWrap(bool on);
    bool wordWrap() const;
    // Where characters [start, start + length) are drawn, in global coordinates; empty when
    // they are out of sight.
    QRect characterArea(int start, int length) const;
    int caretPosition() const;
    // The caret to a line and column (from 1, counted as caretColumn counts them), each kept
    // within the text, in view.
    void goToLine(int line, int column);
    // Characters [start, end) as drawn on screen.
    QString characters(int start, int end) const;
    // The character under a point in global coordinates, or -1.
    int characterAt(const QPoint &global) const;
    void scrollToCharacters(int start, int end);

    // Characters [start, start + length) become documentText, a text in the document's breaks.
    struct TextChange
    {
        int start;
        int length;
        std::string documentText;
    };
    // A program edit: the changes, each placed in the text as the ones before it left it, are
    // one edit and one undoable step, the caret after the last one's text. Changes that together
    // would pass the length limit are refused whole through refuseEdit(), and false is returned.
    bool replaceRanges(const std::vector<TextChange> &changes);
    // A single change of program text (its "\r\n" become the document's break).
    bool replaceRange(int start, int length, const std::string &programText);
    // A single change of a text that is already in the document's breaks (bulk changes).
    bool replaceRangeWithDocumentText(int start, int length, const std::string &documentText);
    // An edit of the user's own that comes from outside the keyboard (assistive technology):
    // as typed text goes in, in the document's encoding and breaks, one undoable step.
    bool replaceAsUser(int start, int length, const QString &text);
    // Tells the user that an edit was refused because the text would pass the length limit.
    static void refuseEdit();

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The program's edits between beginStep() and the matching endStep() are one step: Undo
    // takes them back whole and restores the selection from before them, Redo the one after.
    // Steps nest; only the outermost counts.
    void beginStep();
    void endStep();

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();

    // The screen font on every style, the paper and text colours from the palette or the font,
    // HTML colouring and line numbers as the options say. Nothing changes when nothing would:
    // restyling lays the whole text out again.
    void applyLook(const kivet::ScreenFont &font, const kivet::EditorOptions &options);
    // Line and column of the caret, from 1; the column counts tabs to their stop.
    int caretLine() const;
    int caretColumn() const;
    // Points added to every style's size on screen (Scintilla's zoom); Ctrl+wheel changes it
    // too, and zoomChanged tells of every change.
    void setZoom(int zoom);
    int zoom() const;
    // Lays the text out between 10 pixels from the left and 12 from the right edge.
    void setTextMargins();
    // Prints the whole text on white paper, in the screen font's text colour.
    bool print(QsciPrinter &printer);
    // The same pages on a painter of the caller's, as when they are only counted.
    bool print(QsciPrinter &printer, QPainter &painter);
    // With the caret in a tag name, to the name of its partner (start or end tag); false when
    // there is none.
    bool goToMatchingTag();

signals:
    void selectionChanged();
    void modifiedChanged(bool modified);
    // Characters inserted at position (count > 0) or removed from it (count < 0).
    void textEdited(int position, int count);
    void contextMenuRequested(const QPoint &globalPos);
    void zoomChanged(int zoom);
    // Undo or Redo took the text back to another encoding or other line breaks.
    void formatRestored(const kivet::SavedForm &form);

protected:
    // A new desktop palette (light to dark) takes effect at once.
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Ctrl+wheel zooms a step per notch of the wheel.
    void wheelEvent(QWheelEvent *event) override;
    // The lines shown are coloured before the control paints them (see styleLinesPainted).
    void paintEvent(QPaintEvent *event) override;
    // Files dragged from a file manager are left to the main window, which opens them.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Dropped text arrives here, not through paste(): in a Windows-1252 document characters
    // outside it become character references, as typed ones do.
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override;

private:
    void choosePrintColours(const QPrinter &printer);
    // Ctrl+Home and Ctrl+End, with Shift or without. The control's own commands lay out every
    // line still waiting for its layout first when the caret lands past them: half a second at
    // the end of a wrapped page just opened. The lines in view are enough.
    bool jumpToEnd(const QKeyEvent &event);
    // Colours the lines on screen and the two after them, as the control's paint would. Done
    // there, a colour that runs on past a line's end makes the control lay out every line from
    // the top of the view to the end of the text again, in case the new colours are wider; ours
    // all share one font, so nothing moves.
    void styleLinesPainted(const QRect &area);
    // Only the editor speaks to the control itself.
    using QsciScintillaBase::SendScintilla;
    using QsciScintillaBase::SendScintillaPtrResult;

    static constexpr int kStrikeIndicator = 8; // the first indicator that belongs to the container
    static constexpr int kMatchIndicator = 9;  // a tag name and its partner's
    // The colours of style sheets, one indicator for each part: selector, property, value,
    // comment.
    static constexpr int kStyleSheetIndicator = 10;
    static constexpr int kStyleSheetIndicators = 4;

    // The tag name at the caret and its partner, in bytes from `from`.
    struct TagAtCaret
    {
        BytePosition from;
        kivet::TagPartners partners;
    };
    std::optional<TagAtCaret> tagAtCaret() const;
    // Markup help reads the text on either side of the control's gap where it can: a read
    // across the gap moves it, a copy of the text as far as the read goes.
    char characterByte(BytePosition position) const;
    bool caretInTagName() const;
    bool mayHoldStyleSheet(BytePosition from, BytePosition to) const;
    // The text before the caret, at most as far back as markup help reads.
    std::string_view textBeforeCaret() const;
    // The list of words that the typing before the caret may complete, or none.
    void offerCompletion();
    // The word chosen in the list takes the place of what is typed of it.
    void acceptCompletion(const QString &item);
    // Colours the style sheets on the lines in view.
    void colourStyleSheets();
    // Marks the tag name at the caret and its partner's, as matching braces are marked.
    void markMatchingTag();
    struct IndicatorRun
    {
        BytePosition start;
        BytePosition length;
        bool operator==(const IndicatorRun &) const = default;
    };
    // Puts indicator on exactly runs within [from, to), changing the control only where its
    // marks differ: every change there is painted again and reported as new content.
    void markRuns(int indicator, BytePosition from, BytePosition to,
                  std::vector<IndicatorRun> runs);

    // One piece of an edit: characters [start, start + length) become utf8, a text as the
    // control holds it, of that many characters.
    struct Piece
    {
        int start;
        int length;
        std::string utf8;
        int characters;
        int caretBack = 0; // the caret stays that many characters before the end of utf8
        // Where [start, start + length) lies in the control's text, when it is known already
        // (the selection); -1 otherwise.
        BytePosition from = -1;
        BytePosition to = -1;
    };
    enum class Origin {
        Program, // one undoable step of its own, restoring the selection around it
        Typing,  // joins the run of typing before it where it continues it
        User,    // the user's edit from outside the keyboard: a step of its own
    };
    // The one way the editor changes the text itself: the pieces are held to the length limit
    // together, made with the control's change reports off, the control's line index mended and
    // the books kept; the caret ends after the last piece.
    bool edit(std::vector<Piece> pieces, Origin origin);
    // Makes one piece, at the caret without an undo group of its own where atCaret; returns
    // the byte just after its text.
    BytePosition makePiece(const Piece &piece, bool atCaret);
    Piece userPiece(int start, int length, const QString &text) const;

    // Empties the text after a load that could not be made.
    bool failLoad();
    void onModified(int position, int type, const char *text, BytePosition length);
    void onUndoMark(int token, int type);
    // The control reports in the middle of its paint; a mark changed there outside the lines
    // being painted makes it lay out every line from the top of the view on again, so the marks
    // are made just after the paint.
    void onUpdateUi(int updated);
    void updateMarks();
    // Scintilla reports selection changes late, at the next paint; commands and the remembered
    // selection need them at once.
    void reportSelectionIfChanged();
    void checkInsertion(BytePosition length);
    // Whether an edit that removes and inserts that many characters keeps the length limit;
    // refuses it through refuseEdit() when it does not.
    bool admits(std::size_t removed, std::size_t inserted) const;
    // Typed and pasted text: in a Windows-1252 document characters outside it become character
    // references; line breaks become the document's.
    bool insertUserText(const QString &text);
    // A typed character that ends a start or end tag may bring the rest of the tag with it.
    bool typeText(const QString &text);
    void emitEdit(int start, int removed, int added);
    void fillStrikeOut(BytePosition position, BytePosition length);
    void openStepOnFirstChange();
    void addSelectionMark(BytePosition anchor, BytePosition caret, bool restoredByUndo);
    void clearHistory();
    void restoreUndoneState();
    // The next typed edit starts a step of its own in the control's history.
    void endTypingRun();
    void cutUndoHistory();
    void updateLineNumberWidth();
    void showFoldMargin();
    BytePosition toBytePosition(int character) const;
    int toCharacter(BytePosition bytePosition) const;
    // The line's start, with its byte and character offsets.
    kivet::KnownPosition lineStart(BytePosition line) const;
    const char *rangePointer(BytePosition from, BytePosition to) const;
    // The control keeps its count of characters before each line wrong after a change that
    // splits a CR LF or joins a CR and an LF into one; such a change has it counted again.
    bool splitsLineBreak(BytePosition position) const;
    // After a change at from that inserted that many bytes; splitBreak: it split a CR LF.
    void mendCharacterIndex(bool splitBreak, BytePosition from, BytePosition insertedBytes);
    void rebuildCharacterIndex();

    // Commands the control carries out itself (keys, Undo, Cut, drops) are reported to the
    // editor before each change and settled once the command is over.
    template <typename Command> void asControlCommand(Command command)
    {
        beginControlCommand();
        command();
        endControlCommand();
    }
    void beginControlCommand();
    void endControlCommand();
    // The control offers every new selection to the desktop as its primary selection and, told
    // of its own offer, repaints the whole view; its own offers are kept from it. Another
    // program's taking of the primary selection still reaches it.
    template <typename Change> void changeSelectionQuietly(Change change);
    void noteControlChange(BytePosition position, int type, BytePosition length);
    void afterControlChange();
    // A change that no path announced: counted, the line index made again, and a stop in a
    // checked build, where it shows a way into the text that bypasses the editor.
    void unannouncedChange(int position, int type, const char *text, BytePosition length);
    // The change reports the control sends at this moment.
    unsigned long currentReports() const;

    kivet::LineBreak m_lineBreak = kivet::LineBreak::CrLf;
    kivet::Encoding m_encoding = kivet::Encoding::Windows1252;
    bool m_modified = false;
    bool m_savePointKnown = true; // the control's save point is the text of the file
    bool m_quietEdit = false;     // an edit of edit(), already checked and recorded
    bool m_loading = false;
    bool m_composing = false; // the input method's text being composed is in the control
    int m_unannouncedDeletion = 0;
    bool m_strikeOut = false;
    bool m_closeStartTags = false; // the ">" of a start tag brings its end tag
    int m_marksDue = 0; // what the control reported changed since the marks were last made
    bool m_folding = false;
    BytePosition m_reportedStart = -1;
    BytePosition m_reportedEnd = -1;
    bool m_modifiedSinceReport = false;
    struct Look
    {
        kivet::ScreenFont font;
        kivet::EditorOptions options;
        QRgb text = 0;
        QRgb paper = 0;
        QRgb highlight = 0;
        QRgb highlightedText = 0;
        bool operator==(const Look &) const = default;
    };
    std::optional<Look> m_look;
    int m_lineNumberDigits = 0;
    int m_zoomWheel = 0; // the wheel's turn towards the next zoom step
    // Positions, length and the control's pending changes; mutable because reading a position
    // remembers it.
    mutable kivet::EditLedger m_ledger;
    int m_stepDepth = 0;
    bool m_stepOpen = false; // the step's first change opened its undo group
    BytePosition m_stepAnchor = 0;
    BytePosition m_stepCaret = 0;
    kivet::SelectionMarks m_marks;
    kivet::FormatMarks m_formats;
    kivet::TypingRun m_typing;
};

// One undoable step for the lifetime of the object.
class EditStep
{
public:
    explicit EditStep(KEditor &editor) : m_editor(editor) { m_editor.beginStep(); }
    ~EditStep() { m_editor.endStep(); }
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

private:
    KEditor &m_editor;
};
