/*
 * Runs the main window inside a test, with a temporary folder as its program folder and scripted
 * dialogs in place of real ones. start creates the window, newDocument and documentWith call it
 * when needed, and the other helpers that use main expect it to exist already. Most actions end in
 * settle, so that queued events and deletions are done before a test looks at the result.
 */
#include "support/program_fixture.h"

#include "document/core/file_io.h"
#include "document/ui/editor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

void ProgramTest::SetUp()
{
    folder = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder->isValid());
    // Written before start, so the file is already in the folder when the window is created.
    writeFile("english.dct", "1\nword\n");
}

void ProgramTest::TearDown()
{
    if (main) {
        // Whatever a test left open closes without questions.
        for (TkEdit *document : main->documents())
            document->editor()->setModified(false);
        main->close();
        main.reset();
    }
    settle();
}

TkMain &ProgramTest::start()
{
    main = std::make_unique<TkMain>(folder->path() + "/", &dialogs);
    // Set before a test can open a page, since the choice is about new pages.
    if (classicPages)
        main->runSettings().newPages = kivet::NewPageKind::Classic;
    main->resize(900, 700);
    main->show();
    settle();
    return *main;
}

bool ProgramTest::exitProgram()
{
    // Closing can be refused. The window is then kept, so the test can go on with it and TearDown
    // can close it.
    const bool closed = main->close();
    settle();
    if (closed)
        main.reset();
    settle();
    return closed;
}

std::string ProgramTest::path(const std::string &name) const
{
    return folder->path().toStdString() + "/" + name;
}

void ProgramTest::writeFile(const std::string &name, const std::string &bytes) const
{
    // A failed ASSERT leaves only this helper; the calling test runs on, though it is marked as
    // failed.
    ASSERT_TRUE(kivet::writeFileAtomically(path(name), bytes));
}

std::string ProgramTest::readFile(const std::string &name) const
{
    // The marker tells a missing file from an empty one, which gives "".
    return kivet::readFileBytes(path(name)).value_or("<missing>");
}

void ProgramTest::setClientSize(int width, int height)
{
    // The menu bar takes its height from the window, so a client height of 600 under a 25-pixel
    // bar needs a window of 625.
    main->resize(width, height + main->menuBar()->height());
    settle();
    ASSERT_EQ(main->clientSize(), QSize(width, height));
}

kivet::Rect ProgramTest::rectOf(const QWidget *widget)
{
    const QRect g = widget->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

TkEdit &ProgramTest::newDocument()
{
    if (!main)
        start();
    TkEdit *document = main->New1Click();
    settle();
    return *document;
}

TkEdit *ProgramTest::open(const std::string &name)
{
    // The answer must be queued before the click, which asks the dialogs for a file.
    dialogs.files.push_back(path(name));
    main->Open1Click();
    settle();
    return main->activeDocument();
}

TkEdit &ProgramTest::documentWith(const std::string &bytes)
{
    // The name is the same on each call, so a second call in one test overwrites the first file.
    writeFile("doc.htm", bytes);
    if (!main)
        start();
    TkEdit *document = main->openDocument(path("doc.htm"));
    settle();
    return *document;
}

KEditor &ProgramTest::editorOf(TkEdit &document) const
{
    return *document.editor();
}

KEditor &ProgramTest::focusedEditor(TkEdit &document)
{
    main->activateWindow();
    // Keyboard focus only takes effect in the active window, so activation is waited for before
    // setFocus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    KEditor &editor = editorOf(document);
    editor.setFocus();
    return editor;
}

void ProgramTest::activateAgain(TkEdit &document)
{
    QMdiArea *area = main->mdiArea();
    // Activating the window that is already active would change nothing, so the active one is
    // cleared first.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(document.parentWidget()));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
}

QStringList ProgramTest::goMenuWindows() const
{
    QMenu *go = main->menus().Window1;
    // Sent by hand, as if the user were opening the menu, so that its entries are brought up to
    // date without showing it.
    emit go->aboutToShow();
    QStringList items;
    for (const QAction *action : go->actions()) {
        // Entries with an object name and separators are left out; what remains is the unnamed
        // entries' text, in menu order.
        if (action->objectName().isEmpty() && !action->isSeparator())
            items << action->text();
    }
    return items;
}

void ProgramTest::settle()
{
    // Handling one event can post another or request a deletion, so one round may not be enough.
    // Deferred deletions are sent explicitly, because processEvents does not reliably carry them
    // out outside a running event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::vector<std::string> ProgramTest::namesIn(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The order of the names is unspecified.
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename());
    return names;
}
