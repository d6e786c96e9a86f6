// Recovery copies after a kill: what the next start offers, and what it must never cost.
#include "document/core/file_io.h"
#include "document/core/recovery_copy.h"
#include "document/ui/editor.h"
#include "document/ui/recovery_keeper.h"
#include "support/program_fixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

using Recovery = ProgramTest;

// Open, type, killed; another program may rewrite the file before the next start.
TEST_F(Recovery, ARecoveredDocumentIsNeverSavedOverAnotherProgramsVersionUnasked)
{
    // One round of open, type, kill, recover and save. The flags choose what happens to the file
    // and the copy between the two runs, and which messages must follow.
    struct Case
    {
        const char *name;
        bool rewritten;      // by another program while kivet was gone
        bool olderCopy;      // left by a kivet that kept no version
        bool toldAtRecovery; // the change is told when the document comes back
        bool askedAtSave;
    };
    // The older copy holds nothing to compare the file with. Nothing is told when it comes back,
    // but the save asks even though the file is untouched.
    const Case cases[] = {
        {"untouched", false, false, false, false},
        {"rewritten", true, false, true, true},
        {"older copy, untouched", false, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkEdit &doc = documentWith("<p>old</p>");
        // Without a delay the copy is due at once. It still needs the event loop, which the wait
        // below runs until the copy is in the folder.
        main->recovery().setDelay(0);
        const std::string recovery = main->files().recoveryFolder();
        editorOf(doc).replaceRange(0, 0, "mine ");
        ASSERT_TRUE(QTest::qWaitFor([&] { return namesIn(recovery).size() == 1; }));
        main.reset(); // killed: nothing closes
        // The name has to be taken now, since the next start works on this folder.
        const std::string copy = recovery + namesIn(recovery).front();
        // writeFile takes names below the test's folder, so the leading path("") is cut off the
        // full path. The copy is overwritten under its own name with a header that goes from the
        // length and name of the document straight to the text.
        if (c.olderCopy)
            writeFile(copy.substr(path("").size()), "kivet recovery copy 2\nwindows-1252\n" +
                                                        std::to_string(path("doc.htm").size()) +
                                                        "\n" + path("doc.htm") +
                                                        "\nmine <p>old</p>");
        if (c.rewritten)
            writeFile("doc.htm", "<p>theirs</p>");

        // A single Yes is queued, for the question whether to recover. In the rewritten case a
        // second message follows it.
        dialogs.answers = {Answer::Yes};
        start();
        settle();
        std::vector<std::string> told{"Recover the unsaved changes of " + path("doc.htm") + "?"};
        if (c.toldAtRecovery)
            told.push_back("The file " + path("doc.htm") +
                           " was changed by another program.\r\nYour changes here are kept; Save "
                           "asks before it writes over that program's version.");
        EXPECT_EQ(dialogs.takeMessages(), told);
        // An assertion rather than an expectation, since front() on an empty list would be
        // undefined.
        ASSERT_EQ(main->documents().size(), 1);
        TkEdit &recovered = *main->documents().front();
        EXPECT_EQ(recovered.text(), "mine <p>old</p>");

        // Read before any save: the other program's text in the rewritten case, the old text in
        // the others. A refused save must leave exactly this.
        const std::string onDisk = readFile("doc.htm");
        const std::string question = "The file " + path("doc.htm") +
                                     " was changed by another program since it was opened or "
                                     "saved here.\r\nSave over it and lose that program's changes?";
        if (c.askedAtSave) {
            // No comes first. The file keeps its bytes and the document stays modified, so the
            // same save can be tried again with Yes.
            dialogs.answers = {Answer::No};
            recovered.Save1Click();
            EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{question});
            EXPECT_EQ(readFile("doc.htm"), onDisk);
            EXPECT_TRUE(recovered.isModified());
            dialogs.answers = {Answer::Yes};
        }
        recovered.Save1Click();
        // In the asked case the Yes queued above answers the repeated question. Otherwise the
        // first save goes through without a message.
        EXPECT_EQ(dialogs.takeMessages().size(), c.askedAtSave ? 1u : 0u);
        EXPECT_EQ(readFile("doc.htm"), "mine <p>old</p>");
        // Saved, the document holds its file's version: the next save asks nothing.
        editorOf(recovered).replaceRange(0, 0, "more ");
        // The text has changed again, so this save has something to write. A question here would
        // mean that the save before had not taken over the new state of the file.
        recovered.Save1Click();
        EXPECT_TRUE(dialogs.takeMessages().empty());
        ASSERT_TRUE(exitProgram());
        // An orderly exit leaves no copy behind, unlike the reset above, and the next case starts
        // with an empty folder.
        EXPECT_TRUE(namesIn(recovery).empty());
    }
}

