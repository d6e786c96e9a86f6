/*
 * Joins one editor, a stack of tag bars and the menus into a document window. Menu clicks arrive
 * as signals: some go straight to the editor, others to the host or through the window's own
 * methods, which change text by handing the editor ranges to replace. The editor holds the text,
 * its encoding and its line break; the window keeps beside them the byte-order mark, the
 * invalid-UTF-8 and mixed-break flags, and the selection remembered while the focus is in a bar. A
 * conversion must change text and format within one editor step, then refresh the check marks and
 * emit fileFormatChanged.
 */
#include "document/ui/document_window.h"

#include "document/core/single_byte.h"
#include "document/ui/editor.h"
#include "document/ui/markup_tools.h"
#include "shared/core/translate.h"
#include "shared/ui/user_dialogs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <utility>

using kivet::fillIn;
using kivet::TextRange;
using kivet::translate;

namespace {

bool clipboardHasText()
{
    // mimeData can return null where the platform offers no clipboard; that counts as having no
    // text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// Today's date in the user's short date format.
std::string shortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// Picks one of three wordings by count. The placeholders differ: for one character %1 is the
// encoding, while for several, such as 3, %1 is the count and %2 the encoding, so the order of the
// arguments must follow the wording.
std::string referencesMessage(std::size_t count, kivet::Encoding encoding)
{
    const std::string name(kivet::encodingName(encoding));
    if (count == 0)
        return fillIn(translate("TkEdit", "Every character of the document is kept in %1."),
                      {name});
    if (count == 1)
        return fillIn(translate("TkEdit", "1 character that %1 cannot hold was "
                                          "written as a character reference (&#N;)."),
                      {name});
    return fillIn(translate("TkEdit", "%1 characters that %2 cannot hold were "
                                      "written as character references (&#N;)."),
                  {std::to_string(count), name});
}

// The Options items that switch the editor's options, with the option each one keeps.
struct EditorSwitch
{
    QAction *action;
    // A pointer to member, so that one loop can both write the option on a click and read it back
    // for the check mark.
    bool kivet::EditorOptions::*option;
};

// Needs menus that are already built. The array size must match the entries: a missing one would
// leave a null action, which the loops over this array dereference.
std::array<EditorSwitch, 4> editorSwitches(const DocumentMenus &m)
{
    return {{{m.kSyntaxColors, &kivet::EditorOptions::syntaxColors},
             {m.kLineNumbers, &kivet::EditorOptions::lineNumbers},
             {m.kCloseTags, &kivet::EditorOptions::closeTags},
             {m.kFolding, &kivet::EditorOptions::folding}}};
}

} // namespace

// The order matters: the widgets and menus exist before anything connects to them, the services
// and the host add their parts next, and the editor's own signals are connected after that. The
// editor and the bars are made without a parent and pass to this window as the layout takes them.
TkEdit::TkEdit(DocumentHost &host)
    : m_host(host), m_editor(new KEditor), m_bars(new BarHost), m_menus(buildDocumentMenus(this)),
      m_dialogs(host.dialogs(), m_textHolds)
{
    setObjectName("TkEdit");
    // An accepted close deletes the window, so nothing may use it once that close has been
    // processed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bars);
    layout->addWidget(m_editor, 1);
    m_markupTools = new MarkupTools(*this, *layout);
    setFocusProxy(m_editor);

    // Runs before the editor's signals are connected, so whatever it does to the editor does not
    // reach followEdit or showModified.
    startNewPage();
    updateCaption();

    const DocumentMenus &m = m_menus;
    connect(m.New1, &QAction::triggered, this, [this] { m_host.New1Click(); });
    connect(m.Open1, &QAction::triggered, this, [this] { m_host.Open1Click(); });
    connect(m.Save1, &QAction::triggered, this, &TkEdit::Save1Click);
    connect(m.Saveas1, &QAction::triggered, this, &TkEdit::Saveas1Click);
    connect(m.Close1, &QAction::triggered, this, &TkEdit::Close1Click);
    connect(m.kfakeImage, &QAction::triggered, this, [this] { m_host.kImageBarClick(); });
    connect(m.kImportTable, &QAction::triggered, this, [this] { m_host.kImportTableClick(); });
    connect(m.kimportRTF, &QAction::triggered, this, [this] { m_host.kimportRTFClick(); });
    connect(m.Exit1, &QAction::triggered, this, [this] { m_host.Exit1Click(); });
    m_host.mirrorHistory(m.file, m.history, m.N2);

    connect(m.edit, &QMenu::aboutToShow, this, &TkEdit::Edit1Click);
    connect(m.PopupMenu1, &QMenu::aboutToShow, this, &TkEdit::preparePopup);
    connect(m.Undo1, &QAction::triggered, m_editor, &KEditor::undo);
    connect(m.Redo1, &QAction::triggered, m_editor, &KEditor::redo);
    for (QAction *cut : {m.Cut1, m.Cut2})
        connect(cut, &QAction::triggered, m_editor, &KEditor::cut);
    for (QAction *copy : {m.Copy1, m.Copy2})
        connect(copy, &QAction::triggered, m_editor, &KEditor::copy);
    for (QAction *paste : {m.Paste1, m.Paste2})
        connect(paste, &QAction::triggered, m_editor, &KEditor::paste);
    connect(m.Delete1, &QAction::triggered, m_editor, &KEditor::deleteSelection);
    connect(m.Selectall1, &QAction::triggered, m_editor, &KEditor::selectAll);

    // The switches hold for every document; each takes them when it becomes active.
    for (const EditorSwitch &item : editorSwitches(m)) {
        // The option is copied into the lambda because item refers into a temporary array that is
        // gone after the loop.
        connect(item.action, &QAction::triggered, this, [this, option = item.option](bool on) {
            m_host.runSettings().editor.*option = on;
            applyLook();
        });
    }
    connect(m.kWordWrap, &QAction::triggered, this, &TkEdit::kWordWrapClick);
    connect(m.kMatchingTag, &QAction::triggered, m_editor, &KEditor::goToMatchingTag);
    connect(m.kHeadings, &QAction::triggered, m_markupTools, &MarkupTools::showHeadings);
    connect(m.kCheckPage, &QAction::triggered, m_markupTools, &MarkupTools::checkPage);
    // setChecked does not emit triggered, so this shows the editor's state without recording it as
    // the user's choice through kWordWrapClick.
    m.kWordWrap->setChecked(m_editor->wordWrap());
    connect(m.kUpdateStamp, &QAction::triggered, this, &TkEdit::kUpdateStampClick);
    connect(m.kUpdateComment, &QAction::triggered, this, &TkEdit::kUpdateCommentClick);
    connect(m.kEncoding1252, &QAction::triggered, this,
            [this] { convertTo(kivet::Encoding::Windows1252); });
    connect(m.kEncodingUtf8, &QAction::triggered, this,
            [this] { convertTo(kivet::Encoding::Utf8); });
    connect(m_editor, &KEditor::formatRestored, this, &TkEdit::restoreSavedForm);
    // Its sub-menus are made as it first opens; only a file can be read again.
    connect(m.kEncoding, &QMenu::aboutToShow, this, [this] {
        // Has to come first: kReloadAs is null until the items are made.
        makeEncodingItems();
        m_menus.kReloadAs->setEnabled(m_docFileName != kUntitled);
    });
    connect(m.kLineBreakCrLf, &QAction::triggered, this,
            [this] { convertLineBreaks(kivet::LineBreak::CrLf); });
    connect(m.kLineBreakLf, &QAction::triggered, this,
            [this] { convertLineBreaks(kivet::LineBreak::Lf); });
    updateEncodingItems();
    updateLineBreakItems();

    buildServices();
    m_host.furnish(*this);

    connect(m_editor, &KEditor::selectionChanged, this, &TkEdit::EditorSelectionChange);
    connect(m_editor, &KEditor::textEdited, this, &TkEdit::followEdit);
    connect(m_editor, &KEditor::contextMenuRequested, this, &TkEdit::showPopup);
    // The Edit items follow the selection and the clipboard, so their shortcuts work at once.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TkEdit::Edit1Click);
    connect(m_editor, &KEditor::modifiedChanged, this, &TkEdit::updateSelectionItems);
    connect(m_editor, &KEditor::modifiedChanged, this, &TkEdit::showModified);
    // Sets the items once by hand, since no clipboard or selection signal need come before the
    // first shortcut is pressed.
    Edit1Click();
}

// With nothing selected the length is 0 and the text goes in at the caret. The result is the
// editor's own answer: false when it refused the edit.
bool TkEdit::ReplaceSelection(const std::string &text)
{
    return m_editor->replaceRange(SelStart(), SelLength(), text);
}

// Replaces the selection by prefix, selection and suffix in a single edit, so a refusal leaves the
// text as it was. With "word" selected, "(" and ")" give "(word)"; an empty selection gives "()".
bool TkEdit::WrapSelection(const std::string &prefix, const std::string &suffix)
{
    // The selection keeps its own line breaks; only the program's texts take the document's.
    return m_editor->replaceRangeWithDocumentText(
        SelStart(), SelLength(), asDocumentText(prefix) + SelText() + asDocumentText(suffix));
}

std::string TkEdit::asDocumentText(const std::string &programText) const
{
    return kivet::toDocumentBreaks(kivet::fromProgramText(programText, encoding()), lineBreak());
}

// The caller must pass text already in the document's encoding and with its line breaks, as
// kUpdateCommentClick does; nothing is converted here.
bool TkEdit::replaceSelectionVerbatim(const std::string &documentText)
{
    return m_editor->replaceRangeWithDocumentText(SelStart(), SelLength(), documentText);
}

bool TkEdit::ReplaceRememberedSelection(const std::string &text)
{
    const EditStep step(*m_editor);
    // A copy is taken before the selection and the focus change, because EditorSelectionChange may
    // overwrite m_remembered during either.
    const TextRange range = kivet::clampedTo(m_remembered, m_editor->length());
    m_editor->select(range.start, range.length);
    m_editor->setFocus();
    return ReplaceSelection(text);
}

bool TkEdit::WrapRememberedSelection(const std::string &prefix, const std::string &suffix)
{
    const TextRange remembered = kivet::clampedTo(m_remembered, m_editor->length());
    std::string before = asDocumentText(prefix);
    // The suffix position counts the prefix as already inserted. With a remembered start of 10, a
    // length of 4 and a prefix of 3 characters it is 10 + 3 + 4 = 17. The prefix is measured in
    // characters, not bytes, after its conversion and before it is moved away below.
    const int after = remembered.start +
                      static_cast<int>(kivet::characterCount(before, encoding())) +
                      remembered.length;
    m_editor->setFocus();
    // Both tags or neither: a refused edit leaves no tag without its partner.
    return m_editor->replaceRanges(
        {{remembered.start, 0, std::move(before)}, {after, 0, asDocumentText(suffix)}});
}

// Collapsing the selection to a caret first turns the replacement into an insertion: for a
// remembered range at 10 of length 4, the text goes in at 10 and the four characters stay.
bool TkEdit::InsertAtRememberedStart(const std::string &text)
{
    const EditStep step(*m_editor);
    setSelStart(kivet::clampedTo(m_remembered, m_editor->length()).start);
    m_editor->setFocus();
    return ReplaceSelection(text);
}

void TkEdit::SetMargins()
{
    m_editor->setTextMargins();
}

int TkEdit::SelStart() const
{
    return m_editor->selStart();
}
int TkEdit::SelLength() const
{
    return m_editor->selLength();
}
std::string TkEdit::SelText() const
{
    return m_editor->selText();
}
// Drops any selection and leaves a caret. To select a range, set the start first and then the
// length; the other order loses the length.
void TkEdit::setSelStart(int start)
{
    m_editor->select(start, 0);
}
void TkEdit::setSelLength(int length)
{
    m_editor->select(SelStart(), length);
}
// The result is bytes in the document's encoding, whereas SelStart counts characters. Cutting it
// at the caret therefore needs byteOffsetOf, as both conversions do.
std::string TkEdit::text() const
{
    return m_editor->documentText();
}
kivet::LineBreak TkEdit::lineBreak() const
{
    return m_editor->lineBreak();
}
kivet::Encoding TkEdit::encoding() const
{
    return m_editor->encoding();
}
// Gathers a format kept in two places: the encoding in the editor, the other two values in this
// window. setFileFormat writes all three back.
kivet::FileFormat TkEdit::fileFormat() const
{
    return {encoding(), m_byteOrderMark, m_invalidUtf8};
}
kivet::SavedForm TkEdit::savedForm() const
{
    return {fileFormat(), lineBreak(), m_mixedBreaks};
}
bool TkEdit::isModified() const
{
    return m_editor->isModified();
}

// The caret is a character position in the new text. If the editor refuses the text, the result is
// false and the caret is not moved.
bool TkEdit::replaceWholeText(const std::string &documentText, int caret)
{
    const EditStep step(*m_editor);
    if (!m_editor->replaceRangeWithDocumentText(0, m_editor->length(), documentText))
        return false;
    setSelStart(caret);
    return true;
}

void TkEdit::kWordWrapClick(bool on)
{
    // Kept apart from showWrapped, which leaves the choice alone, so that wrap() can tell a click
    // from a change made another way.
    m_chosenWrap = on;
    showWrapped(on);
}

void TkEdit::showWrapped(bool on)
{
    m_editor->setWordWrap(on);
    m_menus.kWordWrap->setChecked(on);
    emit wrapChanged();
}

// m_chosenWrap matters just while the editor is unwrapped; a wrapped editor gives Wrapped whatever
// was clicked before.
TkEdit::Wrap TkEdit::wrap() const
{
    if (m_editor->wordWrap())
        return Wrap::Wrapped;
    return m_chosenWrap ? Wrap::UnwrappedByChoice : Wrap::UnwrappedLargePage;
}

void TkEdit::Close1Click()
{
    // The bars go before closeEvent asks its questions, so they stay away even if the user then
    // cancels.
    for (const BarRule &rule : kBarRules)
        putAwayBar(rule.kind);
    SetMargins();
    // Inside an MDI area the frame is closed, which in turn closes this widget; closing the widget
    // alone would not go through its frame.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

bool TkEdit::event(QEvent *event)
{
    // Ctrl+D is Edit, Delete. While the user types in a field of a bar the key belongs to the
    // field; it must not remove the document's selection out of sight.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QWidget *focus = focusWidget();
        const bool typing = qobject_cast<const QLineEdit *>(focus) ||
                            qobject_cast<const QAbstractSpinBox *>(focus) ||
                            qobject_cast<const QTextEdit *>(focus) ||
                            qobject_cast<const QPlainTextEdit *>(focus);
        if (typing && key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_D)) {
            // An accepted ShortcutOverride makes Qt deliver the key to the focused field as an
            // ordinary key press instead of firing the shortcut. The event gets here because an
            // unaccepted one is passed up to the parents.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// FormClose runs after the query has agreed, while the window is still whole; the deletion that
// WA_DeleteOnClose asks for comes later.
void TkEdit::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

// Cancel keeps the window at once, and so does a failed save of a named file. An untitled document
// that is still modified, after No or after a save that did not happen, gets a second question,
// and its answer decides. A named file answered with No closes without its edits.
bool TkEdit::FormCloseQuery()
{
    if (isModified()) {
        const Answer answer = dialogs().confirm(
            fillIn(translate("TkEdit", "Save changes to \"%1\" before closing?"), {shownName()}),
            true);
        if (answer == Answer::Cancel)
            return false;
        // A save that failed keeps the window, so the edits are not lost.
        if (answer == Answer::Yes && !save() && m_docFileName != kUntitled)
            return false;
    }
    bool closes = true;
    if (m_docFileName == kUntitled && isModified()) {
        closes =
            dialogs().confirm(translate("TkEdit", "\"Untitled\" file has not been saved.\r\n"
                                                  "Do you want to close it without saving it?"),
                              false) == Answer::Yes;
    }
    // Reached whatever the second question's answer was, but not after the early returns above.
    m_host.rebuildHistory(m_docFileName);
    return closes;
}

void TkEdit::FormClose()
{
    emit closedOnPurpose();
    // The image bar belongs to the host, so it would outlive this window if it were not hidden
    // here.
    putAwayBar(BarKind::Image);
    kresetToolbar();
}

// Takes over the shared look, which another document may have changed meanwhile. The delayed check
// is bound to this window, so Qt drops it if the window is destroyed first.
void TkEdit::FormActivate()
{
    applyLook();
    m_editor->update();
    m_editor->setFocus();
    // After the activation has finished: the question is a modal box of its own.
    QTimer::singleShot(0, this, &TkEdit::checkDiskCopy);
}

// Reads the shared settings and writes none: setChecked emits no triggered signal, so setting the
// marks does not run the switch handlers again.
void TkEdit::applyLook()
{
    const kivet::RunSettings &shared = m_host.runSettings();
    m_editor->applyLook(shared.screenFont, shared.editor);
    for (const EditorSwitch &item : editorSwitches(m_menus))
        item.action->setChecked(shared.editor.*item.option);
}

void TkEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetMargins();
}

void TkEdit::contextMenuEvent(QContextMenuEvent *event)
{
    showPopup(event->globalPos());
}

void TkEdit::Edit1Click()
{
    m_menus.Paste1->setEnabled(clipboardHasText());
    // Copies the first item's state so that the clipboard is asked once.
    m_menus.Paste2->setEnabled(m_menus.Paste1->isEnabled());
    updateSelectionItems();
}

// Asking the clipboard can wait for another program, so caret moves refresh only these.
void TkEdit::updateSelectionItems()
{
    const DocumentMenus &m = m_menus;
    const bool selected = SelLength() > 0;
    m.Cut1->setEnabled(selected);
    m.Copy1->setEnabled(selected);
    m.Delete1->setEnabled(selected);
    m.Cut2->setEnabled(selected);
    m.Copy2->setEnabled(selected);
    m.Undo1->setEnabled(m_editor->canUndo());
    m.Redo1->setEnabled(m_editor->canRedo());
}

void TkEdit::toggleBar(BarKind kind)
{
    if (!m_bars->isShown(kind)) {
        showBar(kind);
        return;
    }
    m_bars->hide(kind);
    SetMargins();
}

// Puts away the bars of the other kinds first, so that one bar at most is open. A bar owned by the
// host does not go through m_bars; it has the margins set before it opens, while the window's own
// bars have them set afterwards, when the room they take is known.
void TkEdit::showBar(BarKind kind)
{
    for (const BarRule &rule : kBarRules) {
        if (rule.kind != kind)
            putAwayBar(rule.kind);
    }
    if (barRule(kind).ownedByHost) {
        SetMargins();
        m_host.openImageBar();
        return;
    }
    // The tool bar comes back first, so that the bar is laid out for the width the document
    // keeps beside it.
    kresetToolbar();
    m_bars->show(kind, m_host.clientHeight());
    SetMargins();
}

void TkEdit::putAwayBar(BarKind kind)
{
    if (barRule(kind).ownedByHost)
        m_host.hideImageBar();
    else
        m_bars->hide(kind);
}

// Stores the builder rather than running it, so the close button is connected when the panel is
// made. A panel may come without a close button.
void TkEdit::registerBar(BarKind kind, BarBuilder build, int heightDivisor, QAction *command)
{
    const auto toggle = [this, kind] {
        toggleBar(kind);
    };
    m_bars->registerBar(
        kind,
        [this, build = std::move(build), toggle] {
            BarPanel bar = build();
            if (bar.close)
                connect(bar.close, &QAbstractButton::clicked, this, toggle);
            return bar;
        },
        heightDivisor);
    QAction *&known = m_barCommands[static_cast<std::size_t>(kind)];
    // Registering a kind again with the same command replaces its builder but must not connect
    // twice: one click would then toggle the bar twice and seem to do nothing.
    if (known != command)
        connect(command, &QAction::triggered, this, toggle);
    known = command;
}

QAction *TkEdit::barCommand(BarKind kind) const
{
    return m_barCommands[static_cast<std::size_t>(kind)];
}

void TkEdit::kresetToolbar()
{
    m_host.reapplyToolbarPosition();
}

// The date is the locale's text: in a UTF-8 document its characters go in as they are.
void TkEdit::kUpdateStampClick()
{
    replaceSelectionVerbatim(kivet::fromUtf8("Updated: " + shortDate(), encoding()));
}

void TkEdit::kUpdateCommentClick()
{
    const std::string comment =
        kivet::fromUtf8("<!-- Updated: " + shortDate() + " -->\r\n", encoding());
    // The comment is written with CR LF and takes the document's break here: in an LF document it
    // ends in LF alone.
    replaceSelectionVerbatim(kivet::toDocumentBreaks(comment, lineBreak()));
}

// Converts the text to the target encoding and reports the characters that became references.
// Without references the characters stay the same, so the text is not replaced and just the format
// changes. A text that would grow too long leaves the document as it was.
void TkEdit::convertTo(kivet::Encoding target)
{
    // Taken before anything changes, because the step stores it as the form that Undo brings back.
    const kivet::SavedForm fromForm = savedForm();
    const kivet::FileFormat from = fromForm.file;
    if (target == from.encoding) {
        // The click may have altered the check marks, so they are set again although nothing is
        // converted.
        updateEncodingItems();
        return;
    }
    const std::string old = text();
    const kivet::ConvertedText converted = kivet::convertText(old, from.encoding, target);
    // The converted document has neither a byte-order mark nor the invalid-UTF-8 flag, whatever it
    // had before.
    const kivet::FileFormat to{target, false, false};
    // One step, so that Undo takes the text and its encoding back together.
    m_editor->beginStep();
    if (converted.references > 0) {
        // Characters became references: the text changes, and the caret keeps its place.
        const std::string before =
            old.substr(0, kivet::byteOffsetOf(old, SelStart(), from.encoding));
        // References before the caret lengthen the text, so that part is converted alone and
        // measured. If one of 10 characters becomes a reference of 7, the caret moves from 10 to
        // 16.
        const auto caret = kivet::convertText(before, from.encoding, target).text.size();
        // Set ahead of the replacement, whose text is already in the target encoding.
        m_editor->setEncoding(target);
        if (!replaceWholeText(converted.text, static_cast<int>(caret))) {
            // Undoes the switch of encoding and ends the step before the message opens, so that no
            // step stays open behind a modal box.
            m_editor->setEncoding(from.encoding);
            m_editor->endStep();
            updateEncodingItems();
            dialogs().inform(
                fillIn(translate("TkEdit", "As %1 the document would be longer than %2 "
                                           "characters; it stays %3."),
                       {kivet::encodingName(target), std::to_string(kivet::kMaxDocumentLength),
                        kivet::encodingName(from.encoding)}));
            return;
        }
    }
    // The same characters on screen; the bytes that a save writes change.
    m_editor->changeFormatInStep(fromForm, {to, fromForm.lineBreak, fromForm.mixedBreaks});
    m_editor->endStep();
    setFileFormat(to);
    if (kivet::isSingleByte(target))
        dialogs().inform(referencesMessage(converted.references, target));
}

// The mixed-break flag is set first because setFileFormat emits fileFormatChanged, and a listener
// may ask for savedForm. The line break is not set here: the menu marks read it from the editor.
void TkEdit::restoreSavedForm(const kivet::SavedForm &form)
{
    m_mixedBreaks = form.mixedBreaks;
    setFileFormat(form.file);
}

// Emits last, once the encoding and both flags agree.
void TkEdit::setFileFormat(const kivet::FileFormat &format)
{
    m_editor->setEncoding(format.encoding);
    m_byteOrderMark = format.byteOrderMark;
    m_invalidUtf8 = format.invalidUtf8;
    updateEncodingItems();
    updateLineBreakItems();
    emit fileFormatChanged();
}

// Made before either sub-menu can open, so that each is whole when it first shows.
void TkEdit::makeEncodingItems()
{
    // False means the items were made earlier; returning here keeps them from being connected a
    // second time.
    if (!m_menus.makeEncodingItems())
        return;
    for (const auto &[encoding, item] : m_menus.convertToItems)
        connect(item, &QAction::triggered, this, [this, to = encoding] { convertTo(to); });
    for (const auto &[encoding, item] : m_menus.reloadAsItems)
        connect(item, &QAction::triggered, this, [this, as = encoding] { reloadAs(as); });
    // The new items have missed the earlier updates, so the current encoding is marked now.
    updateEncodingItems();
}

// In an encoding other than these two, both fixed items are unchecked. Before makeEncodingItems
// has run, convertToItems is empty and the loop does nothing.
void TkEdit::updateEncodingItems()
{
    const kivet::Encoding current = encoding();
    m_menus.kEncodingUtf8->setChecked(current == kivet::Encoding::Utf8);
    m_menus.kEncoding1252->setChecked(current == kivet::Encoding::Windows1252);
    for (const auto &[encoding, item] : m_menus.convertToItems)
        item->setChecked(encoding == current);
}

void TkEdit::updateLineBreakItems()
{
    const bool lf = lineBreak() == kivet::LineBreak::Lf;
    m_menus.kLineBreakLf->setChecked(lf);
    m_menus.kLineBreakCrLf->setChecked(!lf);
}

void TkEdit::convertLineBreaks(kivet::LineBreak target)
{
    // A document with mixed breaks goes on even when the target is its current break, since the
    // odd ones still have to change.
    if (target == lineBreak() && !m_mixedBreaks) {
        updateLineBreakItems();
        return;
    }
    const kivet::SavedForm from = savedForm();
    const std::string old = text();
    const std::string converted = kivet::convertLineBreaks(old, target);
    // One step, so that Undo takes the text and the line break that Enter types back together.
    m_editor->beginStep();
    // A text without breaks to change is left alone, yet the step below still records the new
    // break for lines typed later.
    if (converted != old) {
        // The caret stays on its line and column.
        const std::string before = old.substr(0, kivet::byteOffsetOf(old, SelStart(), encoding()));
        // Going from LF to CR LF, a caret after 12 characters that include two breaks moves to 14.
        const auto caret =
            kivet::characterCount(kivet::convertLineBreaks(before, target), encoding());
        if (!replaceWholeText(converted, static_cast<int>(caret))) {
            // Unlike in convertTo there is no format to put back: the refused replacement was the
            // one change tried so far.
            m_editor->endStep();
            updateLineBreakItems();
            dialogs().inform(
                fillIn(translate("TkEdit", "With %1 line breaks the document would be longer "
                                           "than %2 characters; its line breaks stay as they "
                                           "are."),
                       {kivet::lineBreakName(target), std::to_string(kivet::kMaxDocumentLength)}));
            return;
        }
    }
    m_editor->changeFormatInStep(from, {from.file, target, false});
    m_editor->endStep();
    m_mixedBreaks = false;
    updateLineBreakItems();
    emit fileFormatChanged();
}

void TkEdit::EditorSelectionChange()
{
    // Selection changes while a bar's field has the focus are ignored, so the remembered range
    // stays what the user last selected in the editor.
    if (focusWidget() == m_editor)
        m_remembered = {SelStart(), SelLength()};
    updateSelectionItems();
}

void TkEdit::followEdit(int position, int count)
{
    // The sign of count tells the kind of edit: 3 means three characters inserted at position, -3
    // means three deleted, passed on as 3. The remembered range thus stays on the same text when
    // the edit happens elsewhere.
    m_remembered = count >= 0 ? kivet::afterInsertion(m_remembered, position, count)
                              : kivet::afterDeletion(m_remembered, position, -count);
    m_remembered = kivet::clampedTo(m_remembered, m_editor->length());
}

// Holds one maker at a time: a second call before the pop-up opens replaces the first.
void TkEdit::registerPopupItems(std::function<void()> make)
{
    m_makePopupItems = std::move(make);
}

// Before the pop-up is measured: it opens centred on the click with all its items.
void TkEdit::preparePopup()
{
    // The maker is taken out before it is called, so the items are added once, although
    // preparePopup runs both from showPopup and from the menu's aboutToShow.
    if (m_makePopupItems)
        std::exchange(m_makePopupItems, {})();
    Edit1Click();
}

void TkEdit::showPopup(const QPoint &globalPos)
{
    preparePopup();
    // Measured after the items are in. With a width of 120 and a click at x = 300, the menu's left
    // edge is at 240 and its top at the click.
    const QSize size = m_menus.PopupMenu1->sizeHint();
    m_menus.PopupMenu1->popup(globalPos - QPoint(size.width() / 2, 0));
}

std::string TkEdit::shownName() const
{
    return m_docFileName == kUntitled ? tr("Untitled").toStdString() : m_docFileName;
}

QString TkEdit::caption() const
{
    if (m_docFileName == kUntitled)
        return tr("Untitled");
    return QString::fromStdString(m_docFileName);
}

// The tab and the title bar add the modified mark at "[*]"; one that is part of the path is
// doubled so that it shows as written.
void TkEdit::updateCaption()
{
    // A path "a[*].htm" becomes "a[*][*].htm[*]": the doubled mark shows as plain text and the
    // last one is the place for the modified mark.
    setWindowTitle(caption().replace("[*]", "[*][*]") + "[*]");
}

// Assistive technology reads the window's title without the mark: its description says it.
void TkEdit::showModified(bool modified)
{
    setWindowModified(modified);
    // Applies inside an MDI frame; an empty description clears the word once the document is
    // unmodified again.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->setAccessibleDescription(modified ? tr("Modified") : QString());
}
