// What a hostile file, a second kivet or the end of the session must not cost the user.
#include "app/ui/session_end.h"
#include "document/core/file_io.h"
#include "document/core/recovery_copy.h"
#include "document/ui/editor.h"
#include "document/ui/recovery_keeper.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using NothingLost = ProgramTest;

TEST_F(NothingLost, AFileTooLargeToHoldIsRefusedAndTheOtherDocumentsStay)
{
    TkEdit &kept = documentWith("<p>kept</p>");
    editorOf(kept).replaceRange(0, 0, "edited ");
    {
        std::ofstream out(path("huge.htm"));
    }
    // Sets the length without writing the content. The 64-bit type is needed because 4 << 30 does
    // not fit in an int.
    std::filesystem::resize_file(path("huge.htm"), std::uint64_t{4} << 30);

    EXPECT_EQ(main->openDocument(path("huge.htm")), nullptr);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Cannot open file " + path("huge.htm") +
                                       "\r\nThe file holds 4.0 GiB, more than the " +
                                       kivet::describeSize(kivet::largestDocumentSize()) +
                                       " that kivet can hold on this computer."});
    // The refused file leaves an untitled document behind, next to the one that was already open.
    ASSERT_EQ(main->documents().size(), 2);
    EXPECT_EQ(main->documents().back()->DocFileName(), "Untitled");
    EXPECT_EQ(kept.text(), "edited <p>kept</p>");
    EXPECT_TRUE(kept.isModified());
}

TEST_F(NothingLost, ASettingsFileTooLargeToReadIsNeverWrittenOver)
{
    // The comment characters alone make 17 MiB, above the limit of 16. The toolbar setting stands
    // in front of them, so a reader that took just the first part of the file would come up with
    // "L" instead of the empty position expected below.
    const std::string huge = "[Toolbar]\r\nToolbar=L\r\n" + std::string(17 << 20, ';');
    writeFile("kivet.ini", huge);
    start();
    EXPECT_EQ(main->runSettings().ToolbarPosition, "");
    // Changes a setting, so that the exit has something it would want to write.
    main->menus().placement("B")->trigger();
    ASSERT_TRUE(exitProgram());
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Unable to write to " + path("kivet.ini") +
                                       "\r\nThe file holds 17 MiB, more than the 16 MiB that "
                                       "kivet can hold on this computer. It is left as it is."});
    // Compared inside EXPECT_TRUE so that a failure does not print 17 MiB of text.
    EXPECT_TRUE(readFile("kivet.ini") == huge);
}

TEST_F(NothingLost, TwoInstancesInOneFolderKeepEachOthersChoices)
{
    writeFile("kivet.ini", "[Toolbar]\r\nToolbar=T\r\n[History]\r\n1=" + path("old.htm") + "\r\n");
    writeFile("mine.htm", "mine");
    start();
    ScriptedDialogs otherDialogs;
    // A second main window on the same folder stands in for another running kivet. It has its own
    // dialogs, so that messages of the two do not mix.
    auto other = std::make_unique<TkMain>(folder->path() + "/", &otherDialogs);
    other->show();
    settle();

    main->menus().placement("L")->trigger();
    TkEdit *doc = other->openDocument(path("mine.htm"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(other->close()); // pushes mine.htm and writes the file first
    other.reset();
    // This window exits last and began before mine.htm was listed. It has to add its toolbar
    // choice to what the file holds by now, or it would wipe out the other's entry.
    ASSERT_TRUE(exitProgram());

    start();
    // One result from each side: "L" from the first window, mine.htm from the second, and old.htm
    // moved down from slot 1 to 2.
    EXPECT_EQ(main->runSettings().ToolbarPosition, "L");
    EXPECT_EQ(main->history().entry(1), path("mine.htm"));
    EXPECT_EQ(main->history().entry(2), path("old.htm"));
}

namespace {

// Runs the event loop as the program does until something ends it; 1 when nothing did.
int runEventLoop()
{
    // The limit of 10 seconds keeps a signal that ends nothing from hanging the test. The exit
    // code 1 tells that case from a proper end, which gives 0.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

} // namespace

TEST_F(NothingLost, SigtermKeepsTheUnsavedDocumentsForTheNextStart)
{
    TkEdit &named = documentWith("<p>old</p>");
    editorOf(named).replaceRange(0, 0, "unsaved ");
    TkEdit &untitled = newDocument();
    editorOf(untitled).replaceRange(0, editorOf(untitled).length(), "new page");
    main->menus().placement("L")->trigger();
    {
        // The signal is handled only while this object lives, so both the raise and the event loop
        // have to stay inside the block.
        const SessionEnd sessionEnd(*main);
        // The signal handlers have one owner at a time.
        EXPECT_THROW(SessionEnd{*main}, std::logic_error);
        std::raise(SIGTERM);
        EXPECT_EQ(runEventLoop(), 0);
    }
    // The settings are written, but doc.htm keeps its old text: the edits go to the recovery
    // folder, one copy for each of the two documents.
    EXPECT_NE(readFile("kivet.ini").find("Toolbar=L"), std::string::npos);
    EXPECT_EQ(readFile("doc.htm"), "<p>old</p>");
    const std::string recovery = main->files().recoveryFolder();
    EXPECT_EQ(namesIn(recovery).size(), 2u);
    main.reset(); // the program is gone without closing its documents

    dialogs.answers = {Answer::Yes, Answer::Yes};
    start();
    std::vector<std::string> questions = dialogs.takeMessages();
    // Sorted because the order in which the copies are offered is not part of what is tested. The
    // path starts with "/", which sorts before the "U" of Untitled.
    std::sort(questions.begin(), questions.end());
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Recover the unsaved changes of " + path("doc.htm") + "?",
                                        "Recover the unsaved changes of Untitled?"}));
    ASSERT_EQ(main->documents().size(), 2);
    for (TkEdit *doc : main->documents()) {
        EXPECT_TRUE(doc->isModified());
        if (doc->DocFileName() == path("doc.htm")) {
            EXPECT_EQ(doc->text(), "unsaved <p>old</p>");
            EXPECT_EQ(doc->OpenedPath(), path("doc.htm"));
        } else {
            EXPECT_EQ(doc->DocFileName(), "Untitled");
            EXPECT_EQ(doc->text(), "new page");
        }
    }
    EXPECT_EQ(namesIn(recovery).size(), 2u); // this run's copies in place of the old ones

    // Closed on purpose without saving, they leave nothing behind.
    dialogs.answers.clear();
    // The answers must stand in the order the questions will come, document by document. doc.htm
    // takes one No; the untitled one takes a No and then a Yes.
    for (TkEdit *doc : main->documents()) {
        dialogs.answers.push_back(Answer::No); // save changes?
        if (doc->DocFileName() == "Untitled")
            dialogs.answers.push_back(Answer::Yes); // close without saving?
    }
    ASSERT_TRUE(exitProgram());
    EXPECT_TRUE(namesIn(recovery).empty());
}

