/*
 * Runs the main window: it reads the settings, creates and opens documents, and ties menus, tool
 * bar, tabs and status line to the active one. An activation in the window area swaps the menus
 * and points the status fields at the new document. New1Click() makes the document windows, and
 * opening, importing and recovery build on it. The tool bar and the image panel share one grid
 * around the documents, and the settings remember the bar's placement while the panel stands in
 * for it. On closing, the session is noted first, then the windows close, and the settings are
 * written last.
 */
#include "app/ui/main_window.h"

#include "app/core/settings.h"
#include "app/core/settings_file.h"
#include "app/ui/current_tab_close.h"
#include "app/ui/document_area.h"
#include "app/ui/document_furnishing.h"
#include "app/ui/document_switch_keys.h"
#include "app/ui/document_tabs.h"
#include "app/ui/hint_switch.h"
#include "app/ui/history_items.h"
#include "app/ui/main_toolbar.h"
#include "app/ui/paints_held_back.h"
#include "app/ui/prefs_dialog.h"
#include "app/ui/program_identity.h"
#include "app/ui/qt_user_dialogs.h"
#include "app/ui/session_restore.h"
#include "app/ui/tabs_out_of_sight.h"
#include "converters/ui/import_conversion.h"
#include "customtags/ui/setup_dialog.h"
#include "document/core/file_io.h"
#include "document/core/recovery_copy.h"
#include "document/ui/document_field.h"
#include "document/ui/editor.h"
#include "document/ui/page_printer.h"
#include "document/ui/recovery_keeper.h"
#include "imagebar/ui/image_panel.h"
#include "shared/core/file_filters.h"
#include "shared/core/translate.h"
#include "shared/ui/dropped_files.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int kNoteMilliseconds = 10000;

// What the start asks of a copy an ended kivet left: to recover it, what can be read of it, or
// whether it may go.
std::string recoveryQuestion(const std::string &path, const kivet::FoundRecoveryCopy &found)
{
    using kivet::fillIn;
    using kivet::translate;
    // The order of the cases matters: the first two deal with a copy that gave no content, with
    // and without an error text. After them found.copy is set, and its file name can be used.
    if (!found.copy && !found.error.empty())
        return fillIn(
            translate("MainWindow", "The recovery copy %1 cannot be read.\r\n%2\r\nRemove it?"),
            {path, found.error});
    if (!found.copy)
        return fillIn(translate("MainWindow", "The recovery copy %1 is damaged: nothing of it "
                                              "can be recovered.\r\nRemove it?"),
                      {path});
    if (found.missing == 1)
        return fillIn(translate("MainWindow",
                                "The recovery copy %1 of %2 is damaged: the last byte of its text "
                                "is missing.\r\nRecover the part that could be read?"),
                      {path, found.copy->fileName});
    // Nothing missing falls through to the plain question below; one missing byte has its own
    // sentence above, so this one speaks of two or more.
    if (found.missing > 1)
        return fillIn(translate("MainWindow",
                                "The recovery copy %1 of %2 is damaged: the last %3 of its text "
                                "are missing.\r\nRecover the part that could be read?"),
                      {path, found.copy->fileName, kivet::describeSize(found.missing)});
    return fillIn(translate("MainWindow", "Recover the unsaved changes of %1?"),
                  {found.copy->fileName});
}

// One box for all the files of a command line or a drop that do not exist, however many.
std::string missingFilesMessage(const std::vector<std::string> &missing)
{
    // Keeps the box on the screen for long lists: with 23 missing files it names the number 23,
    // lists 20 paths and ends with "... and 3 more". With exactly 20 there is no last line.
    constexpr std::size_t kListed = 20;
    using kivet::fillIn;
    using kivet::translate;
    // The list must not be empty; openFiles() calls this only when something is missing.
    if (missing.size() == 1)
        return fillIn(translate("MainWindow", "Cannot open file %1\r\nNo such file or directory"),
                      {missing.front()});
    std::string message =
        fillIn(translate("MainWindow", "Cannot open %1 files: they do not exist."),
               {std::to_string(missing.size())});
    for (std::size_t i = 0; i < missing.size() && i < kListed; ++i)
        message += "\r\n" + missing[i];
    if (missing.size() > kListed)
        message += "\r\n" + fillIn(translate("MainWindow", "... and %1 more"),
                                   {std::to_string(missing.size() - kListed)});
    return message;
}

} // namespace