TEST_F(Recovery, ADamagedCopyIsOfferedAsFarAsItReadsOrToldWithItsPlace)
{
    // This run serves to learn the recovery folder. It has to end before a copy is planted there
    // for the next start to find.
    start();
    const std::string recovery = main->files().recoveryFolder();
    ASSERT_TRUE(exitProgram());
    // The planted copies carry the identity of the test process in their names, with the numbers 1
    // and 2 to tell them apart.
    const kivet::ProcessIdentity &self = kivet::thisProcess();
    const std::string whole =
        kivet::formatRecoveryCopy({path("page.htm"), "<p>first half, second half</p>", {}, {}});
    const std::string cut = recovery + kivet::recoveryCopyName(self, 1);
    // Does nothing if the folder is still there after the exit.
    std::filesystem::create_directories(recovery);
    // The text comes last in a copy, so cutting the end shortens the text and leaves the header
    // whole. Its 30 bytes less 17 leave 13, which is "<p>first half".
    writeFile(cut.substr(path("").size()), whole.substr(0, whole.size() - 17));

    dialogs.answers = {Answer::Yes};
    start();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The recovery copy " + cut + " of " + path("page.htm") +
                                       " is damaged: the last 17 bytes of its text are "
                                       "missing.\r\nRecover the part that could be read?"});
    ASSERT_EQ(main->documents().size(), 1);
    TkEdit &recovered = *main->documents().front();
    EXPECT_EQ(recovered.text(), "<p>first half");
    // The name comes from the intact header, so the document still belongs to its page although
    // part of the text is lost.
    EXPECT_EQ(recovered.DocFileName(), path("page.htm"));
    EXPECT_TRUE(recovered.isModified());
    // The recovered document is unsaved, so it has a copy again, but under a new name. The damaged
    // one is gone, since its readable part lives on in the new copy.
    ASSERT_EQ(namesIn(recovery).size(), 1u);
    EXPECT_NE(recovery + namesIn(recovery).front(), cut) << "this run's copy took its place";
    // Marked unmodified so that the exit has no unsaved change to deal with.
    recovered.editor()->setModified(false);
    ASSERT_TRUE(exitProgram());

    // Cut short before its text, nothing can be recovered: it goes only when the user lets it.
    const std::string broken = recovery + kivet::recoveryCopyName(self, 2);
    writeFile(broken.substr(path("").size()), whole.substr(0, 40));
    const std::string question = "The recovery copy " + broken +
                                 " is damaged: nothing of it can be recovered.\r\nRemove it?";
    // With No the file stays and the next start asks the same question again. With Yes it is
    // removed.
    dialogs.answers = {Answer::No};
    start();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{question});
    EXPECT_TRUE(main->documents().empty());
    ASSERT_TRUE(exitProgram());
    EXPECT_TRUE(kivet::fileExists(broken));
    dialogs.answers = {Answer::Yes};
    start();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{question});
    EXPECT_FALSE(kivet::fileExists(broken));
}

TEST_F(Recovery, ACopyThatCannotBeWrittenIsToldOnceAndTriedAgainAtTheNextEdit)
{
    TkEdit &doc = documentWith("<p>text</p>");
    // Each edit makes a copy due at once, so writeDueCopies in the loop has something to try every
    // time.
    main->recovery().setDelay(0);
    const std::string recovery = main->files().recoveryFolder();
    // A file where the folder should be: no copy can go there, whoever runs the test.
    std::filesystem::remove_all(recovery);
    // The name is relative to the test's folder and is the recovery folder's own, so every path
    // below it fails with "Not a directory".
    writeFile("recovery", "in the way");
    auto *note = find<QLabel>(main.get(), "kRecoveryNote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    // Connected before the first edit, because a spy counts just the signals sent after it was
    // made.
    const QSignalSpy told(&main->recovery(), &RecoveryKeeper::copiesFail);

    for (const char *typed : {"a", "b", "c"}) {
        editorOf(doc).replaceRange(0, 0, typed);
        // Called directly instead of waiting for the event loop, so that each of the three edits
        // leads to its own failed attempt.
        main->recovery().writeDueCopies();
    }
    // Three failures in a row give one signal. The note stays up in the meantime.
    EXPECT_EQ(told.count(), 1);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(),
              "No recovery copy can be written in " + recovery +
                  " (Not a directory): unsaved changes are not safe from a crash. kivet tries "
                  "again at the next edit.");
    EXPECT_TRUE(dialogs.takeMessages().empty()) << "no box while the user types";

    // With the obstacle gone nothing else is done to help: the next edit must bring the folder and
    // the copy back by itself.
    std::filesystem::remove(path("recovery"));
    editorOf(doc).replaceRange(0, 0, "d");
    ASSERT_TRUE(QTest::qWaitFor([&] { return namesIn(recovery).size() == 1; }));
    // The first copy that succeeds takes the note away again.
    EXPECT_FALSE(note->isVisible());
    // Every edit was inserted at offset 0, so the letters stand in reverse order. The copy holds
    // the whole text, with the three edits whose own copies failed.
    EXPECT_EQ(kivet::readRecoveryCopy(recovery + namesIn(recovery).front()).copy->text,
              "dcba<p>text</p>");
}
