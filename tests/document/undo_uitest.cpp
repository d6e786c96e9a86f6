// Undo and Redo after every kind of program edit, driven through the real bars, menus and
// dialogs: each edit is one step that gives back the text and the selection it replaced.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// A snapshot of the text and the selection. The defaulted comparison covers the three fields, so
// an undo that restores the text but misplaces the selection still fails a test.
struct State
{
    std::string text;
    int start;
    int length;
    bool operator==(const State &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of State;
// failures then show the values and not raw bytes.
void PrintTo(const State &s, std::ostream *os)
{
    *os << "{\"" << s.text << "\", " << s.start << ", " << s.length << "}";
}

// "two" occurs once, at offset 55, so searching for it gives one clear selection.
const std::string kPage = "<html>\r\n<head>\r\n<title>x</title>\r\n</head>\r\n<body>\r\n"
                          "one two three\r\n</body>\r\n</html>";

} // namespace

// Adds to the program fixture what the undo tests share: taking a State, clicking real widgets,
// opening a bar and making a known selection. The tests compare a State taken before an edit with
// the one after undo, and the one after the edit with the one after redo.
class Undo : public ProgramTest
{
protected:
    static State stateOf(TkEdit &doc) { return {doc.text(), doc.SelStart(), doc.SelLength()}; }

    void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }

    void clickIn(TkEdit &doc, const char *name) { click(find<QWidget>(&doc, name)); }

    void showBar(TkEdit &doc, BarKind kind)
    {
        doc.barCommand(kind)->trigger();
        settle();
    }

    // Selects "two" with the focus in the text, as the user would before using a bar.
    static void selectTwo(TkEdit &doc)
    {
        doc.editor()->setFocus();
        // The offset is looked up each time because earlier typing shifts it: with "!" in front of
        // kPage it is 56, not 55.
        const int at = static_cast<int>(doc.text().find("two"));
        doc.setSelStart(at);
        doc.setSelLength(3);
    }
};

