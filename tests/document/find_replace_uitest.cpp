// Find and replace as the user drives it: the Options menu and the tool bar open the dialogs,
// the dialogs' fields are typed into and their buttons pressed.

#include "document/core/text_rules.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The tests act on the widgets themselves and judge by what the document then holds: its text, its
// selection, the modified flag and the messages that takeMessages() hands over. Commands, dialogs,
// fields and buttons are looked up by object name, dialogs below their own document, so two open
// documents do not mix. The usual path is open(), type(), press(), then selection() or field().
// The search text is shared between a document's two dialogs, which is why some tests press in one
// and read the other.
class FindReplaceUi : public ProgramTest
{
protected:
    // The lookup has to follow the trigger: a document's dialog is made when it is first needed,
    // so before the command has run there may be none to find.
    QDialog *open(TkEdit &document, const char *command, const char *dialog)
    {
        find<QAction>(&document, command)->trigger();
        settle();
        QDialog *shown = find<QDialog>(&document, dialog);
        EXPECT_TRUE(shown->isVisible());
        return shown;
    }

    // Sends key events instead of calling setText(), so the field's length limit and editing
    // signals act as under a user's hands. Without the clear(), new text would join what an
    // earlier step left in the field.
    void type(QDialog *dialog, const char *field, const QString &text)
    {
        QLineEdit *edit = find<QLineEdit>(dialog, field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QString field(QDialog *dialog, const char *name)
    {
        return find<QLineEdit>(dialog, name)->text();
    }

    void press(QDialog *dialog, const char *button)
    {
        QTest::mouseClick(find<QPushButton>(dialog, button), Qt::LeftButton);
        settle();
    }

    // Start and length count characters of the text, and a CR LF break counts as two. The
    // defaulted comparison lets one EXPECT_EQ check both numbers.
    struct Sel
    {
        int start, length;
        bool operator==(const Sel &) const = default;
    };
    static Sel selection(TkEdit &document) { return {document.SelStart(), document.SelLength()}; }
};

TEST_F(FindReplaceUi, FindNextWalksTheTemplateAndStartsAgainAfterSearchDone)
{
    TkEdit &doc = newDocument();
    // A selection that is not empty, so that its loss when the command runs can be seen.
    doc.setSelStart(10);
    doc.setSelLength(3);
    QDialog *findDialog = open(doc, "kFind", "FindDialog1");
    EXPECT_EQ(selection(doc), (Sel{0, 0})); // the command drops the selection

    type(findDialog, "findEdit", "TITLE");
    press(findDialog, "findNextButton");
    EXPECT_EQ(selection(doc), (Sel{17, 5}));
    press(findDialog, "findNextButton");
    EXPECT_EQ(selection(doc), (Sel{25, 5}));
    EXPECT_TRUE(dialogs.takeMessages().empty());
    // No third match follows the one at 25, so this press reports the end and puts the caret at 0;
    // the press after it therefore finds 17 again.
    press(findDialog, "findNextButton");
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"Search done."});
    EXPECT_EQ(selection(doc), (Sel{0, 0}));
    press(findDialog, "findNextButton");
    EXPECT_EQ(selection(doc), (Sel{17, 5}));
    EXPECT_FALSE(doc.isModified());

    // Cancel hides the dialog; opening it again shows the same text.
    press(findDialog, "cancelButton");
    EXPECT_FALSE(findDialog->isVisible());
    // The same pointer comes back: Cancel only hid the dialog, and the command shows it again
    // instead of making another.
    EXPECT_EQ(open(doc, "kFind", "FindDialog1"), findDialog);
    EXPECT_EQ(field(findDialog, "findEdit"), "TITLE");
}