TkMain::TkMain(const QString &programDirectory, UserDialogs *dialogs, QWidget *parent)
    : TkMain(kivet::ProgramFiles::beside(programDirectory.toStdString()), dialogs, parent)
{}

// The settings are read first, since the widgets built further down are given values from them.
// The status fields exist before the activation handler that captures them, and the menu bar is
// filled once by hand, as no activation has come yet.
TkMain::TkMain(const kivet::ProgramFiles &files, UserDialogs *dialogs, QWidget *parent)
    : QMainWindow(parent), m_files(files), m_mdi(new DocumentArea),
      m_toolbar(new MainToolbar(this)), m_menus(buildMainMenus(this))
{
    // Without dialogs from the caller the window makes and owns its own. Dialogs passed in are not
    // owned and must outlive the window.
    if (!dialogs) {
        m_ownDialogs = std::make_unique<QtUserDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    setObjectName("kMain");
    std::string unreadable;
    // A file that cannot even be looked at may well exist: its user keeps classic pages.
    std::error_code unknown;
    // A file that is simply absent gives false and no error; unknown is set only when the question
    // could not be answered.
    const bool settingsExist = std::filesystem::exists(m_files.settingsFile(), unknown);
    m_runSettings = kivet::startingState(settingsExist || unknown);
    const auto settings = kivet::SettingsFile::read(m_files.settingsFile(), &unreadable);
    if (settings) {
        kivet::readSettings(*settings, m_runSettings);
        m_history.fill(*settings);
        m_lastSession = kivet::readSession(*settings);
    } else {
        // The mere presence of this value counts, even with an empty reason: writeSettingsFile()
        // then refuses to write, so a file that could not be read is not replaced by defaults.
        m_settingsUnreadable = unreadable;
    }
    // mergeSettings() later receives this snapshot together with the present state, which lets it
    // tell what changed in this run. Each successful write renews it.
    m_settingsAtStart = m_runSettings;
    setWindowTitle("kivet");
    setWindowIcon(programIcon());
    setAcceptDrops(true);

    m_mdi->setObjectName("kMdiArea");
    m_mdi->setAccessibleName(QCoreApplication::translate("MainWindow", "Documents"));
    m_mdi->setBackground(Qt::white);
    auto *client = new QWidget;
    client->setObjectName("kClient");
    auto *grid = new QGridLayout(client);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The documents take the middle of a grid of three by three cells, and only that cell
    // stretches. The tool bar goes to the cell above, below, left or right of it; the image panel
    // spans the whole top row.
    grid->addWidget(m_mdi, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    // The panel gets a function, not a pointer, because the active document changes and closes
    // during the panel's life.
    m_imagePanel = new ImagePanel([this] { return activeDocument(); }, client);
    grid->addWidget(m_imagePanel, 0, 0, 1, 3);
    connect(m_imagePanel, &ImagePanel::closeRequested, this, &TkMain::kImageBarClick);
    setCentralWidget(client);

    auto *status = new QStatusBar;
    status->setObjectName("StatusBar1");
    auto *line = new QLabel(QString::fromStdString(kivet::versionLine()));
    line->setFont(QFont("MS Serif", 8));
    status->addWidget(line);
    auto *encoding = new DocumentField(DocumentField::kEncoding);
    status->addWidget(encoding);
    auto *lineBreak = new DocumentField(DocumentField::kLineBreak);
    status->addWidget(lineBreak);
    auto *wrapNote = new DocumentField(DocumentField::kWrapNote);
    status->addWidget(wrapNote);
    m_caretField = new DocumentField(DocumentField::kCaret);
    status->addPermanentWidget(m_caretField);
    // Goes through the document's menu action, so the double click does the same as the menu item.
    connect(m_caretField, &DocumentField::doubleClicked, this, [this] {
        if (TkEdit *document = activeDocument())
            document->menus().kGoToLine->trigger();
    });
    setStatusBar(status);
    installDocumentSwitchKeys(this, m_mdi->tabs());
    m_tabClose = new CurrentTabClose(m_mdi->tabs());
    // F10 opens the menu bar's first menu, from where the arrows reach the others.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        if (const QList<QAction *> entries = menuBar()->actions(); !entries.isEmpty())
            menuBar()->setActiveAction(entries.first());
    });

    const MainMenus &m = m_menus;
    connect(m.New1, &QAction::triggered, this, &TkMain::New1Click);
    connect(m.Open1, &QAction::triggered, this, &TkMain::Open1Click);
    connect(m.kImportTable, &QAction::triggered, this, &TkMain::kImportTableClick);
    connect(m.kimportRTF, &QAction::triggered, this, &TkMain::kimportRTFClick);
    connect(m.Browser1, &QAction::triggered, this, &TkMain::Browser1Click);
    connect(m.Fontsetup, &QAction::triggered, this, &TkMain::FontsetupClick);
    connect(m.kCustomTags, &QAction::triggered, this, &TkMain::kCustomTagsClick);
    connect(m.kPrefsMenu, &QAction::triggered, this, &TkMain::kPrefsMenuClick);
    connect(m.Exit1, &QAction::triggered, this, &TkMain::Exit1Click);
    connect(m.kImageBar, &QAction::triggered, this, &TkMain::kImageBarClick);
    // Each code in kToolbarCodes needs an item in the Toolbar menu, or placement() returns nullptr
    // and the connection fails. The command is copied by an init capture, since C++17 does not let
    // a lambda capture a structured binding by name.
    for (const auto &[command, code] : kivet::kToolbarCodes) {
        connect(m.placement(code), &QAction::triggered, this,
                [this, command = command] { runToolbarCommand(command); });
    }
    connect(m.Window1, &QMenu::aboutToShow, this, &TkMain::fillGoMenu);
    // The window is null when no document window is active; menus and fields then receive nullptr
    // and show their state without a document. FormActivate() comes last, when the menus and
    // fields already follow the document.
    connect(m_mdi, &QMdiArea::subWindowActivated, this,
            [this, encoding, lineBreak, wrapNote](QMdiSubWindow *window) {
                m_front.follow(window);
                m_tabClose->follow(window);
                auto *document = window ? qobject_cast<TkEdit *>(window->widget()) : nullptr;
                showMenusOf(document);
                encoding->follow(document);
                lineBreak->follow(document);
                wrapNote->follow(document);
                m_caretField->follow(document);
                if (document)
                    document->FormActivate();
            });
    // Coming back from another program, the active document looks at its file again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (TkEdit *document = activeDocument(); document && state == Qt::ApplicationActive)
                    document->checkDiskCopy();
            });
    showMenusOf(nullptr);

    m_recovery = new RecoveryKeeper(m_files.recoveryFolder(), this);
    // Copies are written in the background while the user types: a box would take the keys,
    // so the status line says it, for as long as it holds.
    auto *recoveryNote = new QLabel;
    recoveryNote->setObjectName("kRecoveryNote");
    recoveryNote->setWordWrap(true);
    recoveryNote->hide();
    status->addWidget(recoveryNote, 1);
    connect(m_recovery, &RecoveryKeeper::copiesFail, recoveryNote,
            [recoveryNote](const QString &text) {
                recoveryNote->setText(text);
                recoveryNote->show();
            });
    connect(m_recovery, &RecoveryKeeper::copiesWritten, recoveryNote, &QLabel::hide);
    m_hints = new HintSwitch(this);
    m_historyItems = new HistoryItems(*this, m.history, m.N2);
    m_files.makeUserFolder();
    m_setUpDialog = new TkSetUpDialog(m_customTags, m_files.customTagsFile(), *m_dialogs, this);
    m_prefsDialog = new TkPrefsDialog(m_runSettings.DocExtension, m_runSettings.ShowHints,
                                      m_runSettings.newPages, *m_hints, this);
}