TEST_F(NothingLost, ACopyFollowsTheEditsAndGoesWithTheSave)
{
    TkEdit &doc = documentWith("<p>text</p>");
    // Without a delay the copy is due at once, but it still needs the event loop, hence the
    // waiting below.
    main->recovery().setDelay(0);
    const std::string recovery = main->files().recoveryFolder();
    editorOf(doc).replaceRange(0, 0, "edited ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return namesIn(recovery).size() == 1; }));
    const std::string copy = recovery + namesIn(recovery).front();
    // The copy also records the file as it was when loaded: its stamp and the digest of the
    // unedited text, not of the text being kept.
    const kivet::DiskVersion loaded{kivet::fileStamp(path("doc.htm")),
                                    kivet::contentDigest("<p>text</p>")};
    EXPECT_EQ(kivet::parseRecoveryCopy(kivet::readFileBytes(copy).value_or("")),
              (kivet::RecoveryCopy{path("doc.htm"), "edited <p>text</p>", {}, loaded}));

    doc.Save1Click();
    // Checked without waiting: the save itself has to remove the copy before it returns.
    EXPECT_TRUE(namesIn(recovery).empty());

    // An edit after a save starts a new copy. Answering No on closing removes that one as well,
    // and the file keeps the text of the last save, without "again ".
    editorOf(doc).replaceRange(0, 0, "again ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return namesIn(recovery).size() == 1; }));
    dialogs.answers = {Answer::No};
    doc.Close1Click();
    settle();
    EXPECT_TRUE(namesIn(recovery).empty());
    EXPECT_EQ(readFile("doc.htm"), "edited <p>text</p>");
}

// The real program, told to end while its first message box waits for an answer.
TEST_F(NothingLost, TheProgramEndsCleanlyOnSigtermAndWritesItsSettings)
{
    const std::string program = path("kivet");
    // The program runs from a copy in the test's folder, where the files it creates are then
    // looked for.
    std::filesystem::copy_file(KIVET_PROGRAM, program);
    std::filesystem::remove(path("english.dct")); // so that it shows a modal box at start
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start();
    ASSERT_TRUE(process.waitForStarted());
    // The appearance of kcustom.txt shows that the start has come far enough. The short wait after
    // it gives the message box time to open, so that the signal arrives while the box is waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kivet::fileExists(path("kcustom.txt")); }, 10000));
    QTest::qWait(300);
    kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    // A process killed by the signal itself would be reported as crashed, so a normal exit with
    // code 0 means that the program handled it.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_NE(readFile("kivet.ini").find("[kivet]"), std::string::npos);
}
