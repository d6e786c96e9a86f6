#pragma once

// A document window: one file's text in its Editor, its tag bars and its menus, which take the
// place of the main window's menus while it is the active document.

#include "document/core/disk_copy.h"
#include "document/core/encoding.h"
#include "document/core/new_page.h"
#include "document/core/recovery_copy.h"
#include "document/core/remembered_selection.h"
#include "document/core/text_rules.h"
#include "document/core/undo_steps.h"
#include "document/ui/bar_host.h"
#include "document/ui/document_dialogs.h"
#include "document/ui/document_host.h"
#include "document/ui/document_menus.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class KEditor;
class MarkupTools;

enum class ImportMode { None, TabDelimited, RichText };

class TkEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TkEdit(DocumentHost &host);

    static constexpr const char *kUntitled = "Untitled";

    DocumentHost &host() const { return m_host; }
    KEditor *editor() const { return m_editor; }
    MarkupTools *markupTools() const { return m_markupTools; }
    BarHost *bars() const { return m_bars; }
    const DocumentMenus &menus() const { return m_menus; }
    // Every question of the window holds its text while it is asked.
    UserDialogs &dialogs() { return m_dialogs; }
    // Held by a command that keeps a copy of the text for longer than one dialog.
    [[nodiscard]] TextHold holdText() { return TextHold(m_textHolds); }

    // The editing operations through which every command changes the text. The program's
    // texts are Windows-1252 with "\r\n" line breaks; they go in in the document's encoding
    // and with its break. SelText, text() and the verbatim operations are document text.
    // Each returns whether the edit was made: one that would pass the length limit is not.
    bool ReplaceSelection(const std::string &text);
    bool WrapSelection(const std::string &prefix, const std::string &suffix);
    // ReplaceSelection of a text built from the selection itself (a case change): its line
    // breaks are the document's already and stay as they are.
    bool replaceSelectionVerbatim(const std::string &documentText);
    bool ReplaceRememberedSelection(const std::string &text);
    bool WrapRememberedSelection(const std::string &prefix, const std::string &suffix);
    bool InsertAtRememberedStart(const std::string &text);
    void SetMargins();

    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void setSelStart(int start);   // caret at start, nothing selected
    void setSelLength(int length); // selects from SelStart on
    std::string text() const;
    kivet::LineBreak lineBreak() const;
    kivet::Encoding encoding() const;
    kivet::FileFormat fileFormat() const;
    // The Encoding menu: the whole text in another encoding, modified, saved that way; what the
    // encoding cannot hold is written "&#N;". One step of Undo.
    void convertTo(kivet::Encoding encoding);
    // The file read again as the user says it is; a modified document asks first.
    void reloadAs(kivet::Encoding encoding);
    // Every line break of the text becomes this one, in one undoable edit.
    void convertLineBreaks(kivet::LineBreak lineBreak);
    // Whether the text ended its lines in more than one way when it was read; it keeps them
    // until the user converts.
    bool hasMixedLineBreaks() const { return m_mixedBreaks; }
    // The encoding and line break that the next whole-text change is made in (an import).
    void takePageFormat(const kivet::PageFormat &format);
    // A computed change of the whole text (Replace All, an import): one edit, caret at caret.
    bool replaceWholeText(const std::string &documentText, int caret);

    int RememberedStart() const { return m_remembered.start; }
    int RememberedLength() const { return m_remembered.length; }

    const std::string &DocFileName() const { return m_docFileName; }
    const std::string &OpenedPath() const { return m_openedPath; }
    // The window's caption as the user reads it, without the modified mark.
    QString caption() const;
    // The document as a message names it: its file, or "Untitled" in the user's language.
    std::string shownName() const;
    bool isModified() const;

    // Loads path into the window. An import keeps the window "Untitled"; a failed load
    // reports the error and leaves the new document as it was. Returns whether it loaded.
    // `as`, when given, is the encoding the file is read in rather than the one recognised.
    bool LoadDocument(const std::string &path, ImportMode mode = ImportMode::None,
                      std::optional<kivet::Encoding> as = std::nullopt);
    // Makes a loaded import a new document: it has no file, so Save asks for a name.
    void forgetFileName();
    // Takes back the unsaved text of a document from its recovery copy: named as it was,
    // modified, in its encoding, with nothing to undo, based on the file's version it was
    // based on, so that a change made meanwhile is told and never saved over unasked.
    void recover(const kivet::RecoveryCopy &copy);
    // What recover takes back.
    kivet::RecoveryCopy recoveryCopy() const;

    void Save1Click();
    bool save(); // Save; whether the text reached its file
    void Saveas1Click();
    void Close1Click();
    void Edit1Click();
    // A tag bar's menu command and close button: shows the bar, or hides it when it shows.
    void toggleBar(BarKind kind);
    // One bar shows at a time: showing one puts every other bar of kBarRules away first, the
    // main window's image bar too.
    void showBar(BarKind kind);
    // Without a bar's closing steps: another takes its place, a spell check starts, the window
    // closes.
    void putAwayBar(BarKind kind);
    void kresetToolbar();
    void kUpdateStampClick();
    void kUpdateCommentClick();
    // Options, Word wrap: the user's choice for this window, kept when its file is reloaded.
    void kWordWrapClick(bool on);

    // Whether the lines are wrapped, and if not, whether the page's length or the user chose it.
    enum class Wrap { Wrapped, UnwrappedLargePage, UnwrappedByChoice };
    Wrap wrap() const;

    // Called by the main window each time this window becomes the active document.
    void FormActivate();
    // Tells the user, once per version, that another program changed or removed the file:
    // offers to reload an unmodified document, keeps a modified one's text. Nothing happens
    // while the text is held; the next activation looks again.
    void checkDiskCopy();

    // Puts the bar that build makes, the first time it is shown, in the place of the kind's tag
    // bar, which its menu command toggles. heightDivisor: the bar is the main window's client
    // height divided by it. The main window furnishes each document window with the
    // subsystems' tag bars: each bar with its menu command.
    void registerBar(BarKind kind, BarBuilder build, int heightDivisor, QAction *command);
    QAction *barCommand(BarKind kind) const;
    // The pop-up menu's items after its clipboard items, which make adds the first time it
    // opens: few documents ever show it.
    void registerPopupItems(std::function<void()> make);