TkMain::~TkMain()
{
    // The window area reports activations while it is destroyed; the menus are gone by then.
    m_mdi->disconnect(this);
}

QMdiArea *TkMain::mdiArea() const
{
    return m_mdi;
}

DocumentTabs *TkMain::documentTabs() const
{
    return m_mdi->tabs();
}

// Lists the documents in the order the tabs give their windows, and passes over a window that
// holds something else.
QList<TkEdit *> TkMain::documents() const
{
    QList<TkEdit *> result;
    for (QMdiSubWindow *window : m_mdi->tabs()->windows()) {
        if (auto *document = qobject_cast<TkEdit *>(window->widget()))
            result << document;
    }
    return result;
}

// Looked up anew at each use, because a document can close between two commands. Callers must
// expect nullptr.
TkEdit *TkMain::activeDocument() const
{
    QMdiSubWindow *window = m_mdi->activeSubWindow();
    return window ? qobject_cast<TkEdit *>(window->widget()) : nullptr;
}

// The client area here is the central widget and the status bar together, without the menu bar: a
// central widget of 1000 by 600 with a status bar 20 high right below it gives 1000 by 620.
QSize TkMain::clientSize() const
{
    QRect client = centralWidget()->geometry();
    if (!statusBar()->isHidden())
        client = client.united(statusBar()->geometry());
    return client.size();
}

