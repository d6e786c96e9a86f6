// The find and replace options, the dialogs' keyboard order and F3, as the user drives them.

#include "document/core/text_matcher.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// Works the dialogs with real key presses and mouse clicks, so focus, tab order and check boxes
// are tested along with the search itself.
class FindOptionsUi : public ProgramTest
{
protected:
    // Opening the same dialog again gives the same object, so pointers to its fields stay usable
    // after hide(). Events are settled before the lookup so that the focus is in place for the
    // caller.
    QDialog *open(TkEdit &document, const char *command, const char *dialog)
    {
        find<QAction>(&document, command)->trigger();
        settle();
        return find<QDialog>(&document, dialog);
    }

    void type(QDialog *dialog, const char *field, const QString &text)
    {
        QLineEdit *edit = find<QLineEdit>(dialog, field);
        // Keys are typed into whatever the field holds, so the old text has to go first.
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void check(QDialog *dialog, const char *box, bool on)
    {
        QCheckBox *option = find<QCheckBox>(dialog, box);
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one. The point near the left edge lies on the box itself; the centre of a widget wider
        // than its label may miss it.
        if (option->isChecked() != on)
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, option->height() / 2));
        // An ASSERT leaves only this helper, so the calling test still runs on after a failure.
        ASSERT_EQ(option->isChecked(), on);
    }

    void press(QDialog *dialog, const char *button)
    {
        QTest::mouseClick(find<QPushButton>(dialog, button), Qt::LeftButton);
        settle();
    }

    // Replace All reports its count in the status bar here and not in a message box.
    QString note() const { return main->statusBar()->currentMessage(); }
};

TEST_F(FindOptionsUi, TabGoesFromTheFindTextToTheReplacementThenOptionsThenButtons)
{
    TkEdit &doc = documentWith("foo foo");
    QDialog *dialog = open(doc, "kReplace", "ReplaceDialog1");
    auto *findEdit = find<QLineEdit>(dialog, "findEdit");
    EXPECT_EQ(dialog->focusWidget(), findEdit);
    QTest::keyClicks(findEdit, "foo");
    // The expected tab order from the find text on, given as object names.
    const char *order[] = {"replaceEdit",          "matchCaseBox",    "wholeWordsBox",
                           "regularExpressionBox", "backwardsBox",    "findNextButton",
                           "replaceButton",        "replaceAllButton"};
    for (const char *next : order) {
        // The key goes to whichever widget has the focus, so each step starts from where the last
        // one ended. "bar" is typed when the focus reaches the replacement field, ready for the
        // button below.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog->focusWidget()->objectName(), next);
        if (dialog->focusWidget()->objectName() == "replaceEdit")
            QTest::keyClicks(dialog->focusWidget(), "bar");
    }
    press(dialog, "replaceAllButton");
    EXPECT_EQ(doc.text(), "bar bar");

    QDialog *findDialog = open(doc, "kFind", "FindDialog1");
    QTest::keyClick(find<QLineEdit>(findDialog, "findEdit"), Qt::Key_Tab);
    // The Find dialog has no replacement field, so Tab goes straight to the options.
    EXPECT_EQ(findDialog->focusWidget()->objectName(), "matchCaseBox");
}

