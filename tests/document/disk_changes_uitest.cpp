// A file changed or removed by another program while its document is open: the document asks,
// tells or reloads when its window becomes active, and Save never writes over the other
// program's version without asking.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>

class DiskChanges : public ProgramTest
{
protected:
    // Makes another window active and then doc's again, as a user switching documents does.
    void switchAwayAndBack(TkEdit &doc)
    {
        // The document is already active, so activating it alone would be no change to react to.
        // Another window has to take its place first, and settle() lets each change take effect
        // before the next.
        TkEdit *other = main->New1Click();
        settle();
        other->close();
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(doc.parentWidget()));
        settle();
    }

    std::string changedText() const
    {
        return "The file " + path("doc.htm") + " was changed by another program. Reload it?";
    }
    // Differs from the question asked on activation: there the document's text is at stake, here
    // the other program's file.
    std::string overwriteText() const
    {
        return "The file " + path("doc.htm") +
               " was changed by another program since it was opened or saved here.\r\n"
               "Save over it and lose that program's changes?";
    }
};

TEST_F(DiskChanges, AnUnmodifiedDocumentOffersToReloadAndKeepsItsCaret)
{
    TkEdit &doc = documentWith("<p>first version</p>");
    // The caret position also exists in the longer new version, so it can be kept across the
    // reload.
    doc.setSelStart(5);
    writeFile("doc.htm", "<p>second version, longer</p>");
    dialogs.answers = {Answer::Yes};
    switchAwayAndBack(doc);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{changedText()});
    EXPECT_EQ(doc.text(), "<p>second version, longer</p>");
    EXPECT_FALSE(doc.isModified());
    // A reload clears the history, so Undo cannot return to the version that is gone from the
    // disk.
    EXPECT_FALSE(editorOf(doc).canUndo());
    EXPECT_EQ(doc.SelStart(), 5);
    EXPECT_EQ(doc.DocFileName(), path("doc.htm"));

    // Nothing new on disk: nothing asked.
    switchAwayAndBack(doc);
    EXPECT_TRUE(dialogs.takeMessages().empty());
}

TEST_F(DiskChanges, DecliningTheReloadKeepsTheTextAndSaveStillAsks)
{
    TkEdit &doc = documentWith("ours");
    writeFile("doc.htm", "theirs");
    // One answer serves both switches below. The refusal is remembered for this version of the
    // file, so the second switch asks nothing and the list holds one question.
    dialogs.answers = {Answer::No};
    switchAwayAndBack(doc);
    EXPECT_EQ(doc.text(), "ours");
    switchAwayAndBack(doc);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{changedText()}) << "asked once";

    // Refusing the reload does not permit overwriting: Save asks for itself, and No leaves the
    // other program's text on disk.
    dialogs.answers = {Answer::No};
    doc.Save1Click();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{overwriteText()});
    EXPECT_EQ(readFile("doc.htm"), "theirs");

    dialogs.answers = {Answer::Yes};
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "ours");
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{overwriteText()});
    doc.Save1Click(); // the saved version is the document's own now
    EXPECT_TRUE(dialogs.takeMessages().empty());
}

TEST_F(DiskChanges, AModifiedDocumentKeepsTheUsersTextAndItsCloseQueryAsksBeforeOverwriting)
{
    TkEdit &doc = documentWith("ours");
    doc.setSelStart(4);
    doc.ReplaceSelection(" and more");
    writeFile("doc.htm", "theirs");
    // Coming back from the other program.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
    // A modified document is told and not asked, because a reload would lose the user's text. No
    // answer is queued for this message.
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The file " + path("doc.htm") +
                                       " was changed by another program.\r\nYour changes here "
                                       "are kept; Save asks before it writes over that "
                                       "program's version."});
    EXPECT_EQ(doc.text(), "ours and more");
    EXPECT_TRUE(doc.isModified());

    // Save changes? Yes; overwrite? No: nothing is written and the window stays open.
    dialogs.answers = {Answer::Yes, Answer::No};
    doc.Close1Click();
    settle();
    // The refusal to overwrite also cancels the closing. Otherwise the window would go, and the
    // text that was not written with it.
    EXPECT_EQ(main->documents().size(), 1);
    EXPECT_EQ(readFile("doc.htm"), "theirs");
    EXPECT_TRUE(doc.isModified());
}

TEST_F(DiskChanges, ADeletedFileIsToldAndSaveWritesItAgain)
{
    TkEdit &doc = documentWith("ours");
    std::filesystem::remove(path("doc.htm"));
    switchAwayAndBack(doc);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The file " + path("doc.htm") +
                                       " was deleted or moved by another program.\r\n"
                                       "Save writes it again."});
    // The file is gone, so there is no other version to lose and Save asks nothing.
    doc.Save1Click();
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(readFile("doc.htm"), "ours");
}

TEST_F(DiskChanges, TheSameBytesWrittenAgainAndNewDocumentsAskNothing)
{
    TkEdit &doc = documentWith("same");
    // The file is written again with equal content, which must not count as a change. There is no
    // check at this point; a question asked here would turn up in the list compared at the end of
    // the test.
    writeFile("doc.htm", "same");
    switchAwayAndBack(doc);
    doc.Save1Click();

    TkEdit &fresh = newDocument();
    // The name for the Save as dialog. From then on the document belongs to new.htm, and the
    // change made to that file next is the one reported.
    dialogs.files.push_back(path("new.htm"));
    fresh.Save1Click();
    writeFile("new.htm", "changed after Save as");
    dialogs.answers = {Answer::No};
    switchAwayAndBack(fresh);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The file " + path("new.htm") +
                                       " was changed by another program. Reload it?"});
}

// Whatever a dialog of the document waits for, the file is looked at again only after it.
TEST_F(DiskChanges, NothingIsAskedWhileADialogOfTheDocumentIsOpen)
{
    TkEdit &doc = documentWith("ours");
    // Runs while the print dialog is open: the file changes and the window is activated in the
    // middle of the command. A reload at this moment would replace the text that is about to be
    // printed.
    dialogs.printDialogs = {[&](QPrinter &) {
        writeFile("doc.htm", "theirs, changed");
        activateAgain(doc);
        return false;
    }};
    // Queued before printing but meant for the later question. Had the document asked during the
    // dialog, the text would have been reloaded by then.
    dialogs.answers = {Answer::Yes};
    doc.menus().Print1->trigger();
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(doc.text(), "ours");

    // The change was put off and not forgotten: the next activation asks, and the waiting Yes
    // reloads the file.
    activateAgain(doc);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{changedText()});
    EXPECT_EQ(doc.text(), "theirs, changed");
}