int TkMain::clientHeight() const
{
    return clientSize().height();
}

void TkMain::showNote(const std::string &text)
{
    statusBar()->showMessage(QString::fromStdString(text), kNoteMilliseconds);
}

// Values outside the limits are clamped, not refused. The zoom is one setting shared by the open
// documents, and editors that already have it are left alone.
void TkMain::setZoom(int zoom)
{
    m_runSettings.zoom = std::clamp(zoom, kivet::kMinZoom, kivet::kMaxZoom);
    for (TkEdit *document : documents()) {
        if (document->editor()->zoom() != m_runSettings.zoom)
            document->editor()->setZoom(m_runSettings.zoom);
    }
}

// Creates an empty document in a window of its own and makes it active, so its menus show when
// this returns. The window owns the document: the pointer returned must not be used after the
// window has closed.
TkEdit *TkMain::New1Click()
{
    auto *document = new TkEdit(*this);
    m_recovery->watch(document);
    // The tabbed view draws no frame; without one, an activation does not measure the title of
    // every window behind for a title bar that never shows. Qt raises a window by looking every
    // other one up in its list, unless they stay on top, which all do alike here.
    QMdiSubWindow *window = m_mdi->addDocument(document, Qt::SubWindow | Qt::FramelessWindowHint |
                                                             Qt::WindowStaysOnTopHint);
    // Closing deletes the window and the document in it. The destroyed signal connected below
    // depends on this.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The frame's own Close item also claims Ctrl+W, which left the key to neither; it belongs
    // to the document's File, Close.
    for (QAction *action : window->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W));
        action->setShortcuts(keys);
    }
    // The re-layout after a close waits until the closed window has left the window list.
    connect(window, &QObject::destroyed, this, &TkMain::FixEditor, Qt::QueuedConnection);
    window->show();
    m_mdi->setActiveSubWindow(window);
    m_mdi->tabs()->add(window);
    return document;
}

void TkMain::Open1Click()
{
    FileRequest request;
    request.title = QCoreApplication::translate("MainWindow", "Open file");
    request.filters = kivet::documentFilters(m_runSettings.DocExtension);
    request.defaultExtension =
        QString::fromUtf8(kivet::documentExtension(m_runSettings.DocExtension).data());
    const auto chosen = m_dialogs->chooseFileToOpen(request);
    // The test comes before openDocument(), which would already have made a new window.
    if (chosen && !alreadyOpen(*chosen))
        openDocument(*chosen);
}

// Files named at the start take precedence; the last session is reopened only when there are none
// and the setting asks for it.
void TkMain::openAtStart(const std::vector<std::string> &paths)
{
    if (!paths.empty())
        openFiles(paths);
    else if (m_runSettings.restoreSession)
        reopenSession(*this, m_lastSession);
}

// The set of open files is built once and grown in the loop, where a call of alreadyOpen() for
// each path would build it anew. It also catches repeats within the list: for a.html given twice,
// the second one brings the notice. Missing files are collected and reported together at the end.
void TkMain::openFiles(const std::vector<std::string> &paths)
{
    std::vector<std::string> missing;
    {
        // These two hold for the inner block only, so tabs and painting are back before the box
        // about missing files appears.
        const TabsOutOfSight quietTabs(m_mdi->tabs());
        const PaintsHeldBack heldBack(this);
        kivet::FileSet known = openFileSet();
        for (const std::string &path : paths) {
            std::error_code error;
            // Only a definite no counts as missing. When the check itself fails, the path goes on
            // to openDocument(), whose loading then decides.
            if (!std::filesystem::exists(path, error) && !error) {
                missing.push_back(path);
                continue;
            }
            if (known.contains(path)) {
                tellAlreadyOpen();
                continue;
            }
            openDocument(path);
            known.insert(path);
            // Each new window posts its layouts and repaints; delivered now, they do not pile
            // up into a queue that every further post searches.
            QCoreApplication::sendPostedEvents();
        }
    }
    if (!missing.empty())
        m_dialogs->reportError(missingFilesMessage(missing));
}

