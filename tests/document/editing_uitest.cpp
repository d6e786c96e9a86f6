// The editing operations on the real Editor control: offsets, caret, undo, the remembered
// selection and the length limit.

#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <random>

using kivet::kNewDocumentTemplate;

// Most tests here compare the document's text with a literal or a model kept beside it. In a
// Windows-1252 page each character is one byte of text(), so string indexes and sizes serve as
// offsets and lengths; the UTF-8 test has to convert.
class Editing : public ProgramTest
{
protected:
    // A text of that many characters in lines of 100.
    static std::string lines(size_t length)
    {
        std::string text;
        while (text.size() < length)
            text += std::string(98, 'a') + "\r\n";
        // Cuts the last line to fit: 499995 gives 4999 full lines and 95 letters without a break.
        text.resize(length);
        return text;
    }

    // Selects with the focus in the text, then moves the focus to another control.
    void selectThenLeave(TkEdit &doc, int start, int length)
    {
        // The document owns the check box as its parent. It has to be shown, because a hidden
        // widget cannot take the focus. The order matters: the selection is made while the text
        // has the focus, and leaving the text is what fixes the remembered range.
        auto *elsewhere = new QCheckBox("elsewhere", &doc);
        elsewhere->show();
        editorOf(doc).setFocus();
        doc.setSelStart(start);
        doc.setSelLength(length);
        elsewhere->setFocus();
    }
};

TEST_F(Editing, NewDocumentHoldsTheTemplateUnmodifiedWithTheCaretAtTheTop)
{
    TkEdit &doc = newDocument();
    EXPECT_EQ(doc.text(), kNewDocumentTemplate);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.SelStart(), 0);
    EXPECT_EQ(doc.caption(), "Untitled");
    EXPECT_EQ(doc.RememberedStart(), 0);
    EXPECT_EQ(doc.RememberedLength(), 0);
}

TEST_F(Editing, WrapSelectionPutsTheCaretAfterTheSuffix)
{
    TkEdit &doc = documentWith("0123456789");
    doc.setSelStart(5);
    doc.WrapSelection("<h1>", "</h1>");
    EXPECT_EQ(doc.text(), "01234<h1></h1>56789");
    // The caret goes behind both tags: 5 + 4 + 5 = 14. With three characters selected at the start
    // it is 3 + 3 + 4 = 10 below.
    EXPECT_EQ(doc.SelStart(), 14);
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_TRUE(doc.isModified());

    doc.setSelStart(0);
    doc.setSelLength(3);
    doc.WrapSelection("<b>", "</b>");
    EXPECT_EQ(doc.text(), "<b>012</b>34<h1></h1>56789");
    EXPECT_EQ(doc.SelStart(), 10);
}

TEST_F(Editing, ReplaceSelectionRemovesTheSelectedWordAndKeepsBreaksOfTheSelection)
{
    TkEdit &doc = documentWith("one word\r\ntwo");
    doc.setSelStart(4);
    doc.setSelLength(4);
    doc.ReplaceSelection("<p>");
    EXPECT_EQ(doc.text(), "one <p>\r\ntwo");
    // Behind the inserted tag: 4 + 3. The CR LF after the word was not selected and stays.
    EXPECT_EQ(doc.SelStart(), 7);

    doc.setSelStart(0);
    doc.setSelLength(static_cast<int>(doc.text().size()));
    // The selection now spans a line break, which must come through the wrapping unchanged.
    doc.WrapSelection("<ol>\r\n<li>", "\r\n</ol>\r\n");
    EXPECT_EQ(doc.text(), "<ol>\r\n<li>one <p>\r\ntwo\r\n</ol>\r\n");
}

TEST_F(Editing, ProgramTextTakesTheBreakOfALinuxDocument)
{
    TkEdit &doc = documentWith("a\nb\n");
    EXPECT_EQ(doc.lineBreak(), kivet::LineBreak::Lf);
    doc.setSelStart(2);
    doc.setSelLength(1);
    // The program's texts are written with CR LF and go in with the page's LF. The two breaks at
    // the end are the suffix's own and the one that followed "b".
    doc.WrapSelection("<ul>\r\n<li>", "\r\n</ul>\r\n");
    EXPECT_EQ(doc.text(), "a\n<ul>\n<li>b\n</ul>\n\n");
}