// Runs one script over a table of commands, each on a fresh document: type "!", prepare, select,
// run, then undo and redo. A new kind of program edit is covered by adding a row to the table.
TEST_F(Undo, EveryProgramEditIsOneStepThatUndoAndRedoTakeWhole)
{
    // prepare opens what the command needs; the selection is made after it.
    struct Command
    {
        const char *label;
        std::function<void(TkEdit &)> prepare;
        std::function<void(TkEdit &)> run;
    };
    // Builds a step for the table. The inner lambda copies kind, since it runs long after this
    // call has returned.
    const auto bar = [this](BarKind kind) {
        return [this, kind](TkEdit &d) {
            showBar(d, kind);
        };
    };
    const auto button = [this](const char *name) {
        return [this, name](TkEdit &d) {
            clickIn(d, name);
        };
    };
    const Command commands[] = {
        {"wrap", bar(BarKind::Type), button("ktypeh1")},
        {"insert", bar(BarKind::Type), button("ktypeli")},
        {"case", bar(BarKind::Type), button("ktypeupcase")},
        {"stamp", [](TkEdit &) {},
         [](TkEdit &d) {
             d.menus().kUpdateComment->trigger();
         }},
        {"meta tags", [](TkEdit &) {},
         [](TkEdit &d) {
             d.menus().kmenuPasteMeta->trigger();
         }},
        {"table", bar(BarKind::Table), button("kPasteTable")},
        {"frames", bar(BarKind::Frames), button("kinsertFrames")},
        {"custom tag", bar(BarKind::Code),
         [this](TkEdit &d) {
             auto *list = find<QListWidget>(&d, "kCodeListBox");
             // visualItemRect gives viewport coordinates, so the mouse events go to the list's
             // viewport and not to the list itself.
             const QPoint at = list->visualItemRect(list->item(0)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
             settle();
         }},
        {"replace all",
         [this](TkEdit &d) {
             d.menus().kReplace->trigger();
             settle();
             auto *dialog = find<QDialog>(&d, "ReplaceDialog1");
             // kPage holds this letter several times, so one run can make several replacements,
             // which must still go back with a single undo.
             find<QLineEdit>(dialog, "findEdit")->setText("t");
             find<QLineEdit>(dialog, "replaceEdit")->setText("TT");
         },
         [this](TkEdit &d) {
             click(find<QPushButton>(find<QDialog>(&d, "ReplaceDialog1"), "replaceAllButton"));
             dialogs.takeMessages();
         }},
    };
    for (const Command &command : commands) {
        SCOPED_TRACE(command.label);
        TkEdit &doc = documentWith(kPage);
        KEditor &editor = editorOf(doc);
        // An edit of the user's own comes first; its step must survive the command's.
        editor.setFocus();
        doc.setSelStart(0);
        // Leaves a typed step in the history. If the command merged with it, the first undo below
        // would take the "!" away too and the comparison with before would fail.
        QTest::keyClicks(&editor, "!");
        command.prepare(doc);
        selectTwo(doc);
        const State before = stateOf(doc);

        command.run(doc);
        const State after = stateOf(doc);
        // Stops here if the command changed nothing; the undo below would then take back the "!"
        // and the failure would point at the wrong cause.
        ASSERT_NE(after.text, before.text);

        editor.undo();
        EXPECT_EQ(stateOf(doc), before);
        // The "!" is still in the text, so it differs from the loaded page.
        EXPECT_TRUE(doc.isModified());
        editor.redo();
        EXPECT_EQ(stateOf(doc), after);
        // The first undo takes back the command again, the second the "!", which leaves the page
        // as loaded.
        editor.undo();
        editor.undo();
        EXPECT_EQ(doc.text(), kPage);
        EXPECT_FALSE(editor.canUndo()) << "nothing before the load";
        EXPECT_FALSE(doc.isModified()); // back at the text of the file
        doc.close();
        settle();
    }
}

TEST_F(Undo, TheKeysAndTheMenuRestoreTheSelectionToo)
{
    TkEdit &doc = documentWith(kPage);
    KEditor &editor = editorOf(doc);
    selectTwo(doc);
    const State before = stateOf(doc);
    doc.WrapSelection("<b>", "</b>");
    const State after = stateOf(doc);

    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stateOf(doc), before);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(stateOf(doc), after);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(stateOf(doc), after);

    // The enabled states are read after Edit1Click each time. The call also matters for the
    // triggers that follow, because a disabled QAction ignores trigger().
    doc.Edit1Click();
    EXPECT_TRUE(doc.menus().Undo1->isEnabled());
    EXPECT_FALSE(doc.menus().Redo1->isEnabled());
    doc.menus().Undo1->trigger();
    EXPECT_EQ(stateOf(doc), before);
    doc.Edit1Click();
    EXPECT_FALSE(doc.menus().Undo1->isEnabled());
    EXPECT_TRUE(doc.menus().Redo1->isEnabled());
    doc.menus().Redo1->trigger();
    EXPECT_EQ(stateOf(doc), after);
}

TEST_F(Undo, TheRememberedSelectionCommandsAreOneStepEach)
{
    TkEdit &doc = documentWith("0123456789");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    doc.setSelStart(3);
    doc.setSelLength(3);
    // The wrap below works on the remembered selection, so this confirms that the selection was
    // recorded before relying on it.
    ASSERT_EQ(doc.RememberedLength(), 3);
    doc.WrapRememberedSelection("<h1>", "</h1>");
    EXPECT_EQ(doc.text(), "012<h1>345</h1>6789");
    editor.undo();
    EXPECT_EQ(stateOf(doc), (State{"0123456789", 3, 3}));
    editor.redo();
    // The caret ends behind the closing tag: 3 + 4 for "<h1>" + 3 for "345" + 5 for "</h1>" = 15,
    // with nothing selected.
    EXPECT_EQ(stateOf(doc), (State{"012<h1>345</h1>6789", 15, 0}));
}

TEST_F(Undo, ARefusedEditLeavesTheHistoryAlone)
{
    // The document starts exactly at the limit, so inserting a single character is already refused
    // and must not leave an empty step behind.
    TkEdit &doc = documentWith(std::string(kivet::kMaxDocumentLength, 'a'));
    KEditor &editor = editorOf(doc);
    doc.setSelStart(5);
    doc.ReplaceSelection("b");
    EXPECT_FALSE(editor.canUndo());
    doc.setSelStart(0);
    doc.setSelLength(1);
    doc.ReplaceSelection("");
    // Brings the text back to the full limit with its first character selected. Putting "bb" over
    // that one character would make the text one too long, while a refused edit must not clear the
    // redo step.
    editor.undo();
    doc.ReplaceSelection("bb"); // refused: Redo still brings the deletion back
    EXPECT_TRUE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(doc.text().size(), kivet::kMaxDocumentLength - 1);
}