kivet::FileSet TkMain::openFileSet() const
{
    kivet::FileSet files;
    for (const TkEdit *document : documents())
        files.insert(document->OpenedPath());
    return files;
}

void TkMain::tellAlreadyOpen()
{
    m_dialogs->inform(kivet::translate(
        "MainWindow", "Unable to process request.\r\nThis file is currently open."));
}

// Has a side effect: when the answer is true, the user has been told already, so the caller just
// stops.
bool TkMain::alreadyOpen(const std::string &path)
{
    if (!openFileSet().contains(path))
        return false;
    tellAlreadyOpen();
    return true;
}

// Returns nullptr when the file could not be loaded; a caller that goes on working with the
// document must test for it, as runImport() does.
TkEdit *TkMain::openDocument(const std::string &path, ImportMode mode)
{
    TkEdit *document = New1Click();
    if (!document->LoadDocument(path, mode))
        return nullptr;
    return document;
}

void TkMain::kImportTableClick()
{
    runImport(ImportMode::TabDelimited);
}

void TkMain::kimportRTFClick()
{
    runImport(ImportMode::RichText);
}

// An import opens the file as a document in the given mode and then converts the text inside that
// document. A cancelled choice or a failed load leaves before the conversion.
void TkMain::runImport(ImportMode mode)
{
    const bool rtf = mode == ImportMode::RichText;
    FileRequest request;
    request.title =
        rtf ? QCoreApplication::translate("MainWindow", "Convert Rich Text Format to html")
            : QCoreApplication::translate("MainWindow", "Convert tab delimited text to tables");
    request.filters =
        rtf ? kivet::fileFilter(KIVET_TEXT("FileFilters", "Rich Text Format (*.rtf)"), "*.rtf")
            : kivet::fileFilter(KIVET_TEXT("FileFilters", "Tab delimited text (*.txt)"), "*.txt");
    const auto chosen = m_dialogs->chooseFileToOpen(request);
    if (!chosen)
        return;
    TkEdit *document = openDocument(*chosen, mode);
    if (document && rtf)
        RTFtoHTML(*document);
    else if (document)
        TabsToTable(*document);
}

void TkMain::Browser1Click()
{
    FileRequest request;
    request.title = QCoreApplication::translate("MainWindow", "Select test browser");
    request.filters = kivet::fileFilter(KIVET_TEXT("FileFilters", "test browser"), "*");
    // A cancelled choice comes back empty and keeps the browser chosen before.
    if (const auto chosen = m_dialogs->chooseFileToOpen(request))
        m_runSettings.BrowserPath = *chosen;
}

void TkMain::FontsetupClick()
{
    if (const auto font = m_dialogs->chooseFont(m_runSettings.screenFont))
        m_runSettings.screenFont = *font;
}

void TkMain::kCustomTagsClick()
{
    m_setUpDialog->exec();
    // The same dialog object serves each call, so this title, set after the first run, appears
    // from the second opening on.
    m_setUpDialog->setWindowTitle(QCoreApplication::translate("MainWindow", "Edit tag list"));
}

void TkMain::kPrefsMenuClick()
{
    m_prefsDialog->exec();
}

void TkMain::Exit1Click()
{
    close();
}

// The main window's items are refreshed here; those of a document window catch up when its File
// menu opens.
void TkMain::rebuildHistory(const std::string &file)
{
    m_history.push(file);
    m_historyItems->refresh();
}

void TkMain::OpenHistory(const std::string &file)
{
    // A listed file may have been moved or deleted since, so it is checked before a window is made
    // for it.
    if (!kivet::fileExists(file)) {
        m_dialogs->inform(kivet::translate("MainWindow", "File not found."));
        return;
    }
    if (!alreadyOpen(file))
        openDocument(file);
}

void TkMain::mirrorHistory(QMenu *fileMenu, const std::array<QAction *, 8> &items,
                           QAction *separator)
{
    new HistoryItems(*this, fileMenu, items, separator);
}

