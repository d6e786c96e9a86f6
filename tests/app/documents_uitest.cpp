// Opening, saving and closing documents through the main window, as a user does it.

#include "app/ui/main_toolbar.h"
#include "document/ui/editor.h"
#include "support/control_state.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Every byte value, every kind of line end, a NUL and tabs.
std::string awkwardBytes()
{
    // The line ends here are CR LF, a lone CR, a lone LF and CR CR LF, so code that normalises any
    // of them changes the text.
    std::string bytes = "<p>\ta\r\nb\rc\nd\r\r\n";
    // The NUL is appended as a character because a string built from a literal would stop at it.
    // The loop then starts at 1.
    bytes += '\0';
    // The counter is an int, since a char could not reach 256 and the loop would not end.
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    // A hex escape takes in every hex digit that follows, so each one here is followed by a "q" or
    // a space. The bytes 0x93, 0x94 and 0x80 are printable in Windows-1252 but invalid alone in
    // UTF-8.
    return bytes + "\r\n\x93quoted\x94 \x80 end";
}

// The captions keep their "&" mnemonics, as QAction::text() returns them, and come in menu bar
// order.
QStringList menuBarCaptions(TkMain &main)
{
    QStringList captions;
    for (QAction *action : main.menuBar()->actions())
        captions << action->text();
    return captions;
}

} // namespace

class Documents : public ProgramTest
{
};

TEST_F(Documents, OpenThenSaveKeepsEveryByte)
{
    writeFile("awkward.htm", awkwardBytes());
    start();
    TkEdit *doc = open("awkward.htm");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->caption().toStdString(), path("awkward.htm"));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->SelStart(), 0);
    // The text is compared before the save as well, so a load that changes bytes can be told from
    // a save that does.
    EXPECT_EQ(doc->text(), awkwardBytes());
    doc->Save1Click();
    EXPECT_EQ(readFile("awkward.htm"), awkwardBytes());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Documents, OpenDialogFollowsTheDefaultExtension)
{
    start();
    // An empty optional answers the file dialog as a cancel. It has to be queued before the click,
    // which asks while it runs.
    dialogs.files.push_back(std::nullopt);
    main->Open1Click();
    main->runSettings().DocExtension = false;
    dialogs.files.push_back(std::nullopt);
    main->Open1Click();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Open file");
    // rfind with position 0 can only match at the very start, so this is a "starts with" test and
    // leaves the rest of the filter list open.
    EXPECT_EQ(dialogs.fileRequests[0].filters.rfind("htm document|*.htm|html", 0), 0u);
    EXPECT_EQ(dialogs.fileRequests[0].defaultExtension, "htm");
    EXPECT_EQ(dialogs.fileRequests[1].filters.rfind("html document|*.html|htm", 0), 0u);
    EXPECT_EQ(dialogs.fileRequests[1].defaultExtension, "html");
    EXPECT_TRUE(main->documents().isEmpty());
}