TEST_F(Editing, OffsetsCountWindows1252CharactersNotControlBytes)
{
    // Curly quotes and the euro sign are three bytes each inside the control.
    TkEdit &doc = documentWith("\x93\x80\x94 x\r\n\xe9t\xe9");
    // Three signs, a blank, "x", CR, LF and an accented letter make eight characters before "t",
    // but 15 bytes inside the control: 9 + 1 + 1 + 2 + 2. An offset mixed up with a byte position
    // would select something else.
    doc.setSelStart(8);
    doc.setSelLength(1);
    EXPECT_EQ(doc.SelText(), "t");
    doc.WrapSelection("<i>", "</i>");
    EXPECT_EQ(doc.text(), "\x93\x80\x94 x\r\n\xe9<i>t</i>\xe9");
    // 8 + 3 + 1 + 4.
    EXPECT_EQ(doc.SelStart(), 16);
}

// Offsets on a long line are counted from positions found before; edits before, at and after
// those positions, by the program and by typing, must leave every offset right.
TEST_F(Editing, OffsetsStayRightOnALongLineThroughEdits)
{
    // The expected text in Windows-1252 bytes. Each edit below is made both in the document and
    // here, so an error shows at the step that caused it.
    std::string model;
    for (int i = 0; model.size() < 3000; ++i)
        model += i % 3 ? "ab\xe9 " : "\x93q\x94\x80";
    TkEdit &doc = documentWith(model);
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    const char *const inserts[] = {"\x80", "xy", "\r\n", "\x93\x94z", ""};
    // A fixed seed, used through the remainder and not a distribution, gives the same steps in
    // each run and with each standard library.
    std::mt19937 random(14);
    // Positions inside a line break are not places the caret can be.
    const auto position = [&](int limit) {
        // The limit itself is a possible result, so the end of the text is reached as well.
        int at = static_cast<int>(random() % static_cast<unsigned>(limit + 1));
        if (at > 0 && at < static_cast<int>(model.size()) && model[at - 1] == '\r')
            ++at;
        return at;
    };
    for (int step = 0; step < 400; ++step) {
        const int start = position(static_cast<int>(model.size()));
        int end = std::min(static_cast<int>(model.size()), start + position(40));
        // An end between CR and LF moves behind the LF, so the selection holds the pair whole, as
        // the control would.
        if (end > 0 && end < static_cast<int>(model.size()) && model[end - 1] == '\r')
            ++end;
        doc.setSelStart(start);
        doc.setSelLength(end - start);
        ASSERT_EQ(doc.SelStart(), start) << "step " << step;
        ASSERT_EQ(doc.SelLength(), end - start) << "step " << step;
        ASSERT_EQ(doc.SelText(), model.substr(start, end - start)) << "step " << step;
        const std::string text = inserts[random() % std::size(inserts)];
        if (step % 3 == 0) {
            // One key event carrying two characters in UTF-8; the model takes the accented one as
            // its single Windows-1252 byte.
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xC3\xA9t"));
            QApplication::sendEvent(&editor, &typed);
            model.replace(start, end - start, "\xe9t");
        } else if (step % 3 == 1 && end > start) {
            // Backspace is pressed only with something selected. Without a selection it would take
            // the character before the caret, which this model does not follow, so such a step
            // goes to the last branch.
            QTest::keyClick(&editor, Qt::Key_Backspace);
            model.erase(start, end - start);
        } else {
            doc.ReplaceSelection(text);
            model.replace(start, end - start, text);
        }
        ASSERT_EQ(doc.text(), model) << "step " << step;
    }
}

TEST_F(Editing, RememberedSelectionStaysWhenTheFocusLeftTheText)
{
    TkEdit &doc = newDocument();
    selectThenLeave(doc, 3, 3);
    // The focus is elsewhere, so moving the caret must not touch the remembered range, which still
    // covers "ml>" of the first line.
    doc.setSelStart(20);
    EXPECT_EQ(doc.RememberedStart(), 3);
    EXPECT_EQ(doc.RememberedLength(), 3);

    doc.ReplaceRememberedSelection("X");
    EXPECT_EQ(doc.text().substr(0, 6), "<htX\r\n");
}