// Describes the window to the placement rules in a snapshot and carries out their answer: check
// mark, stored position, then the bar itself. The rules may refuse, and then nothing but the check
// mark needs putting right.
void TkMain::runToolbarCommand(kivet::ToolbarCommand command)
{
    const QSize client = clientSize();
    const kivet::ToolbarSituation situation{!m_toolbar->isHidden(), imageBarVisible(),
                                            client.width(), client.height(),
                                            centralWidget()->height()};
    const auto placing = kivet::runToolbarCommand(command, situation);
    // A stored position without a menu item falls back to the check mark at Hide.
    if (!placing) {
        // The menu's group moved the check mark already; the placement did not happen.
        QAction *current = m_menus.placement(m_runSettings.ToolbarPosition.c_str());
        (current ? current : m_menus.ktbarHide)->setChecked(true);
        return;
    }
    // The item to check comes from the rules and need not be the one that was clicked.
    // setChecked() does not emit triggered, so this does not start the command again.
    m_menus.placement(std::string(kivet::toolbarCode(placing->checked)).c_str())->setChecked(true);
    // Stored before the test for a shown bar, so that hiding it is remembered as well.
    m_runSettings.ToolbarPosition = std::string(placing->position);
    if (!placing->shown) {
        m_toolbar->hide();
        return;
    }
    // The bar gets its new thickness before the grid measures it in its new cell.
    m_toolbar->apply(*placing->shown);
    auto *grid = static_cast<QGridLayout *>(centralWidget()->layout());
    // Frees the old cell; at the first placement there is none and the call does nothing. That
    // first time the bar is still a child of the main window, and addWidget() moves it into the
    // client area. Changing the parent hides a widget, which is why show() comes after the switch.
    grid->removeWidget(m_toolbar);
    switch (placing->shown->edge) {
    case kivet::ToolbarEdge::Top:
        grid->addWidget(m_toolbar, 0, 1);
        break;
    case kivet::ToolbarEdge::Bottom:
        grid->addWidget(m_toolbar, 2, 1);
        break;
    case kivet::ToolbarEdge::Left:
        grid->addWidget(m_toolbar, 1, 0);
        break;
    case kivet::ToolbarEdge::Right:
        grid->addWidget(m_toolbar, 1, 2);
        break;
    }
    m_toolbar->show();
    // The documents take the rest of the area now, not at the next layout pass: a bar that is
    // shown next is laid out for their width.
    grid->activate();
}

// Brings the bar back after the image panel has closed. A stored position that yields no command
// leaves things as they are.
void TkMain::reapplyToolbarPosition()
{
    if (const auto command = kivet::replacingToolbarCommand(m_runSettings.ToolbarPosition))
        runToolbarCommand(*command);
}

// Made at the first call and kept, so later calls share one printer object.
PagePrinter &TkMain::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<PagePrinter>();
    return *m_printer;
}

// Works as a switch, and also serves the panel's own close request, which comes while the panel is
// visible. Opening needs at least one document; with one active the request goes through that
// document, otherwise the panel opens directly.
void TkMain::kImageBarClick()
{
    if (imageBarVisible()) {
        m_imagePanel->closeBar();
        reapplyToolbarPosition();
        return;
    }
    if (documents().isEmpty())
        return;
    if (TkEdit *document = activeDocument())
        document->showBar(BarKind::Image);
    else
        openImageBar();
}

void TkMain::openImageBar()
{
    // Hidden directly and not through runToolbarCommand(), so the stored position survives and
    // reapplyToolbarPosition() can restore the bar.
    m_toolbar->hide();
    const QSize client = clientSize();
    m_imagePanel->open(client.width(), client.height());
}

void TkMain::furnish(TkEdit &document)
{
    furnishDocument(document, m_customTags);
}

// Unlike kImageBarClick(), this does not bring the tool bar back; a caller that wants it has to
// ask for it.
void TkMain::hideImageBar()
{
    m_imagePanel->hide();
}

// Asks whether the panel was hidden explicitly. isVisible() would also answer no while the main
// window itself is not on the screen.
bool TkMain::imageBarVisible() const
{
    return !m_imagePanel->isHidden();
}

void TkMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again when the window is hidden and shown later; the start-up work must run
    // once.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Runs the start-up steps that need the window's real size or may open boxes. The geometry comes
