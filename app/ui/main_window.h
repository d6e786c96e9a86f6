#pragma once

// The main window: the frame of all document windows, the menus shown while no document is
// active, the main tool bar, and the state that every document window shares.

#include "app/core/history.h"
#include "app/core/session.h"
#include "app/core/toolbar_layout.h"
#include "app/ui/front_document.h"
#include "app/ui/main_menus.h"
#include "customtags/core/custom_tag_list.h"
#include "document/ui/document_window.h"
#include "shared/core/file_identity.h"
#include "shared/core/program_files.h"
#include "shared/core/run_settings.h"

#include <QList>
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CurrentTabClose;
class DocumentArea;
class DocumentTabs;
class DocumentField;
class HintSwitch;
class ImagePanel;
class HistoryItems;
class MainToolbar;
class QMdiArea;
class QMdiSubWindow;
class RecoveryKeeper;
class PagePrinter;
class TkPrefsDialog;
class TkSetUpDialog;
class UserDialogs;

class TkMain : public QMainWindow, public DocumentHost
{
    Q_OBJECT

public:
    // files says where kivet.ini, kcustom.txt and the dictionaries are; dialogs answers every
    // question of the program, the Qt dialogs when none is given.
    explicit TkMain(const kivet::ProgramFiles &files, UserDialogs *dialogs = nullptr,
                    QWidget *parent = nullptr);
    // A program folder that holds all of the program's own files.
    explicit TkMain(const QString &programDirectory, UserDialogs *dialogs = nullptr,
                    QWidget *parent = nullptr);
    ~TkMain() override;

    kivet::RunSettings &runSettings() override { return m_runSettings; }
    UserDialogs &dialogs() override { return *m_dialogs; }
    const kivet::ProgramFiles &files() const override { return m_files; }
    const MainMenus &menus() const { return m_menus; }
    MainToolbar *toolbar() const { return m_toolbar; }
    QMdiArea *mdiArea() const;
    DocumentTabs *documentTabs() const;
    // The user's own tags as last saved; each code bar takes a copy when it opens.
    const kivet::CustomTagList &customTags() const { return m_customTags; }
    void furnish(TkEdit &document) override;
    TkSetUpDialog *setUpDialog() const { return m_setUpDialog; }

    // The document windows in the order of the window list.
    QList<TkEdit *> documents() const;
    TkEdit *activeDocument() const;
    // The client area below the menu bar, status line and tool bar included: the tool bar and
    // the tag bars take their sizes from it.
    QSize clientSize() const;
    int clientHeight() const override;

    void showNote(const std::string &text) override;
    void setZoom(int zoom) override;
    TkEdit *New1Click() override;
    void Open1Click() override;
    void kImportTableClick() override;
    void kimportRTFClick() override;
    void Browser1Click() override;
    void FontsetupClick() override;
    void kCustomTagsClick() override;
    void kPrefsMenuClick() override;
    void Exit1Click() override;

    // The files the document windows were opened from, each known by any of its names.
    kivet::FileSet openFileSet() const;
    // Whether a document window was opened from path (by any name of that file); says so.
    bool alreadyOpen(const std::string &path);
    // Opens path in a new document window; the window stays a new document if it cannot load.
    TkEdit *openDocument(const std::string &path, ImportMode mode = ImportMode::None);
    // Opens each file as Open does: the already-open test, then a new document window. For
    // the command line and files dropped on the window: the files that do not exist are named
    // in one message at the end and leave no window behind.
    void openFiles(const std::vector<std::string> &paths);
    // At start: the files of the command line, or without any the documents of the last exit
    // when the settings say so.
    void openAtStart(const std::vector<std::string> &paths);
    void rebuildHistory(const std::string &file) override;
    // Opens file in a new document window, unless it is missing or open already.
    void OpenHistory(const std::string &file);
    const kivet::History &history() const { return m_history; }
    // Writes what this run changed of the settings and the history over kivet.ini as it stands
    // now; a file that could not be read whole is left as it is. Says so when it fails and
    // report is set.
    bool writeSettingsFile(bool report = true);
    RecoveryKeeper &recovery() { return *m_recovery; }
    // The session ends or the program is told to end (ending): the unsaved documents keep
    // their recovery copies and the settings are written, without a question.
    void saveForSessionEnd(bool ending);
    void mirrorHistory(QMenu *fileMenu, const std::array<QAction *, 8> &items,
                       QAction *separator) override;

    // The Toolbar menu's placement commands (ktbarTopClick to ktbarHideClick).
    void runToolbarCommand(kivet::ToolbarCommand command);
    // Places the tool bar again from ToolbarPosition: after a change of the bars, a closed
    // document window or the image bar closing. "H" and unknown codes place nothing.
    void reapplyToolbarPosition() override;
    PagePrinter &printer() override;

    // Opens the image bar in the tool bar's place, or closes it and places the tool bar again.
    void kImageBarClick() override;
    void openImageBar() override;
    void hideImageBar() override;
    // While the image bar is visible the tool bar stays hidden and is not placed.
    bool imageBarVisible() const;
    ImagePanel *imagePanel() const { return m_imagePanel; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormShow();
    // Offers the recovery copies that an ended kivet left, each as a modified document.
    void offerRecovery();
    void FormClose();
    void FixEditor();
    void tellAlreadyOpen();
    void showMenusOf(TkEdit *document);
    void fillGoMenu();
    void runImport(ImportMode mode);

    kivet::ProgramFiles m_files;
    std::unique_ptr<UserDialogs> m_ownDialogs;
    UserDialogs *m_dialogs;
    kivet::RunSettings m_runSettings;
    DocumentArea *m_mdi;
    MainToolbar *m_toolbar;
    ImagePanel *m_imagePanel = nullptr;
    FrontDocument m_front;
    CurrentTabClose *m_tabClose;
    MainMenus m_menus;
    kivet::History m_history;
    kivet::RunSettings m_settingsAtStart;
    std::optional<std::string> m_settingsUnreadable; // why kivet.ini could not be read whole
    kivet::Session m_lastSession;
    // The documents open when the program was last told to end, written with the settings.
    std::optional<kivet::Session> m_closingSession;
    RecoveryKeeper *m_recovery;
    HintSwitch *m_hints;
    DocumentField *m_caretField;
    HistoryItems *m_historyItems;
    TkPrefsDialog *m_prefsDialog;
    kivet::CustomTagList m_customTags;
    TkSetUpDialog *m_setUpDialog = nullptr;
    bool m_shown = false;
    bool m_ending = false;
    std::unique_ptr<PagePrinter> m_printer; // made at the first Print: it asks the print system
};