TEST_F(Editing, WrapRememberedSelectionLeavesTheRememberedCharactersInPlace)
{
    TkEdit &doc = documentWith("0123456789");
    selectThenLeave(doc, 3, 3);
    doc.setSelStart(9);
    doc.WrapRememberedSelection("<h1>", "</h1>");
    EXPECT_EQ(doc.text(), "012<h1>345</h1>6789");
    // The range starts at 3 whatever the caret at 9 says, and the caret ends behind the suffix: 3
    // + 4 + 3 + 5 = 15.
    EXPECT_EQ(doc.SelStart(), 15);
}

TEST_F(Editing, RememberedSelectionFollowsEditsBeforeIt)
{
    TkEdit &doc = documentWith("0123456789");
    selectThenLeave(doc, 5, 2);
    doc.setSelStart(0);
    doc.ReplaceSelection("ab"); // the focus is elsewhere: the remembered range moves along
    // Two characters went in before the range, so 5 becomes 7 and the range still covers "56".
    EXPECT_EQ(doc.RememberedStart(), 7);
    doc.ReplaceRememberedSelection("[56]");
    EXPECT_EQ(doc.text(), "ab01234[56]789");

    // Remembers an empty range in the longer text, which is then replaced by five characters
    // behind its back.
    selectThenLeave(doc, doc.SelStart(), 0);
    doc.replaceWholeText("short", 0);
    doc.InsertAtRememberedStart("!"); // clamped to the shorter text
    EXPECT_EQ(doc.text(), "short!");
}

// Edits of every kind in a UTF-8 page, at any offset, also between the CR and the LF of a line
// break: the length and the offsets stay right, and undoing them all brings the text back.
TEST_F(Editing, EditsKeepLengthAndOffsetsRightAnywhere)
{
    // Without its byte order mark, which makes the file UTF-8 but is no part of text(); the last
    // comparison relies on that.
    std::string page;
    for (int i = 0; page.size() < 2000; ++i)
        page += i % 4 ? "caf\xc3\xa9 \xce\xa3\xce\x8a " : "line\r\n";
    TkEdit &doc = documentWith("\xef\xbb\xbf" + page);
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    const auto characters = [](const std::string &text) {
        return static_cast<int>(kivet::characterCount(text, kivet::Encoding::Utf8));
    };
    // Where the character at offset starts in the UTF-8 text.
    const auto byteOf = [](const std::string &text, int offset) {
        size_t byte = 0;
        for (; byte < text.size(); ++byte) {
            if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80 && offset-- == 0)
                break;
        }
        return byte;
    };
    std::mt19937 random(19);
    for (int step = 0; step < 400; ++step) {
        // Unlike the test before, no offset is moved out of a line break. There is no model here
        // either: after each step the length and the selection are checked against the document's
        // own text.
        const int start = static_cast<int>(random() % static_cast<unsigned>(editor.length() + 1));
        doc.setSelStart(start);
        doc.setSelLength(static_cast<int>(random() % 4));
        switch (step % 8) {
        case 0:
            QTest::keyClick(&editor, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(&editor, Qt::Key_Delete);
            break;
        case 2:
            QTest::keyClick(&editor, Qt::Key_Return);
            break;
        case 3:
            editor.cut();
            break;
        case 4:
            editor.undo();
            break;
        case 5:
            // Undo and Redo in a row, to check the offsets after both directions of the history.
            editor.undo();
            editor.redo();
            break;
        case 6:
            QTest::keyClicks(&editor, "x");
            break;
        default:
            doc.ReplaceSelection("<b>\xe9</b>");
        }
        const std::string text = doc.text();
        ASSERT_EQ(editor.length(), characters(text)) << "step " << step;
        // Looks at a place other than the edited one. SelStart() is read back below instead of
        // trusting start / 2, as the control may keep the caret elsewhere, for instance out of a
        // CR LF pair.
        doc.setSelStart(start / 2);
        doc.setSelLength(5);
        const size_t from = byteOf(text, doc.SelStart());
        ASSERT_EQ(doc.SelText(), text.substr(from, byteOf(text, doc.SelStart() + 5) - from))
            << "step " << step;
    }
    while (editor.canUndo())
        editor.undo();
    // Undoing all that the history holds must lead to the loaded text and to the unmodified state
    // with it.
    EXPECT_EQ(doc.text(), page);
    EXPECT_EQ(editor.length(), characters(page));
    EXPECT_FALSE(doc.isModified());
}