// first, since the tool bar is measured against it, and the questions about recovery come last,
// when the window is fully laid out. A missing dictionary brings a notice and does not stop the
// start.
void TkMain::FormShow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // The placement takes its sizes from the client area of the window's new size.
    layout()->activate();
    for (const kivet::ToolbarCommand command :
         kivet::startupToolbarCommands(m_runSettings.ToolbarPosition))
        runToolbarCommand(command);
    m_hints->setShown(m_runSettings.ShowHints);
    if (!kivet::fileExists(m_files.dictionary())) {
        m_dialogs->inform(kivet::translate("MainWindow",
                                           "The file english.dct is missing from the kivet "
                                           "directory.\r\n"
                                           "Backup kivet.ini, kcustom.txt  and dodeziz.txt.\r\n"
                                           "Then reinstall kivet."));
    }
    offerRecovery();
}

// Each copy is decided by its own question, one after another. While a box is open,
// saveForSessionEnd() can set m_ending; the answer then means nothing, so it is tested before
// anything is deleted.
void TkMain::offerRecovery()
{
    for (const std::string &path : kivet::orphanedRecoveryCopies(m_recovery->folder())) {
        const kivet::FoundRecoveryCopy found = kivet::readRecoveryCopy(path);
        const Answer answer = m_dialogs->confirm(recoveryQuestion(path, found), false);
        if (m_ending)
            return; // the question was cut short: the copy waits for the next start
        if (!found.copy) {
            // Nothing of it can be recovered: it goes only when the user lets it.
            if (answer == Answer::Yes)
                std::remove(path.c_str());
            continue;
        }
        // For a readable copy a refusal deletes it, so the same question does not return at the
        // next start. For an unreadable one above it is the other way round: yes deletes, no
        // keeps.
        if (answer != Answer::Yes) {
            std::remove(path.c_str());
            continue;
        }
        TkEdit *document = New1Click();
        document->recover(*found.copy);
        // The file is not removed here; the keeper takes it over together with the recovered
        // document.
        m_recovery->adopt(document, path);
    }
}

// Saves what can be saved without asking: first the recovery copies, which hold unsaved text, then
// the settings with the list of open documents. Failures are not reported, as a box could hold up
// the end of the session.
void TkMain::saveForSessionEnd(bool ending)
{
    m_recovery->writeDueCopies();
    m_closingSession = sessionOf(documents());
    writeSettingsFile(false);
    // Questions open at this moment return without an answer; nothing they do may drop a copy.
    if (ending) {
        // Set after the writing; offerRecovery() reads it when its open question returns.
        m_ending = true;
        m_recovery->keepEveryCopy();
    }
}

// Closes the documents one by one and gives up at the first that refuses. The session is noted
// before the loop, because afterwards there are no documents left to list. The window list is a
// copy, so closing does not disturb the iteration.
void TkMain::closeEvent(QCloseEvent *event)
{
    m_closingSession = sessionOf(documents());
    const QList<QMdiSubWindow *> windows = m_mdi->tabs()->windows();
    const auto modified = [](const QMdiSubWindow *window) {
        const auto *document = qobject_cast<const TkEdit *>(window->widget());
        return document && document->isModified();
    };
    // Searching backwards and taking base() gives the position just after the last modified
    // window. With windows A, B modified, C and D it is C: the tabs are hidden for A, shown for
    // B's question and let go at C. With none modified it is the first window; if the last is
    // modified it is the end, which the loop never reaches.
    const auto lastQuestion = std::find_if(windows.rbegin(), windows.rend(), modified).base();
    // The tabs stay out of sight while unmodified documents close; the question about a
    // modified one is asked with them in sight.
    std::optional<TabsOutOfSight> quietTabs;
    DocumentTabs *tabs = m_mdi->tabs();
    for (auto window = windows.begin(); window != windows.end(); ++window) {
        if (window == lastQuestion) {
            // No question follows and the windows left close without one: the tabs let them
            // go, so that none has a tab to remove and the tabs left to lay out again.
            quietTabs.reset();
            tabs->letGo();
        } else if (modified(*window)) {
            quietTabs.reset();
        } else if (!quietTabs) {
            quietTabs.emplace(tabs);
        }
        // One refusal keeps the program open. Windows closed before it stay closed, and the noted
        // session is dropped, so that a later write does not store it.
        if (!(*window)->close()) {
            m_closingSession.reset();
            event->ignore();
            return;
        }
    }
    event->accept();
    FormClose();
}