TEST_F(Undo, AnImportsHistoryStartsAtItsConvertedTextAndStaysModified)
{
    writeFile("prices.txt", "a\tb");
    start();
    // Queued before the menu item is triggered, so that the file name is ready when the import
    // asks for one.
    dialogs.files.push_back(path("prices.txt"));
    main->menus().kImportTable->trigger();
    settle();
    TkEdit *doc = main->activeDocument();
    ASSERT_NE(doc, nullptr);
    KEditor &editor = editorOf(*doc);
    const std::string converted = doc->text();
    EXPECT_NE(converted, "a\tb");
    EXPECT_FALSE(editor.canUndo());

    doc->setSelStart(0);
    doc->ReplaceSelection("<p>");
    editor.undo();
    EXPECT_EQ(doc->text(), converted);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_TRUE(doc->isModified()); // the converted text is in no file yet
}

TEST_F(Undo, SavingMovesThePointWhereTheDocumentIsUnmodified)
{
    TkEdit &doc = documentWith("abc");
    KEditor &editor = editorOf(doc);
    // The saved text is "abcd", so going back to the loaded "abc" now counts as a modification,
    // and redo returns to the unmodified point.
    doc.setSelStart(3);
    doc.ReplaceSelection("d");
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "abcd");
    EXPECT_FALSE(doc.isModified());
    editor.undo();
    EXPECT_TRUE(doc.isModified());
    editor.redo();
    EXPECT_FALSE(doc.isModified());
}

TEST_F(Undo, LoadingAFileEmptiesTheHistory)
{
    TkEdit &doc = newDocument();
    KEditor &editor = editorOf(doc);
    // Gives the history a step first; otherwise the checks after the load would pass on a document
    // that never had one.
    doc.ReplaceSelection("<p>");
    EXPECT_TRUE(editor.canUndo());
    writeFile("other.htm", "other");
    ASSERT_TRUE(doc.LoadDocument(path("other.htm")));
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
}

// Typed text goes back in runs, as in every editor people use: one step per typed run, one per
// run of Backspaces, and every program edit a step of its own between them.
TEST_F(Undo, TypedRunsGoBackWholeAndProgramEditsStayStepsOfTheirOwn)
{
    TkEdit &doc = documentWith("hello");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    doc.setSelStart(5);
    const auto undoOnce = [&] {
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        return doc.text();
    };

    // Builds four steps: the typed " world", the inserted "<br>", the typed "big" and the two
    // Backspaces together. The undos below take them back in reverse order.
    QTest::keyClicks(&editor, " world");
    doc.ReplaceSelection("<br>");
    QTest::keyClicks(&editor, "big");
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(doc.text(), "hello world<br>b");

    EXPECT_EQ(undoOnce(), "hello world<br>big");
    EXPECT_EQ(undoOnce(), "hello world<br>");
    EXPECT_EQ(undoOnce(), "hello world");
    EXPECT_EQ(undoOnce(), "hello");
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(doc.isModified());
    // Three redos for four steps: the run of Backspaces stays undone, so the text ends with "big".
    for (const char *redone : {"hello world", "hello world<br>", "hello world<br>big"}) {
        QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(doc.text(), redone);
    }
}

TEST_F(Undo, ACaretMoveOrEnterEndsATypedRun)
{
    TkEdit &doc = documentWith("");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    QTest::keyClicks(&editor, "ab");
    // Left and Right bring the caret back to where it was, yet "cd" must still start a new step.
    // Return is a step of its own, which makes four undos down to the empty text.
    QTest::keyClick(&editor, Qt::Key_Left);
    QTest::keyClick(&editor, Qt::Key_Right);
    QTest::keyClicks(&editor, "cd");
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "ef");
    ASSERT_EQ(doc.text(), "abcd\r\nef");
    for (const char *left : {"abcd\r\n", "abcd", "ab", ""}) {
        editor.undo();
        EXPECT_EQ(doc.text(), left);
    }
}

TEST_F(Undo, TypingOverASelectionGivesTheSelectionBack)
{
    TkEdit &doc = documentWith("one two three");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    doc.setSelStart(4);
    doc.setSelLength(3);
    QTest::keyClicks(&editor, "six");
    ASSERT_EQ(doc.text(), "one six three");
    // Two undos have to restore the text and use up the history; the text between them is not
    // checked.
    editor.undo();
    editor.undo();
    EXPECT_EQ(doc.text(), "one two three");
    EXPECT_FALSE(editor.canUndo());
}