TEST_F(FindOptionsUi, OpeningADialogFocusesItsTextSelectedOrTakesTheSelectedLine)
{
    TkEdit &doc = documentWith("one two\r\nthree");
    QDialog *dialog = open(doc, "kFind", "FindDialog1");
    type(dialog, "findEdit", "two");
    press(dialog, "findNextButton");
    dialog->hide();
    auto *findEdit = find<QLineEdit>(dialog, "findEdit");

    // The match that the search selected leaves the search text as it was typed.
    open(doc, "kFind", "FindDialog1");
    EXPECT_EQ(dialog->focusWidget(), findEdit);
    EXPECT_EQ(findEdit->selectedText(), "two");

    // This selection is made by hand and stays within one line, so opening the dialog takes it
    // over in place of "two".
    doc.setSelStart(0);
    doc.setSelLength(3);
    open(doc, "kFind", "FindDialog1");
    EXPECT_EQ(findEdit->text(), "one");
    EXPECT_EQ(findEdit->selectedText(), "one");

    doc.setSelStart(4);
    // From 4 on, 7 characters are "two", CR, LF and "th". Such a selection is not taken as search
    // text, and the empty field also shows that the Replace dialog does not borrow "one" from the
    // Find dialog.
    doc.setSelLength(7); // over the line break
    QDialog *replaceDialog = open(doc, "kReplace", "ReplaceDialog1");
    EXPECT_EQ(find<QLineEdit>(replaceDialog, "findEdit")->text(), "");
    EXPECT_EQ(replaceDialog->focusWidget()->objectName(), "findEdit");
}

struct ReplaceAllCase
{
    const char *name;
    std::string text;
    const char *findText;
    const char *replacement;
    // Filled by position: match case, whole words, regular expression, backwards.
    kivet::SearchOptions options;
    // Where the search starts. The Backwards case has it at 3 in "a a a", so the letters at 0 and
    // 2 are replaced and the one at 4 stays.
    int caret;
    std::string expected;
    const char *note;
};

// Joins the dialog helpers with one table row per test. In the rows, ^p in a regular expression is
// an anchor and a letter, but in the replacement it is still a line break: "^p|," on "pa,pb" gives
// CR LF, "a", CR LF, "pb".
class ReplaceAllOptions : public FindOptionsUi, public testing::WithParamInterface<ReplaceAllCase>
{
};

// clang-format off
const ReplaceAllCase kReplaceAllCases[] = {
    {"MatchCase", "Foo foo FOO", "foo", "x", {true, false, false, false}, 0,
     "Foo x FOO", "1 match replaced."},
    {"WholeWords", "cat catalog cat_x Cat.", "cat", "dog", {false, true, false, false}, 0,
     "dog catalog cat_x dog.", "2 matches replaced."},
    {"RegexGroups", "<B>one</B> <b>two</b>", "<b>(\\w+)</b>", "<strong>\\1</strong>",
     {false, false, true, false}, 0, "<strong>one</strong> <strong>two</strong>",
     "2 matches replaced."},
    {"RegexLineEndsBeforeCrLf", "one\r\ntwo\r\n", "o$", "O", {false, false, true, false}, 0,
     "one\r\ntwO\r\n", "1 match replaced."},
    {"RegexCaretIsAnAnchorButCaretPStillBreaksTheReplacement", "pa,pb", "^p|,", "^p",
     {true, false, true, false}, 0, "\r\na\r\npb", "2 matches replaced."},
    {"RegexInWindows1252", "caf\xE9 CAF\xC9 cafe", "caf.\\b", "[\\0]", {false, false, true, false},
     0, "[caf\xE9] [CAF\xC9] [cafe]", "3 matches replaced."},
    {"RegexInUtf8PastTheBasicPlane", "\xF0\x9F\x98\x80" "a\xC3\xA9" "a", "a", "<\\0>",
     {false, false, true, false}, 0, "\xF0\x9F\x98\x80<a>\xC3\xA9<a>", "2 matches replaced."},
    {"RegexEmptyMatches", "ab\r\ncd", "^", "> ", {false, false, true, false}, 0,
     "> ab\r\n> cd", "2 matches replaced."},
    {"Backwards", "a a a", "a", "b", {false, false, false, true}, 3, "b b a",
     "2 matches replaced."},
    {"NothingFound", "abc", "z", "y", {false, true, false, false}, 0, "abc",
     "No match replaced."},
};
// clang-format on