TEST_F(Editing, TypingOverASelectionKeepsOffsetsLengthAndUndo)
{
    TkEdit &doc = documentWith("caf\xE9 one\r\ntwo \x93three\x94");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    doc.setSelStart(5);
    doc.setSelLength(3);
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xC3\xA9!"));
    QApplication::sendEvent(&editor, &typed);
    EXPECT_EQ(doc.text(), "caf\xE9 \xE9!\r\ntwo \x93three\x94");
    EXPECT_EQ(editor.length(), static_cast<int>(doc.text().size()));
    EXPECT_EQ(doc.SelStart(), 7);
    EXPECT_TRUE(doc.isModified());
    // After the first edit the opening quote is at 13, so six characters are the quote and
    // "three"; the closing quote stays.
    doc.setSelStart(13);
    doc.setSelLength(6);
    QTest::keyClicks(&editor, "X");
    EXPECT_EQ(doc.text(), "caf\xE9 \xE9!\r\ntwo X\x94");
    EXPECT_EQ(editor.length(), static_cast<int>(doc.text().size()));
    // Two steps suffice, since typing over a selection is undone together with the removal of what
    // was selected.
    editor.undo();
    editor.undo();
    EXPECT_EQ(doc.text(), "caf\xE9 one\r\ntwo \x93three\x94");
    EXPECT_FALSE(doc.isModified());
}

TEST_F(Editing, LengthLimitRefusesAnInsertionWholeButAllowsDeletion)
{
    TkEdit &doc = documentWith(lines(499995));
    doc.setSelStart(10);
    // 499995 + 9 would be 500004, over the limit of 500000. The insertion is refused whole and
    // does not mark the page as modified; three characters fit and give 499998.
    doc.ReplaceSelection("<h1></h1>");
    EXPECT_EQ(doc.text().size(), 499995u);
    EXPECT_FALSE(doc.isModified());
    doc.ReplaceSelection("<p>");
    EXPECT_EQ(doc.text().size(), 499998u);

    KEditor &editor = editorOf(doc);
    editor.setFocus();
    QTest::keyClicks(&editor, "xyz"); // the third key would pass the limit
    EXPECT_EQ(doc.text().size(), 500000u);
    EXPECT_EQ(doc.text().substr(10, 5), "<p>xy");
    doc.setSelStart(0);
    doc.setSelLength(100);
    // At the limit a deletion must still work: 500000 - 100.
    editor.deleteSelection();
    EXPECT_EQ(doc.text().size(), 499900u);
}

TEST_F(Editing, ATagPairNearTheLimitGoesInWholeOrNotAtAll)
{
    TkEdit &doc = documentWith(lines(499994));
    selectThenLeave(doc, 10, 4);
    // 499994 + 3 = 499997 would fit, but with the suffix it is 500001. The pair has to be measured
    // as one, or the page would keep an opening tag alone.
    doc.WrapRememberedSelection("<b>", "</b>"); // the prefix alone would fit
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of half a million
    // characters.
    EXPECT_TRUE(doc.text() == lines(499994));
    EXPECT_FALSE(doc.isModified());
    // The same short tag twice adds six characters, which reaches 500000 exactly; the limit itself
    // is allowed.
    doc.WrapRememberedSelection("<i>", "<i>"); // exactly to the limit
    EXPECT_EQ(doc.text().size(), 500000u);
    EXPECT_EQ(doc.text().substr(10, 10), "<i>aaaa<i>");
}

TEST_F(Editing, AFileLargerThanTheLimitOpensWhole)
{
    const std::string big = lines(600000);
    TkEdit &doc = documentWith(big);
    EXPECT_EQ(doc.text(), big);
    doc.setSelStart(0);
    doc.setSelLength(3);
    // The limit holds back growth, not editing: three characters for three leave the 600000 as
    // they were.
    doc.ReplaceSelection("<p>"); // as long as before: allowed
    EXPECT_EQ(doc.text().substr(0, 4), "<p>a");
}