TEST_F(FindReplaceUi, ToolBarButtonsOpenTheDialogsOfTheActiveDocument)
{
    TkEdit &first = newDocument();
    TkEdit &second = newDocument();
    ASSERT_EQ(main->activeDocument(), &second);
    QTest::mouseClick(find<QToolButton>(main.get(), "ktbarFind"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>(main.get(), "ktbarReplace"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(find<QDialog>(&second, "FindDialog1")->isVisible());
    EXPECT_TRUE(find<QDialog>(&second, "ReplaceDialog1")->isVisible());
    // A document's dialogs are made when it first needs them: the first has none yet.
    for (const char *name : {"FindDialog1", "ReplaceDialog1"}) {
        // Plain findChild() because a null result is fine here; the check below fails only for a
        // dialog that exists and is visible.
        const auto *dialog = first.findChild<QDialog *>(name);
        EXPECT_FALSE(dialog && dialog->isVisible()) << name;
    }
}

TEST_F(FindReplaceUi, ReplaceDialogFindNextConvertsItsTextAndSharesItWithTheFindDialog)
{
    TkEdit &doc = documentWith("<P>one</P>\r\n<p>two</p>\r\n");
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", "</P>^p");
    press(replaceDialog, "findNextButton");
    // The typed "</P>^p" becomes "</p>" and CR LF, six characters, and case is ignored. "<P>one"
    // fills 0 to 5, so the first match starts at 6; the second line starts at 12 and its match at
    // 12 + 6 = 18.
    EXPECT_EQ(selection(doc), (Sel{6, 6}));
    EXPECT_EQ(field(replaceDialog, "findEdit"), "</p>\r\n");

    // The converted text keeps its line break: the next Find Next finds the second tag.
    press(replaceDialog, "findNextButton");
    EXPECT_EQ(selection(doc), (Sel{18, 6}));
    QDialog *findDialog = open(doc, "kFind", "FindDialog1");
    EXPECT_EQ(field(findDialog, "findEdit"), "</p>\r\n");
}

TEST_F(FindReplaceUi, ReplaceKeepsTheTypedCaseAndItsField)
{
    TkEdit &doc = documentWith("Foo foo FOO");
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", "foo");
    type(replaceDialog, "replaceEdit", "Bar");
    press(replaceDialog, "findNextButton");
    // Find Next passes over the "Foo" that starts at the caret, at 0, and takes the one at 4.
    // Replace All below does include a match at the caret.
    EXPECT_EQ(selection(doc), (Sel{4, 3}));
    press(replaceDialog, "replaceButton");
    EXPECT_EQ(doc.text(), "Foo Bar FOO");
    // The caret lands behind the inserted text, 4 + 3 = 7. With nothing selected, the next Replace
    // finds "FOO" at 8 and replaces it in one press.
    EXPECT_EQ(selection(doc), (Sel{7, 0}));
    EXPECT_EQ(field(replaceDialog, "replaceEdit"), "Bar");
    press(replaceDialog, "replaceButton");
    EXPECT_EQ(doc.text(), "Foo Bar Bar");
    EXPECT_TRUE(doc.isModified());
    // "Foo" at 0 is still there, but the search does not wrap round to it.
    press(replaceDialog, "replaceButton");
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"\"foo\" not found, no text replaced."});
    EXPECT_EQ(doc.text(), "Foo Bar Bar");
}

TEST_F(FindReplaceUi, ReplaceSearchesForWhatItsOwnFieldShows)
{
    TkEdit &doc = documentWith("old new");
    QDialog *findDialog = open(doc, "kFind", "FindDialog1");
    type(findDialog, "findEdit", "old");
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", "NEW");
    type(replaceDialog, "replaceEdit", "x");
    // The Find dialog last held "old"; a search for that would have left "new" standing.
    press(replaceDialog, "replaceButton");
    EXPECT_EQ(doc.text(), "old x");
    EXPECT_EQ(field(findDialog, "findEdit"), "new");
}

TEST_F(FindReplaceUi, ReplaceAllIsOneEditWithTheMessageAndTheCaretAtTheTop)
{
    TkEdit &doc = documentWith("aaa");
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", "A");
    type(replaceDialog, "replaceEdit", "ab");
    press(replaceDialog, "replaceAllButton");
    // Inserted text is not searched again, or the "a" in each "ab" would match without end.
    EXPECT_EQ(doc.text(), "ababab");
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"All instances of \"a\" replaced with \"ab\"."});
    EXPECT_EQ(selection(doc), (Sel{0, 0}));
    EXPECT_EQ(field(replaceDialog, "replaceEdit"), "ab");
    // Override cursors form a stack, so null means that none was left behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(doc.isModified());

    // Matches before the caret stay; finding nothing says nothing and moves nothing.
    doc.setSelStart(3);
    type(replaceDialog, "replaceEdit", "-");
    press(replaceDialog, "replaceAllButton");
    // In "ababab" the matches start at 0, 2 and 4; with the caret at 3 only the last is replaced.
    EXPECT_EQ(doc.text(), "abab-b");
    // Empties the list, so that the check further down sees only what the "zz" search adds.
    dialogs.takeMessages();
    doc.setSelStart(2);
    type(replaceDialog, "findEdit", "zz");
    press(replaceDialog, "replaceAllButton");
    EXPECT_EQ(doc.text(), "abab-b");
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(selection(doc), (Sel{2, 0}));
}

TEST_F(FindReplaceUi, CaretPStandsForTheBreakOfALinuxDocument)
{
    TkEdit &doc = documentWith("one\ntwo\n");
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", "^p");
    type(replaceDialog, "replaceEdit", "<br>^P");
    press(replaceDialog, "replaceAllButton");
    // Both "^p" and "^P" give a lone LF here, where the CR LF document above got CR LF. The
    // message shows the converted text, not the caret code.
    EXPECT_EQ(doc.text(), "one<br>\ntwo<br>\n");
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"All instances of \"\n\" replaced with \"<br>\n\"."});
}

TEST_F(FindReplaceUi, ReplaceAllPastTheLengthLimitChangesNothing)
{
    std::string text(kivet::kMaxDocumentLength - 5, 'x');
    // Eleven characters take the place of ten, so the length is the limit minus 4. Each
    // replacement adds 2: the first two would still fit, all four end 4 past the limit. The
    // unchanged text shows that none is made when not all fit.
    text.replace(0, 10, "ab ab ab ab");
    TkEdit &doc = documentWith(text);
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", "ab");
    type(replaceDialog, "replaceEdit", "abcd");
    press(replaceDialog, "replaceAllButton");
    EXPECT_EQ(doc.text(), text);
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FindReplaceUi, FieldsHoldAtMost255CharactersAndCloseWithTheirWindow)
{
    TkEdit &doc = newDocument();
    // A QPointer turns null when its dialog is destroyed, which tells destroying from mere hiding;
    // a raw pointer would dangle after the close.
    QPointer<QDialog> replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    type(replaceDialog, "findEdit", QString(300, 'f'));
    type(replaceDialog, "replaceEdit", QString(300, 'r'));
    EXPECT_EQ(field(replaceDialog, "findEdit").size(), 255);
    EXPECT_EQ(field(replaceDialog, "replaceEdit").size(), 255);

    find<QAction>(&doc, "Close1")->trigger();
    settle();
    EXPECT_TRUE(replaceDialog.isNull());
}
