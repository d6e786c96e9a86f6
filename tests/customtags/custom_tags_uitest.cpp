// The user's tags through the real program: kcustom.txt at start-up, the tag list dialog and
// the code bar inserting around the remembered selection.

#include "customtags/core/custom_tag_layout.h"
#include "customtags/ui/code_bar.h"
#include "customtags/ui/setup_dialog.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace {

QStringList itemsOf(QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

// Starts the real program against files in the test's own directory. The tag file is read at
// start-up, so a test that needs certain tags writes it before calling start or documentWith.
class CustomTags : public ProgramTest
{
protected:
    // A document holding text, its code bar open, with the characters [from, from + length)
    // selected while the text had the focus.
    TkEdit &documentWith(const std::string &text, int from, int length)
    {
        writeFile("doc.htm", text);
        // A test may have started the program already, for instance to open several documents one
        // after another.
        if (!main)
            start();
        TkEdit *doc = main->openDocument(path("doc.htm"));
        settle();
        openCodeBar(*doc);
        // The focus comes before the selection, because the bar remembers what was selected while
        // the text had the focus; a selection made with the focus elsewhere isn't used for
        // inserting.
        doc->editor()->setFocus();
        doc->setSelStart(from);
        doc->setSelLength(length);
        return *doc;
    }

    // Triggers the same command that closes an open bar, so a second call on the same document
    // hides the bar again.
    void openCodeBar(TkEdit &doc)
    {
        doc.barCommand(BarKind::Code)->trigger();
        settle();
    }

    QListWidget *codeList(TkEdit &doc) { return find<QListWidget>(&doc, "kCodeListBox"); }

    // Double-clicks the row of the code bar list, or its empty part for row -1.
    void doubleClickTag(TkEdit &doc, int row)
    {
        QListWidget *list = codeList(doc);
        // The point for row -1 lies three pixels above the lower edge, so the list must be short
        // enough to leave that strip empty.
        const QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                                   : QPoint(5, list->viewport()->height() - 3);
        // A real double click starts with a press, which selects the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        settle();
    }

    // Runs File, Setup, Custom Tags with script acting on the open dialog; a dialog that the
    // script left open is then cancelled.
    QString runSetUp(const std::function<void(TkSetUpDialog &)> &script)
    {
        TkSetUpDialog *dialog = main->setUpDialog();
        QString caption;
        // Set up before the menu command, because the script has to run while the dialog is open.
        // The lambda refers to this function's locals, so it must have run before the function
        // returns.
        QTimer::singleShot(0, dialog, [&] {
            caption = dialog->windowTitle();
            EXPECT_TRUE(dialog->isVisible());
            script(*dialog);
            // Closing the dialog here lets the test go on even when a failed assertion made the
            // script return early.
            if (dialog->isVisible())
                dialog->reject();
        });
        main->menus().kCustomTags->trigger();
        settle();
        return caption;
    }

    template <typename T> T *in(TkSetUpDialog &dialog, const char *name)
    {
        return find<T>(&dialog, name);
    }
};

TEST_F(CustomTags, FirstStartWritesTheDefaultListAndTheCodeBarShowsIt)
{
    start();
    // The default file is written without any message to the user.
    EXPECT_EQ(readFile("kcustom.txt"), "<blockquote>~</blockquote>\r\n");
    EXPECT_TRUE(dialogs.shown.empty());
    TkEdit &doc = newDocument();
    openCodeBar(doc);
    EXPECT_EQ(itemsOf(codeList(doc)), QStringList{"<blockquote>~</blockquote>"});
}

TEST_F(CustomTags, ExistingFileIsReadWithAnyBreaksAndKeptAsItWas)
{
    // 0x93 and 0x94 are the curly quotes of Windows-1252 and appear as U+201C and U+201D in the
    // list. The LF breaks and the missing final break show that starting the program doesn't
    // rewrite the file in its own format.
    writeFile("kcustom.txt", "a\n\nb\x93~\x94");
    start();
    TkEdit &doc = newDocument();
    openCodeBar(doc);
    EXPECT_EQ(itemsOf(codeList(doc)), (QStringList{"a", "", "b\u201c~\u201d"}));
    EXPECT_EQ(readFile("kcustom.txt"), "a\n\nb\x93~\x94");
}

TEST_F(CustomTags, DoubleClickSplitsTheTagAtTheFirstTildeAroundTheRememberedSelection)
{
    struct Case
    {
        int row;
        int start, length;
        std::string expected;
        int caret;
    };
    writeFile("kcustom.txt", "<blockquote>~</blockquote>\r\n<a title=\"~\">~</a>\r\n~\r\n<hr>\r\n");
    // The caret ends up behind the inserted text: for the first case 3 + 12 + 3 + 13 = 31, from
    // the start, the opening tag, the selection and the closing tag. A second tilde is kept as
    // text. A tag without a tilde goes in before the selection, which stays in place, and the
    // caret stops between them at 3 + 4 = 7.
    const Case cases[] = {
        {0, 3, 3, "012<blockquote>345</blockquote>6789", 31},
        {0, 3, 0, "012<blockquote></blockquote>3456789", 28},
        {1, 3, 3, "012<a title=\"345\">~</a>6789", 23},
        {2, 3, 3, "0123456789", 6},
        {3, 3, 3, "012<hr>3456789", 7},
    };
    start();
    for (const Case &c : cases) {
        TkEdit &doc = documentWith("0123456789", c.start, c.length);
        doubleClickTag(doc, c.row);
        EXPECT_EQ(doc.text(), c.expected) << c.row;
        EXPECT_EQ(doc.SelStart(), c.caret) << c.row;
        EXPECT_EQ(doc.SelLength(), 0) << c.row;
        EXPECT_EQ(doc.focusWidget(), doc.editor()) << c.row;
        EXPECT_TRUE(doc.isModified()) << c.row;
        // Every round writes and opens the same doc.htm again, so the edited document is marked
        // unmodified and closed first.
        doc.editor()->setModified(false);
        doc.Close1Click();
        settle();
    }
}

TEST_F(CustomTags, TheSelectionMadeWhileTheListHasTheFocusDoesNotCount)
{
    writeFile("kcustom.txt", "<b>~</b>\r\n");
    start();
    TkEdit &doc = documentWith("0123456789", 2, 2);
    codeList(doc)->setFocus();
    // Moves the selection to 7 after the list took the focus. The tag still goes around the
    // characters 2 and 3, and the caret lands at 2 + 3 + 2 + 4 = 11.
    doc.setSelStart(7);
    doc.setSelLength(2);
    doubleClickTag(doc, 0);
    EXPECT_EQ(doc.text(), "01<b>23</b>456789");
    EXPECT_EQ(doc.SelStart(), 11);
}

TEST_F(CustomTags, AnEmptyListInsertsTheLastTagAgainOrNothing)
{
    writeFile("kcustom.txt", "");
    start();
    TkEdit &doc = documentWith("0123456789", 4, 2);
    codeList(doc)->setFocus();
    doubleClickTag(doc, -1);
    // With no tag to insert the text stays the same, but the selection from 4 to 6 still collapses
    // to its start and the focus returns to the editor.
    EXPECT_EQ(doc.text(), "0123456789");
    EXPECT_EQ(doc.SelStart(), 4);
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_EQ(doc.focusWidget(), doc.editor());
    EXPECT_EQ(find<CodeBar>(&doc, "kCodePanel")->CurrentCustomTag(), "");
}

TEST_F(CustomTags, DoubleClickBelowTheItemsTakesTheFirstTag)
{
    writeFile("kcustom.txt", "<i>\r\n<u>\r\n");
    start();
    TkEdit &doc = documentWith("ab", 1, 0);
    // No row lies under the pointer and none was chosen before, so the first tag is taken.
    doubleClickTag(doc, -1);
    EXPECT_EQ(doc.text(), "a<i>b");
}

TEST_F(CustomTags, CodeBarIsLaidOutByItsSizeWhenItOpens)
{
    start();
    TkEdit &doc = newDocument();
    openCodeBar(doc);
    auto *panel = find<QWidget>(&doc, "kCodePanel");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->height(), main->clientHeight() / 4);
    EXPECT_EQ(panel->width(), doc.width());
    // The expected places come from the same layout function, fed with the panel's real size, so
    // this checks that the widgets follow it and not the numbers themselves.
    const auto layout = kivet::codeBarLayout(panel->width(), panel->height());
    const auto *close = find<QWidget>(&doc, "kcloseBar");
    EXPECT_EQ(codeList(doc)->geometry(),
              QRect(layout.list.left, layout.list.top, layout.list.width, layout.list.height));
    EXPECT_EQ(close->geometry(), QRect(layout.close.left, layout.close.top, 16, 16));
    EXPECT_EQ(panel->toolTip(), "Custom tags");
    EXPECT_EQ(codeList(doc)->toolTip(), "Double click to paste tag");
    EXPECT_EQ(close->toolTip(), "Close bar");

    QTest::mouseClick(find<QWidget>(&doc, "kcloseBar"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(CustomTags, DialogCaptionIsSetupTheFirstTimeThenEditTagList)
{
    // runSetUp cancels the dialog each time, so the caption changes because of the earlier opening
    // and not because something was saved.
    start();
    EXPECT_EQ(runSetUp([](TkSetUpDialog &) {}), "Setup");
    EXPECT_EQ(runSetUp([](TkSetUpDialog &) {}), "Edit tag list");
    EXPECT_EQ(runSetUp([](TkSetUpDialog &) {}), "Edit tag list");
}

TEST_F(CustomTags, EnterAddsTheTagAndNeverClosesTheDialog)
{
    start();
    runSetUp([this](TkSetUpDialog &dialog) {
        // Qt lets Enter press a dialog's default button, which would take the key away from the
        // edit box or close the dialog.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        auto *edit = in<QLineEdit>(dialog, "kEditTagBox");
        auto *list = in<QListWidget>(dialog, "kEditTagListBox");
        QTest::keyClicks(edit, " <em>~</em> ");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // The text stays in the box after it was added, with its outer spaces, so another press
        // would add it a second time.
        EXPECT_EQ(edit->text(), " <em>~</em> ");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // Enter in the list neither closes the dialog nor adds the edit box's text again.
        EXPECT_EQ(itemsOf(list), (QStringList{"<blockquote>~</blockquote>", " <em>~</em> "}));
        auto *remove = in<QPushButton>(dialog, "kBRemove");
        remove->setFocus();
        QTest::keyClick(remove, Qt::Key_Return); // a focused button is pressed by Enter
        EXPECT_EQ(itemsOf(list), QStringList{" <em>~</em> "});
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    // The adding and removing above touched the dialog's list alone: after Escape, both the file
    // and the program's tags are as they were at the start.
    EXPECT_EQ(readFile("kcustom.txt"), "<blockquote>~</blockquote>\r\n");
    EXPECT_EQ(main->customTags().size(), 1u);
    // A cancelled opening leaves nothing behind for the next one.
    runSetUp([this](TkSetUpDialog &dialog) {
        EXPECT_EQ(itemsOf(in<QListWidget>(dialog, "kEditTagListBox")),
                  QStringList{"<blockquote>~</blockquote>"});
        EXPECT_EQ(in<QLineEdit>(dialog, "kEditTagBox")->text(), "");
    });
}

TEST_F(CustomTags, SavedTagsReachTheCodeBarWhenItOpensAgain)
{
    writeFile("kcustom.txt", "one\r\ntwo\r\nthree\r\n");
    start();
    TkEdit &doc = newDocument();
    openCodeBar(doc);
    runSetUp([this](TkSetUpDialog &dialog) {
        auto *list = in<QListWidget>(dialog, "kEditTagListBox");
        QTest::mouseClick(in<QPushButton>(dialog, "kBAddTag"), Qt::LeftButton);
        EXPECT_EQ(list->count(), 3); // the edit box is empty
        // Together with the three presses below this makes four for three tags, so one press finds
        // nothing to remove and must do nothing.
        QTest::mouseClick(in<QPushButton>(dialog, "kBRemove"), Qt::LeftButton);
        list->setCurrentRow(1);
        QTest::mouseClick(in<QPushButton>(dialog, "kBRemove"), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(dialog, "kBRemove"), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(dialog, "kBRemove"), Qt::LeftButton);
        EXPECT_EQ(list->count(), 0);
        // Windows-1252 has the first accented letter as 0xe9 but lacks U+0151, which is therefore
        // saved as the reference with its decimal number 337. Two presses on the add button give
        // two equal entries.
        in<QLineEdit>(dialog, "kEditTagBox")->setText("caf\u00e9 \u0151");
        QTest::mouseClick(in<QPushButton>(dialog, "kBAddTag"), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(dialog, "kBAddTag"), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(dialog, "kBSave"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(readFile("kcustom.txt"), "caf\xe9 &#337;\r\ncaf\xe9 &#337;\r\n");
    EXPECT_TRUE(dialogs.shown.empty());
    // The bar was open during the save and keeps showing the tags it read when it opened.
    EXPECT_EQ(itemsOf(codeList(doc)), (QStringList{"one", "two", "three"}));
    // Leaving the window and coming back is no reopening of its bar.
    newDocument();
    main->mdiArea()->activatePreviousSubWindow();
    settle();
    ASSERT_EQ(main->activeDocument(), &doc);
    EXPECT_EQ(itemsOf(codeList(doc)), (QStringList{"one", "two", "three"}));
    // The first call closes the bar and the second opens it, which makes it read the new tags.
    openCodeBar(doc);
    openCodeBar(doc);
    EXPECT_EQ(itemsOf(codeList(doc)), (QStringList{"caf\u00e9 &#337;", "caf\u00e9 &#337;"}));
}

TEST_F(CustomTags, UnwritableProgramDirectoryIsReportedAndTheEditsStay)
{
    // A directory in the file's place makes both the creation at start-up and the later save fail.
    std::filesystem::create_directory(path("kcustom.txt"));
    start();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Shown::Error);
    // Looking for the text at position 0 checks just the start of the message; what follows it may
    // differ between systems.
    EXPECT_EQ(dialogs.shown[0].text.rfind("Cannot create file " + path("kcustom.txt"), 0), 0u);
    // Emptied so that the count of one inside the script below means the error from the save
    // alone.
    dialogs.shown.clear();
    TkEdit &doc = newDocument();
    openCodeBar(doc);
    EXPECT_EQ(itemsOf(codeList(doc)), QStringList{"<blockquote>~</blockquote>"});

    runSetUp([this](TkSetUpDialog &dialog) {
        QTest::keyClicks(in<QLineEdit>(dialog, "kEditTagBox"), "<kbd>~</kbd>");
        QTest::keyClick(in<QLineEdit>(dialog, "kEditTagBox"), Qt::Key_Return);
        QTest::mouseClick(in<QPushButton>(dialog, "kBSave"), Qt::LeftButton);
        // After a failed save the dialog stays open with the new tag in its list, so the user's
        // edits aren't lost.
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.rfind("Cannot create file " + path("kcustom.txt"), 0), 0u);
        EXPECT_EQ(itemsOf(in<QListWidget>(dialog, "kEditTagListBox")),
                  (QStringList{"<blockquote>~</blockquote>", "<kbd>~</kbd>"}));
    });
    EXPECT_TRUE(std::filesystem::is_directory(path("kcustom.txt")));
}