TEST_F(Editing, TypedCharactersOutsideTheCodePageBecomeReferences)
{
    TkEdit &doc = documentWith("");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xC5\x91\xE2\x82\xAC"));
    QApplication::sendEvent(&editor, &typed);
    // The first character is U+0151, decimal 337, which Windows-1252 lacks; the euro sign has the
    // byte 80 there and stays a character.
    EXPECT_EQ(doc.text(), "&#337;\x80");
    // A character beyond the first 65536 comes as two UTF-16 halves.
    QKeyEvent emoji(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"));
    QApplication::sendEvent(&editor, &emoji);
    // Both halves must join into one reference: U+1F600 is 128512 in decimal. Taken one by one
    // they would give two references to no character.
    EXPECT_EQ(doc.text(), "&#337;\x80&#128512;");
    EXPECT_EQ(editor.length(), static_cast<int>(doc.text().size()));
}

TEST_F(Editing, DroppedTextIsConvertedLikePastedText)
{
    TkEdit &doc = documentWith("ab\r\ncd");
    KEditor &editor = editorOf(doc);
    QMimeData data;
    // Holds a character outside Windows-1252 and a lone LF, so the drop has to go through both
    // conversions: to a reference, and to the page's CR LF.
    data.setText(QString::fromUtf8("\xC5\x91-\n-"));
    const QPoint at(12, 3); // before the first character
    // Qt delivers a drag as enter, move and drop, and a scroll area takes them through its
    // viewport, so all three are sent there in that order.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    EXPECT_EQ(doc.text(), "&#337;-\r\n-ab\r\ncd");
    // The offsets of the control and of the text agree, so later commands hit the right place.
    EXPECT_EQ(editor.length(), static_cast<int>(doc.text().size()));
}

TEST_F(Editing, EditMenuFollowsSelectionAndClipboard)
{
    TkEdit &doc = newDocument();
    QApplication::clipboard()->clear();
    doc.setSelStart(2);
    // Nothing is selected, the clipboard is empty and the page has no history, so only Select all
    // has something to do.
    doc.Edit1Click();
    const DocumentMenus &m = doc.menus();
    EXPECT_FALSE(m.Cut1->isEnabled());
    EXPECT_FALSE(m.Copy1->isEnabled());
    EXPECT_FALSE(m.Delete1->isEnabled());
    EXPECT_FALSE(m.Paste1->isEnabled());
    EXPECT_FALSE(m.Undo1->isEnabled());
    EXPECT_TRUE(m.Selectall1->isEnabled());

    doc.setSelLength(3); // no menu opened: the shortcuts must work all the same
    EXPECT_TRUE(m.Cut1->isEnabled());
    EXPECT_TRUE(m.Cut2->isEnabled());
    m.Copy1->trigger();
    EXPECT_TRUE(m.Paste1->isEnabled());
    // The page starts with "<html>", so three characters from offset 2 are "tml"; pasted at the
    // top they come before the "<h" still there.
    EXPECT_EQ(QApplication::clipboard()->text(), "tml");
    doc.setSelStart(0);
    m.Paste1->trigger();
    EXPECT_EQ(doc.text().substr(0, 5), "tml<h");
    m.Selectall1->trigger();
    EXPECT_EQ(doc.SelLength(), static_cast<int>(doc.text().size()));
}

TEST_F(Editing, ControlKeysThatWouldRewriteLinesAreGone)
{
    TkEdit &doc = documentWith("line\r\n");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    // Ctrl+L is Go to line now: it asks, and cancelled it leaves the line as it was.
    QTimer::singleShot(0, [] {
        // Set up before the keys are sent, because a modal dialog keeps the key click from
        // returning until it is closed; the timer fires inside the dialog's own event loop.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    for (const char key : {'L', 'T', 'U'})
        QTest::keyClick(&editor, key, Qt::ControlModifier);
    // The caret is still at the top, so the single tab is the only trace that all four keys may
    // leave.
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(doc.text(), "\tline\r\n");

    // Ctrl+D arrives as the shortcut of a menu command, and Qt matches such shortcuts only in the
    // active window.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    doc.setSelStart(1);
    doc.setSelLength(2);
    QTest::keyClick(&editor, Qt::Key_D, Qt::ControlModifier); // the Edit menu's Delete
    EXPECT_EQ(doc.text(), "\tne\r\n");
}

TEST_F(Editing, CtrlDInAFieldOfABarLeavesTheDocumentAlone)
{
    TkEdit &doc = documentWith("abcdef");
    main->activateWindow();
    doc.setSelStart(1);
    doc.setSelLength(2);
    doc.menus().Frames1->trigger();
    auto *field = find<QLineEdit>(&doc, "kFramesTest");
    ASSERT_NE(field, nullptr);
    // The text keeps its selection of "bc" while the field has the focus, so a shortcut that
    // reached the document would show as lost characters.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(doc.text(), "abcdef");

    // The same key with the focus back in the text does delete, which proves that the window was
    // active and the check above not empty.
    editorOf(doc).setFocus();
    QTest::keyClick(&editorOf(doc), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(doc.text(), "adef");
}

TEST_F(Editing, EnterTypesTheDocumentsOwnBreak)
{
    TkEdit &doc = documentWith("a\nb\n");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    // The caret stands before the first LF, so the new break adds an empty line; a CR LF here
    // would leave the page with mixed breaks.
    doc.setSelStart(1);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(doc.text(), "a\n\nb\n");
}

TEST_F(Editing, UpdateStampsReplaceTheSelection)
{
    TkEdit &doc = documentWith("word");
    doc.setSelStart(0);
    doc.setSelLength(4);
    doc.menus().kUpdateStamp->trigger();
    // rfind with position 0 can match only at the very start, so it tests the prefix without
    // searching the text. The date after it changes and is not compared.
    EXPECT_EQ(doc.text().rfind("Updated: ", 0), 0u);
    doc.setSelStart(0);
    doc.setSelLength(static_cast<int>(doc.text().size()));
    doc.menus().kUpdateComment->trigger();
    const std::string text = doc.text();
    EXPECT_EQ(text.rfind("<!-- Updated: ", 0), 0u);
    // The last six characters: a blank, the three of the closing mark, CR and LF. The caret must
    // follow the break, ready for the next line.
    EXPECT_EQ(text.substr(text.size() - 6), " -->\r\n");
    EXPECT_EQ(doc.SelStart(), static_cast<int>(text.size()));
}

TEST_F(Editing, ABarCommandShowsOneBarAtATimeAndHidesItAgain)
{
    TkEdit &doc = newDocument();
    auto *type = new QWidget;
    auto *color = new QWidget;
    // Makes the function that hands over the panel. The inner lambda copies the pointer, because
    // the parameter is gone by the time the document calls it.
    const auto built = [](QWidget *panel) {
        return [panel] {
            return BarPanel{panel, nullptr, {}};
        };
    };
    // The number divides the height of the main window's client area: 4 gives the bar a quarter of
    // it, 6 a sixth, rounded down as integers.
    doc.registerBar(BarKind::Type, built(type), 4, doc.barCommand(BarKind::Type));
    doc.registerBar(BarKind::Color, built(color), 6, doc.barCommand(BarKind::Color));
    EXPECT_TRUE(doc.barCommand(BarKind::Type)->isEnabled());

    doc.barCommand(BarKind::Type)->trigger();
    EXPECT_TRUE(type->isVisible());
    EXPECT_EQ(type->height(), main->clientHeight() / 4);
    doc.barCommand(BarKind::Color)->trigger();
    EXPECT_FALSE(type->isVisible());
    EXPECT_TRUE(color->isVisible());
    EXPECT_EQ(color->height(), main->clientHeight() / 6);
    // The command of the bar already shown hides it, and with no bar left the area that holds them
    // must go too, or it would take room from the text.
    doc.barCommand(BarKind::Color)->trigger();
    EXPECT_FALSE(color->isVisible());
    EXPECT_FALSE(doc.bars()->isVisible());
}

TEST_F(Editing, ThePopupMenuOpensAnywhereInTheWindow)
{
    TkEdit &doc = newDocument();
    doc.menus().kType1->trigger();
    auto *panel = find<QWidget>(&doc, "kTypePanel");
    ASSERT_TRUE(panel && panel->isVisible());
    // The cast gives both entries the same type, without which the braces could not form a list
    // for the loop.
    for (QWidget *target : {panel, static_cast<QWidget *>(editorOf(doc).viewport())}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3),
                                target->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(target, &click);
        EXPECT_TRUE(doc.menus().PopupMenu1->isVisible()) << target->objectName().toStdString();
        // Hidden again before the next target, otherwise the menu left from the first click would
        // pass the check for the second.
        doc.menus().PopupMenu1->hide();
    }
}