TEST_P(ReplaceAllOptions, ReplacesWhatTheOptionsSayInOneStep)
{
    const ReplaceAllCase &c = GetParam();
    TkEdit &doc = documentWith(c.text);
    QDialog *dialog = open(doc, "kReplace", "ReplaceDialog1");
    type(dialog, "findEdit", QString::fromStdString(c.findText));
    type(dialog, "replaceEdit", QString::fromStdString(c.replacement));
    // All four boxes are set in each run, so no row depends on how the dialog starts out.
    check(dialog, "matchCaseBox", c.options.matchCase);
    check(dialog, "wholeWordsBox", c.options.wholeWords);
    check(dialog, "regularExpressionBox", c.options.regularExpression);
    check(dialog, "backwardsBox", c.options.backwards);
    // The caret is placed last, right before the button that reads it.
    doc.setSelStart(c.caret);
    press(dialog, "replaceAllButton");
    EXPECT_EQ(doc.text(), c.expected);
    EXPECT_EQ(note(), c.note);
    EXPECT_FALSE(find<QLabel>(dialog, "problemLabel")->isVisible());
    // One undo must bring back the whole text, even after three replacements. A row that changes
    // nothing has no step to undo.
    if (c.expected != c.text) {
        editorOf(doc).undo();
        EXPECT_EQ(doc.text(), c.text);
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Options, ReplaceAllOptions, testing::ValuesIn(kReplaceAllCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FindOptionsUi, AnInvalidRegularExpressionIsShownInTheDialogAndNeverApplied)
{
    TkEdit &doc = documentWith("a(b) a(b)");
    QDialog *dialog = open(doc, "kReplace", "ReplaceDialog1");
    type(dialog, "findEdit", "a(b");
    type(dialog, "replaceEdit", "x");
    check(dialog, "regularExpressionBox", true);
    auto *problem = find<QLabel>(dialog, "problemLabel");
    // Each button has to report the error by itself and leave the text alone.
    for (const char *button : {"findNextButton", "replaceButton", "replaceAllButton"}) {
        press(dialog, button);
        EXPECT_TRUE(problem->isVisible()) << button;
        // Only the fixed beginning is compared, and the wording that follows is left open.
        EXPECT_TRUE(problem->text().startsWith("Regular expression not valid: ")) << button;
    }
    EXPECT_EQ(doc.text(), "a(b) a(b)");
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(dialogs.takeMessages().empty());

    // Read as plain text, the same characters are found again.
    check(dialog, "regularExpressionBox", false);
    press(dialog, "replaceAllButton");
    // The problem shown before must go once a search runs without one.
    EXPECT_FALSE(problem->isVisible());
    EXPECT_EQ(doc.text(), "x) x)");
}

TEST_F(FindOptionsUi, F3AndShiftF3SearchAgainWithoutADialog)
{
    TkEdit &doc = documentWith("x a X a x");
    // The window has to be active for the editor to receive the focus and the shortcut.
    main->activateWindow();
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    // With no search text yet, F3 asks for one.
    QTest::keyClick(&editor, Qt::Key_F3);
    QDialog *dialog = find<QDialog>(&doc, "FindDialog1");
    EXPECT_TRUE(dialog->isVisible());
    type(dialog, "findEdit", "x");
    dialog->hide();
    // The matches are at 0, 4 and 8. With the caret at 0 the first F3 passes over the one there
    // and selects 4.
    doc.setSelStart(0);
    editor.setFocus();

    const auto selection = [&doc] {
        return std::pair(doc.SelStart(), doc.SelLength());
    };
    QTest::keyClick(&editor, Qt::Key_F3);
    EXPECT_EQ(selection(), std::pair(4, 1));
    QTest::keyClick(&editor, Qt::Key_F3);
    EXPECT_EQ(selection(), std::pair(8, 1));
    QTest::keyClick(&editor, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(4, 1));
    QTest::keyClick(&editor, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(0, 1));
    QTest::keyClick(&editor, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"Search done."});
    // Searching backwards past the first match puts the caret at the end of the text, 9, so that
    // the next Shift+F3 starts over with the match at 8.
    EXPECT_EQ(selection(), std::pair(9, 0));
    QTest::keyClick(&editor, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(8, 1));
    EXPECT_EQ(doc.text(), "x a X a x");
    EXPECT_FALSE(dialog->isVisible());
}