TEST_F(Documents, AFileIsOpenedOnceByItsExactPath)
{
    writeFile("page.htm", "x");
    writeFile("Page.htm", "y");
    start();
    main->New1Click(); // a new document never counts as open
    open("page.htm");
    open("page.htm");
    // takeMessages() also empties the record, so the last check of this test sees only what
    // opening "Page.htm" brought up.
    EXPECT_EQ(
        dialogs.takeMessages(),
        std::vector<std::string>{"Unable to process request.\r\nThis file is currently open."});
    open("Page.htm"); // another letter case is another file
    // The three are the new document, "page.htm" and "Page.htm"; the refused second opening added
    // none.
    EXPECT_EQ(main->documents().size(), 3);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Two windows on one file would save over each other, whatever name each was opened by.
TEST_F(Documents, AFileOpenedAgainByAnotherNameIsRefused)
{
    writeFile("page.htm", "x");
    start();
    std::filesystem::create_directory(path("sub"));
    std::filesystem::create_symlink(path("page.htm"), path("link.htm"));
    // A hard link is a full name of its own, so resolving paths does not lead from it to page.htm.
    // Only the identity of the file itself shows that the two are one.
    std::filesystem::create_hard_link(path("page.htm"), path("second.htm"));
    open("page.htm");
    for (const char *name : {"link.htm", "./page.htm", "sub/../page.htm", "second.htm"}) {
        open(name);
        EXPECT_EQ(
            dialogs.takeMessages(),
            std::vector<std::string>{"Unable to process request.\r\nThis file is currently open."})
            << name;
    }
    // The history opens files by its own entry point, which has to refuse a second window too;
    // this path combines a ".." step with the symbolic link.
    main->OpenHistory(path("sub/../link.htm"));
    EXPECT_EQ(dialogs.takeMessages().size(), 1u);
    EXPECT_EQ(main->documents().size(), 1);
}

TEST_F(Documents, AnImportStaysUntitledAndItsSourceCountsAsOpen)
{
    writeFile("table.txt", "a\tb\r\n");
    start();
    dialogs.files.push_back(path("table.txt"));
    main->kImportTableClick();
    settle();
    TkEdit *doc = main->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->caption(), "Untitled");
    EXPECT_EQ(doc->DocFileName(), "Untitled");
    // The two names serve different ends: DocFileName() stays "Untitled" so that Save asks for a
    // name, while OpenedPath() holds the source so that opening it again is refused.
    EXPECT_EQ(doc->OpenedPath(), path("table.txt"));
    EXPECT_EQ(dialogs.fileRequests.back().title, "Convert tab delimited text to tables");

    open("table.txt");
    EXPECT_EQ(dialogs.takeMessages().size(), 1u);
    EXPECT_EQ(main->documents().size(), 1);

    dialogs.files.push_back(std::nullopt);
    doc->Save1Click(); // runs Save as with "Untitled" preset; the source is never written
    EXPECT_EQ(dialogs.fileRequests.back().fileName, "Untitled");
    EXPECT_EQ(readFile("table.txt"), "a\tb\r\n");
}

TEST_F(Documents, AnUnreadableFileLeavesANewDocument)
{
    start();
    // Null here means that the file was not read, not that no window came up: a new document from
    // the template is left behind.
    TkEdit *doc = main->openDocument(path("missing.htm"));
    EXPECT_EQ(doc, nullptr);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Cannot open file " + path("missing.htm") +
                                       "\r\nNo such file or directory"});
    // This has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(main->documents().size(), 1);
    TkEdit *fresh = main->documents().front();
    EXPECT_EQ(fresh->DocFileName(), "Untitled");
    EXPECT_EQ(fresh->OpenedPath(), "");
    EXPECT_EQ(fresh->text(), kivet::kNewDocumentTemplate);
}

TEST_F(Documents, SaveAsNamesTheWindowAndWritesTheFile)
{
    TkEdit &doc = newDocument();
    // With this setting off, the html filter and extension come first in the dialog; it is set
    // before the request is made.
    main->runSettings().DocExtension = false;
    dialogs.files.push_back(path("new.html"));
    doc.Saveas1Click();
    const FileRequest &request = dialogs.fileRequests.back();
    EXPECT_EQ(request.filters.rfind("html document|*.html|htm", 0), 0u);
    EXPECT_EQ(request.defaultExtension, "html");
    EXPECT_EQ(request.fileName, "Untitled");
    EXPECT_EQ(readFile("new.html"), kivet::kNewDocumentTemplate);
    EXPECT_EQ(doc.caption().toStdString(), path("new.html"));
    EXPECT_EQ(doc.OpenedPath(), path("new.html"));
    EXPECT_FALSE(doc.isModified());
}