signals:
    // The window closes because the user let it (saved or not): its recovery copy can go.
    void closedOnPurpose();
    void fileFormatChanged();
    void wrapChanged();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A right click on a bar or its buttons opens the pop-up menu as one in the text does.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Plugs the window's own services (find, print, spell check ...) into its menus.
    void buildServices();
    bool FormCloseQuery();
    void FormClose();
    void EditorSelectionChange();
    void updateSelectionItems();
    void followEdit(int position, int count);
    void preparePopup();
    void showPopup(const QPoint &globalPos);
    void updateCaption();
    void showModified(bool modified);
    // A program text (Windows-1252, "\r\n") in the document's encoding and line break.
    std::string asDocumentText(const std::string &programText) const;
    void reload(std::optional<kivet::Encoding> as = std::nullopt);
    // Every text loaded into the window comes here. A page too long to wrap in a moment opens
    // unwrapped unless the user chose for this window; an import's source says nothing of that.
    // The text of a new document, of the kind the user chose for new pages.
    void startNewPage();
    bool loadText(std::string_view text, kivet::Encoding encoding, bool import);
    void showWrapped(bool on);
    void applyLook();
    kivet::ReadFile fileReader() const;
    // The encoding goes to the editor, which reads and writes the text in it.
    void setFileFormat(const kivet::FileFormat &format);
    kivet::SavedForm savedForm() const;
    // Undo or Redo took a conversion back or made it again.
    void restoreSavedForm(const kivet::SavedForm &form);
    void makeEncodingItems();
    void updateEncodingItems();
    void updateLineBreakItems();

    std::array<QAction *, kBarKinds> m_barCommands{};
    DocumentHost &m_host;
    KEditor *m_editor;
    BarHost *m_bars;
    MarkupTools *m_markupTools;
    DocumentMenus m_menus;
    std::string m_docFileName = kUntitled;
    std::string m_openedPath;
    // What the file held besides its encoding, which the editor keeps.
    bool m_byteOrderMark = false;
    bool m_mixedBreaks = false;
    bool m_invalidUtf8 = false;
    kivet::TextRange m_remembered;
    kivet::DiskCopy m_disk;
    TextHolds m_textHolds;
    DocumentDialogs m_dialogs;
    std::optional<bool> m_chosenWrap;
    std::function<void()> m_makePopupItems;
};