// The program ends also when the settings cannot be written: the documents are closed already.
void TkMain::FormClose()
{
    writeSettingsFile();
}

// Reads the file again and merges into it instead of writing it anew, so entries this run did not
// change can keep what the file holds now. Returns false when the file cannot be read or saved;
// report decides whether the user is told.
bool TkMain::writeSettingsFile(bool report)
{
    const std::string path = m_files.settingsFile();
    std::string reason = m_settingsUnreadable.value_or("");
    // A file that was unreadable at the start is not tried again, even if it could be read by now:
    // the settings of this run did not come from it.
    auto file = m_settingsUnreadable ? std::nullopt : kivet::SettingsFile::read(path, &reason);
    if (!file) {
        if (report)
            m_dialogs->reportError(kivet::fillIn(
                kivet::translate("MainWindow", "Unable to write to %1\r\n%2 It is left as it is."),
                {path, reason}));
        return false;
    }
    kivet::mergeSettings(*file, m_settingsAtStart, m_runSettings);
    m_history.mergeInto(*file);
    // Without a noted session, as after a cancelled close, no session is written.
    if (m_closingSession)
        kivet::writeSession(*file, *m_closingSession);
    if (!file->save(path)) {
        if (report)
            m_dialogs->reportError(
                kivet::fillIn(kivet::translate("MainWindow", "Unable to write to %1"), {path}));
        return false;
    }
    // Only a successful write moves the baseline. After a failure the old one stays, so the next
    // attempt still carries the same changes.
    m_settingsAtStart = m_runSettings;
    m_history.markWritten();
    return true;
}

void TkMain::dragEnterEvent(QDragEnterEvent *event)
{
    // The three drag handlers use the same test, so a drag is accepted only when its drop would
    // bring files.
    if (!droppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void TkMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void TkMain::dropEvent(QDropEvent *event)
{
    // The paths are taken out now because the drag's data does not last until the timer runs. The
    // list is then moved into the timer's function.
    std::vector<std::string> files = droppedFiles(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to end; the boxes of the opening must not hold it.
    QTimer::singleShot(0, this, [this, files = std::move(files)] { openFiles(files); });
}

// Runs after a document window has gone, so that the document now active can lay itself out again.
// After the last one there is none, and nothing happens.
void TkMain::FixEditor()
{
    if (TkEdit *document = activeDocument())
        document->SetMargins();
}

// Clearing the bar only takes the entries out; their menus live on with their owners and can be
// added again. A document's entries replace the main window's File menu and placeholders, while
// Toolbar and Go stand between the document's leading and trailing entries.
void TkMain::showMenusOf(TkEdit *document)
{
    QMenuBar *bar = menuBar();
    bar->clear();
    if (!document) {
        bar->addActions(m_menus.entries);
        return;
    }
    bar->addActions(document->menus().leadingEntries());
    bar->addAction(m_menus.kMenuToolbar->menuAction());
    bar->addAction(m_menus.Window1->menuAction());
    bar->addActions(document->menus().trailingEntries());
}

// Built anew at each opening, so captions, marks and order are current. QMenu::clear() deletes the
// actions the menu owns, which are the numbered items and the separator; those of a document are
// only taken out.
void TkMain::fillGoMenu()
{
    m_menus.Window1->clear();
    if (const TkEdit *active = activeDocument()) {
        m_menus.Window1->addActions(active->menus().goEntries());
        m_menus.Window1->addSeparator();
    }
    int number = 1;
    for (QMdiSubWindow *window : m_mdi->tabs()->windows()) {
        const auto *document = qobject_cast<TkEdit *>(window->widget());
        QString caption =
            (document ? document->caption() : window->windowTitle()).replace('&', "&&");
        // The mark the tab shows, for the user and for assistive technology reading the menu.
        if (document && document->isModified())
            caption += '*';
        // The caption goes in last, so a percent sign in a file name is not taken for a
        // placeholder. A modified a&b.html in second place reads "&2 a&&b.html*": the doubled sign
        // shows as one, and the single one makes 2 the key.
        QAction *action = m_menus.Window1->addAction(QString("&%1 %2").arg(number++).arg(caption));
        action->setCheckable(true);
        action->setChecked(window == m_mdi->activeSubWindow());
        connect(action, &QAction::triggered, this,
                [this, window] { m_mdi->setActiveSubWindow(window); });
    }
}