TEST_F(Documents, AFailedSaveReportsAndKeepsTheDocumentModified)
{
    writeFile("page.htm", "old");
    start();
    TkEdit *doc = open("page.htm");
    doc->ReplaceSelection("new ");
    // The folder "gone" does not exist, so the file cannot be created there.
    dialogs.files.push_back(path("gone/page.htm"));
    doc->Saveas1Click();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Cannot create file " + path("gone/page.htm") +
                                       "\r\nNo such file or directory"});
    EXPECT_TRUE(doc->isModified());
    // The document already carries the new name although the save failed, while OpenedPath() still
    // names the file that was read. After a save that succeeds both name the new file, as the test
    // above shows.
    EXPECT_EQ(doc->DocFileName(), path("gone/page.htm"));
    EXPECT_EQ(doc->OpenedPath(), path("page.htm"));
    EXPECT_EQ(readFile("page.htm"), "old");
}

TEST_F(Documents, AReadOnlyFileIsNotReplacedBySave)
{
    writeFile("locked.htm", "old");
    // Only the file loses its write permission, not its folder. A save that put a new file in its
    // place would therefore succeed unless it respected the file's own mode.
    chmod(path("locked.htm").c_str(), 0444);
    start();
    TkEdit *doc = open("locked.htm");
    doc->ReplaceSelection("new ");
    doc->Save1Click();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Cannot create file " + path("locked.htm") +
                                       "\r\nPermission denied"});
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(readFile("locked.htm"), "old");
}

TEST_F(Documents, SaveWritesThroughALinkAndKeepsPermissions)
{
    writeFile("target.htm", "old");
    // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a save
    // that dropped the old permissions would show.
    chmod(path("target.htm").c_str(), 0640);
    std::filesystem::create_symlink(path("target.htm"), path("link.htm"));
    start();
    TkEdit *doc = open("link.htm");
    doc->ReplaceSelection("new ");
    doc->Save1Click();
    // A save that renamed a new file over the opened path would replace the link itself and leave
    // target.htm with the old text.
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.htm")));
    EXPECT_EQ(readFile("target.htm"), "new old");
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat st
    {
    };
    stat(path("target.htm").c_str(), &st);
    // st_mode also holds the file type, so the mask keeps only the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(Documents, FileShortcutsReachTheActiveDocument)
{
    TkEdit &doc = newDocument();
    // Qt delivers shortcuts by active window and focus, so both are set before the first key is
    // sent.
    main->activateWindow();
    editorOf(doc).setFocus();
    // One cancel for each dialog: the first answers Save as, the second Open.
    dialogs.files = {std::nullopt, std::nullopt};
    QTest::keyClick(&editorOf(doc), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&editorOf(doc), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Save as");
    EXPECT_EQ(dialogs.fileRequests[1].title, "Open file");

    QTest::keyClick(&editorOf(doc), Qt::Key_N, Qt::ControlModifier);
    settle();
    ASSERT_EQ(main->documents().size(), 2);
    TkEdit *second = main->activeDocument();
    // The second document is new and unchanged, so it closes without a question and leaves only
    // the first.
    QTest::keyClick(&editorOf(*second), Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(main->documents(), QList<TkEdit *>{&doc});
}

TEST_F(Documents, ClosingAnUnchangedNewDocumentAsksNothing)
{
    TkEdit &doc = newDocument();
    doc.Close1Click();
    settle();
    EXPECT_TRUE(main->documents().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
    // A closed document goes to the top of the history even if it never had a file. This list
    // counts from 0, while entry() in the exit test below counts from 1.
    EXPECT_EQ(main->history().menu().entries[0], "Untitled");
}

TEST_F(Documents, ClosingAModifiedNewDocumentAsksTwice)
{
    TkEdit &doc = newDocument();
    doc.ReplaceSelection("x");
    // The first No declines the save, the second declines to close without one, so the window
    // stays.
    dialogs.answers = {Answer::No, Answer::No};
    doc.Close1Click();
    settle();
    EXPECT_EQ(dialogs.takeMessages(),
              (std::vector<std::string>{"Save changes to \"Untitled\" before closing?",
                                        "\"Untitled\" file has not been saved.\r\n"
                                        "Do you want to close it without saving it?"}));
    EXPECT_EQ(main->documents().size(), 1);
    // The history already names the document although its window is still open. A Cancel at the
    // first question, as in the next test, leaves the history alone.
    EXPECT_EQ(main->history().menu().entries[0], "Untitled");

    dialogs.answers = {Answer::No, Answer::Yes};
    doc.Close1Click();
    settle();
    EXPECT_TRUE(main->documents().isEmpty());
}

TEST_F(Documents, ClosingAModifiedNamedDocument)
{
    writeFile("page.htm", "old");
    start();
    TkEdit *doc = open("page.htm");
    doc->ReplaceSelection("new ");

    dialogs.answers = {Answer::Cancel};
    // const auto takes a copy, so a later change of the history cannot change what it is compared
    // with.
    const auto historyBefore = main->history().menu().entries;
    doc->Close1Click();
    settle();
    EXPECT_EQ(main->documents().size(), 1);
    EXPECT_EQ(main->history().menu().entries, historyBefore);

    // One No is enough here: the second question is put only for a document that has no file yet.
    dialogs.answers = {Answer::No};
    doc->Close1Click();
    settle();
    EXPECT_TRUE(main->documents().isEmpty());
    // Nothing has taken the messages in this test, so both are still there: one question for each
    // attempt to close.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(main->history().menu().entries[0], path("page.htm"));
    EXPECT_EQ(readFile("page.htm"), "old");
}

TEST_F(Documents, ASaveThatFailsInsideTheCloseQueryKeepsTheWindow)
{
    writeFile("page.htm", "old");
    start();
    TkEdit *doc = open("page.htm");
    doc->ReplaceSelection("new ");
    std::filesystem::remove(path("page.htm"));
    std::filesystem::create_directory(path("page.htm")); // the save cannot replace a folder
    dialogs.answers = {Answer::Yes};
    // The Yes starts a save within the close query. Its failure has to stop the close, or the
    // change would be lost with the window.
    doc->Close1Click();
    settle();
    EXPECT_EQ(main->documents().size(), 1);
    EXPECT_TRUE(doc->isModified());
    // The question comes first in the record and the error after it, hence back().
    EXPECT_EQ(dialogs.takeMessages().back(),
              "Cannot create file " + path("page.htm") + "\r\nIs a directory");
}

TEST_F(Documents, ExitAsksEveryWindowAndStopsAtARefusal)
{
    start();
    TkEdit *first = main->New1Click();
    TkEdit *second = main->New1Click();
    first->ReplaceSelection("a");
    second->ReplaceSelection("b");
    // A single answer is queued for two modified documents: the Cancel ends the exit before the
    // second is asked.
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(exitProgram());
    EXPECT_EQ(main->documents().size(), 2);
    // Each untitled document takes two answers, No to saving and Yes to closing without it, so
    // four serve the two windows.
    dialogs.answers = {Answer::No, Answer::Yes, Answer::No, Answer::Yes};
    EXPECT_TRUE(exitProgram());
}

TEST_F(Documents, ExitAsksWithTheTabsInSightAndACancelLeavesThemThere)
{
    start();
    main->New1Click();
    TkEdit *second = main->New1Click();
    TkEdit *third = main->New1Click();
    second->ReplaceSelection("b");
    settle();
    const auto *tabs = main->mdiArea()->findChild<QTabBar *>();
    ASSERT_TRUE(tabs->isVisible());
    std::vector<bool> tabsInSight;
    // The callback runs while the question is up, which is the only time that tabs hidden during
    // the exit could be noticed; the checks afterwards would miss it.
    dialogs.onQuestion = [&](const std::string &) {
        tabsInSight.push_back(tabs->isVisible());
    };
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(exitProgram());
    EXPECT_EQ(tabsInSight, std::vector<bool>{true});
    EXPECT_TRUE(tabs->isVisible());
    // The first document was unchanged and closed before the question came up. The Cancel does not
    // bring it back, and the third is still open behind the second.
    EXPECT_EQ(main->documents(), (QList<TkEdit *>{second, third}));
    EXPECT_EQ(tabs->count(), 2);
}

TEST_F(Documents, AfterItsLastQuestionExitClosesEveryOtherWindowInItsTurn)
{
    std::vector<std::string> paths;
    for (const char *name : {"a.htm", "b.htm", "c.htm", "d.htm"}) {
        writeFile(name, name);
        paths.push_back(path(name));
    }
    start().openFiles(paths);
    settle();
    // Only the second of four documents is modified, so one question comes up. The two after it
    // still have to go through their own close query, or they would be missing from the history.
    main->documents().at(1)->ReplaceSelection("x");
    dialogs.answers = {Answer::No};
    ASSERT_TRUE(main->close());
    EXPECT_TRUE(main->documents().isEmpty());
    // Each close query pushed its file: the window asked last stands at entry 1.
    for (int entry = 1; entry <= 4; ++entry)
        EXPECT_EQ(main->history().entry(entry), paths.at(4 - entry)) << entry;
    EXPECT_EQ(readFile("b.htm"), "b.htm");
}

TEST_F(Documents, MenusOfTheActiveDocumentReplaceTheMainWindowsOwn)
{
    start();
    EXPECT_EQ(menuBarCaptions(*main),
              (QStringList{"&File", "&Edit", "Ty&pe", "Co&lor", "C&har", "&Code", "&Image",
                           "T&able", "Fra&mes", "Sc&ript", "Tool&bar", "&Go", "&Test"}));
    TkEdit &doc = newDocument();
    const QStringList withDocument = menuBarCaptions(*main);
    EXPECT_EQ(withDocument, (QStringList{"&File", "&Edit", "Ty&pe", "Co&lor", "C&har", "&Code",
                                         "&Image", "T&able", "Fra&mes", "Sc&ript", "&Options",
                                         "Tool&bar", "&Go", "&Test"}));
    // The captions are the same with and without a document, so the action itself is compared: the
    // bar has to hold the document's File menu, not the main window's.
    EXPECT_EQ(main->menuBar()->actions().first(), doc.menus().file->menuAction());
    doc.Close1Click();
    settle();
    EXPECT_EQ(menuBarCaptions(*main).size(), 13);
}

TEST_F(Documents, ToolbarButtonsReachTheActiveDocument)
{
    start();
    main->toolbar()->button("ktbarCut")->click(); // no document: nothing happens
    TkEdit &doc = newDocument();
    doc.setSelStart(0);
    doc.setSelLength(6);
    main->toolbar()->button("ktbarCut")->click();
    // The six characters cut are the first line without its line end, so the text now begins with
    // that line end, two characters, and the six of "<head>".
    EXPECT_EQ(doc.text().substr(0, 8), "\r\n<head>");
}

TEST_F(Documents, ScreenFontReachesADocumentWhenItIsActivated)
{
    TkEdit &first = newDocument();
    kivet::ScreenFont font;
    font.name = "DejaVu Sans";
    font.size = 20;
    dialogs.fonts.push_back(font);
    // The chosen font goes into the run settings at once, but the open document keeps its size 8.
    // The next new document starts with 20, and the first takes it over only when it is activated
    // again.
    main->FontsetupClick();
    EXPECT_EQ(main->runSettings().screenFont.size, 20);
    auto size = [](TkEdit &doc) {
        // The size is read from Scintilla's default style, which is what the editor really uses,
        // not from the settings.
        return controlState(*doc.editor(), QsciScintillaBase::SCI_STYLEGETSIZE,
                            QsciScintillaBase::STYLE_DEFAULT);
    };
    EXPECT_EQ(size(first), 8);
    TkEdit &second = newDocument();
    EXPECT_EQ(size(second), 20);
    // With two windows, the previous one of the second is the first.
    main->mdiArea()->activatePreviousSubWindow();
    settle();
    EXPECT_EQ(size(first), 20);
}

TEST_F(Documents, TheMainWindowCanBeDestroyedWithDocumentsOpen)
{
    newDocument();
    newDocument();
    // Destroying the window directly does not go through close(), so no close query is expected to
    // ask anything. Afterwards main is null and must not be used.
    main.reset();
    settle();
    EXPECT_TRUE(dialogs.shown.empty());
}
