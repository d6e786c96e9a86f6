// Help while typing markup, tried with the keys on the real Editor: end tags completed, start
// tags closed as they are typed, the partner of a tag marked and reached, folding, the list of
// headings and the page check.

#include "document/ui/editor.h"
#include "document/ui/markup_tools.h"
#include "document/ui/page_check.h"
#include "support/control_state.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>

class MarkupHelp : public ProgramTest
{
protected:
    // Types keys at the end of "marker" in a document holding page.
    void typeAfter(TkEdit &doc, const std::string &marker, const char *keys)
    {
        const auto at = doc.text().find(marker);
        ASSERT_NE(at, std::string::npos);
        doc.setSelStart(static_cast<int>(at + marker.size()));
        doc.setSelLength(0);
        editorOf(doc).setFocus();
        QTest::keyClicks(&editorOf(doc), keys);
    }

    // The characters that the tag-partner mark covers, as the user sees them.
    std::string marked(TkEdit &doc)
    {
        KEditor &editor = editorOf(doc);
        // The marks follow the paint.
        editor.viewport()->repaint();
        QApplication::processEvents();
        std::string shown;
        for (int at = 0; at < editor.length(); ++at) {
            if (controlState(editor, QsciScintillaBase::SCI_INDICATORVALUEAT, 9, at) != 0)
                shown += doc.text()[static_cast<size_t>(at)];
            else if (!shown.empty() && shown.back() != ' ')
                shown += ' ';
        }
        return shown;
    }
};

TEST_F(MarkupHelp, SlashAfterLessThanCompletesTheInnermostOpenElement)
{
    start();
    // "caf\xe9" makes a Windows-1252 page, "caf\xc3\xa9" a UTF-8 one.
    for (const std::string word : {"caf\xe9", "caf\xc3\xa9"}) {
        const std::string name = std::to_string(word.size()) + ".htm";
        writeFile(name, "<body>\n<ul>\n<li>one</li>\n<br>\nX\n</body><!-- " + word + " -->");
        TkEdit &doc = *open(name);
        typeAfter(doc, "X", "</");
        EXPECT_NE(doc.text().find("X</ul>\n</body>"), std::string::npos) << doc.text();
        EXPECT_EQ(doc.SelStart(), static_cast<int>(doc.text().find("\n</body>")));
        // The completion and the characters typed with it are taken back together.
        editorOf(doc).undo();
        EXPECT_NE(doc.text().find("\nX\n</body>"), std::string::npos);
        typeAfter(doc, "X", "<p title=\"a</");
        EXPECT_NE(doc.text().find("X<p title=\"a</\n"), std::string::npos);
        editorOf(doc).undo();
        EXPECT_FALSE(doc.isModified());
    }
}

TEST_F(MarkupHelp, ClosingStartTagsIsAnOptionKeptInTheSettings)
{
    TkEdit &doc = documentWith("<body>\r\nX\r\n</body>");
    typeAfter(doc, "X", "<div class=\"a>b\">");
    EXPECT_EQ(doc.text(), "<body>\r\nX<div class=\"a>b\">\r\n</body>");

    QAction *option = doc.menus().kCloseTags;
    EXPECT_FALSE(option->isChecked());
    option->trigger();
    EXPECT_TRUE(option->isChecked());
    typeAfter(doc, "X", "<p>one<br>");
    EXPECT_EQ(doc.text(), "<body>\r\nX<p>one<br></p><div class=\"a>b\">\r\n</body>");
    EXPECT_EQ(doc.SelStart(), static_cast<int>(doc.text().find("</p>")));
    // The end tag goes with the ">", the text typed between the tags is a step of its own.
    editorOf(doc).undo();
    EXPECT_EQ(doc.text(), "<body>\r\nX<p></p><div class=\"a>b\">\r\n</body>");
    editorOf(doc).undo();
    editorOf(doc).undo();
    EXPECT_FALSE(doc.isModified());

    ASSERT_TRUE(exitProgram());
    EXPECT_NE(readFile("kivet.ini").find("CloseTags=1\r\n"), std::string::npos);
    start();
    EXPECT_TRUE(newDocument().menus().kCloseTags->isChecked());
}

TEST_F(MarkupHelp, ACompletionIsHeldToTheLengthLimitWithItsCharacter)
{
    std::string page = "<div>" + std::string(499993, 'a');
    TkEdit &doc = documentWith(page);
    typeAfter(doc, "aaa", "<");
    typeAfter(doc, "aaa<", "/"); // "/div>" would pass the limit
    EXPECT_EQ(doc.text().size(), 499999u);
    EXPECT_EQ(doc.text().find("/"), std::string::npos);
}

TEST_F(MarkupHelp, ThePartnerOfTheTagAtTheCaretIsMarkedAndReached)
{
    TkEdit &doc = documentWith("<div>\n<div id=\"a>b\">x</div>\n<br>\n</div>\n");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    doc.setSelStart(2);
    EXPECT_EQ(marked(doc), "div div ");
    const int outerEnd = static_cast<int>(doc.text().rfind("div"));
    QTest::keyClick(&editor, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(doc.SelStart(), outerEnd);
    EXPECT_EQ(doc.SelLength(), 0);
    QTest::keyClick(&editor, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(doc.SelStart(), 1);

    // Inner pair, then a void element and plain text: no mark.
    doc.setSelStart(static_cast<int>(doc.text().find("div id")) + 1);
    EXPECT_EQ(marked(doc), "div div ");
    doc.setSelStart(static_cast<int>(doc.text().find("br")));
    EXPECT_EQ(marked(doc), "");
    QTest::keyClick(&editor, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(doc.SelStart(), static_cast<int>(doc.text().find("br")));
    EXPECT_FALSE(doc.isModified());
}

// The marks are made after a paint; made again unchanged they must not set off another one.
TEST_F(MarkupHelp, OnceTheMarksAreMadeTheViewRests)
{
    TkEdit &doc = documentWith("<style>\np { color: red; }\n</style>\n<div>\nx\n</div>\n");
    KEditor &editor = editorOf(doc);
    controlState(editor, QsciScintillaBase::SCI_SETCARETPERIOD, 0);
    editor.setFocus();
    doc.setSelStart(static_cast<int>(doc.text().find("div")) + 1);
    EXPECT_EQ(marked(doc), "div div ");
    struct PaintCount : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    editor.viewport()->installEventFilter(&count);
    QTest::qWait(100);
    EXPECT_EQ(count.paints, 0);
    EXPECT_EQ(marked(doc), "div div ");
}

TEST_F(MarkupHelp, FoldingIsAnOptionAndAClickInItsMarginFoldsAnElement)
{
    TkEdit &doc = documentWith("<body>\n<div>\none\ntwo\n</div>\n<!-- a\nnote -->\n</body>\n");
    KEditor &editor = editorOf(doc);
    const auto state = [&editor](unsigned int message, unsigned long w = 0) {
        return controlState(editor, message, w);
    };
    EXPECT_EQ(state(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2), 0);
    doc.menus().kFolding->trigger();
    const long width = state(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2);
    ASSERT_GT(width, 0);
    controlState(editor, QsciScintillaBase::SCI_COLOURISE, 0, -1);
    for (const int header : {1, 5})
        EXPECT_TRUE(state(QsciScintillaBase::SCI_GETFOLDLEVEL, header) &
                    QsciScintillaBase::SC_FOLDLEVELHEADERFLAG)
            << header;

    // A click on the sign beside "<div>" hides the lines inside it; the text stays as it was.
    int x = 0;
    for (int margin = 0; margin < 2; ++margin)
        x += static_cast<int>(state(QsciScintillaBase::SCI_GETMARGINWIDTHN, margin));
    const int y = static_cast<int>(controlState(editor, QsciScintillaBase::SCI_POINTYFROMPOSITION,
                                                0, static_cast<long>(doc.text().find("<div>")))) +
                  2;
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(x + int(width) / 2, y));
    EXPECT_FALSE(state(QsciScintillaBase::SCI_GETLINEVISIBLE, 2));
    EXPECT_TRUE(state(QsciScintillaBase::SCI_GETLINEVISIBLE, 6));
    // Selecting folded text shows it again.
    doc.setSelStart(static_cast<int>(doc.text().find("two")));
    EXPECT_TRUE(state(QsciScintillaBase::SCI_GETLINEVISIBLE, 3));
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(x + int(width) / 2, y));
    EXPECT_FALSE(state(QsciScintillaBase::SCI_GETLINEVISIBLE, 3));
    EXPECT_FALSE(doc.isModified());

    doc.menus().kFolding->trigger();
    EXPECT_EQ(state(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2), 0);
    EXPECT_TRUE(state(QsciScintillaBase::SCI_GETLINEVISIBLE, 3));
    doc.menus().kFolding->trigger();
    ASSERT_TRUE(exitProgram());
    EXPECT_NE(readFile("kivet.ini").find("Folding=1\r\n"), std::string::npos);
}

TEST_F(MarkupHelp, HeadingsListsTheTitleAndHeadingsAndMovesTheCaretToTheChosenOne)
{
    const std::string page = "<html><head><title>Caf\xc3\xa9 page</title></head><body>\n"
                             "<h1>Top</h1>\n<p>d\xc3\xa9j\xc3\xa0</p>\n<h3>Deep <b>one</b></h3>\n";
    TkEdit &doc = documentWith(page);
    ASSERT_EQ(doc.encoding(), kivet::Encoding::Utf8);
    QAction *headings = doc.menus().kHeadings;
    headings->trigger();
    auto *dialog = find<QDialog>(&doc, "kHeadingsDialog");
    ASSERT_NE(dialog, nullptr);
    auto *list = find<QListWidget>(dialog, "kHeadingList");
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("Title  Caf\xc3\xa9 page"), "h1  Top",
                                  "    h3  Deep one"}));
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    // Two characters of the page before it take two bytes each.
    EXPECT_EQ(doc.SelStart(), static_cast<int>(page.find("<h3>")) - 3);
    EXPECT_EQ(doc.SelLength(), 0);
    settle();
    EXPECT_EQ(doc.findChild<QDialog *>("kHeadingsDialog"), nullptr);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(MarkupHelp, CheckPageListsTidysMessagesAndAClickMovesThere)
{
    const std::string page = "<!DOCTYPE html>\r\n<html>\r\n<head><title>t</title></head>\r\n"
                             "<body>\r\n<p>one</p>\r\n\t<p>a <b>two</p>\r\n</body>\r\n</html>\r\n";
    TkEdit &doc = documentWith(page);
    EXPECT_EQ(doc.markupTools()->checkList(), nullptr); // made at the first check
    doc.menus().kCheckPage->trigger();
    QListWidget *list = doc.markupTools()->checkList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&doc));
    ASSERT_EQ(list->count(), 1);
    QListWidgetItem *missing = list->item(0);
    // The tab before it is one column, as it is one character.
    EXPECT_EQ(missing->text().toStdString(), "Line 6, column 7: Warning: missing </b> before </p>");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(missing).center());
    EXPECT_EQ(doc.SelStart(), static_cast<int>(page.find("<b>")));
    EXPECT_EQ(doc.text(), page);
    EXPECT_FALSE(doc.isModified());

    // The list stays until the next check, which finds nothing to say on a sound page.
    doc.setSelStart(static_cast<int>(page.find("two")));
    doc.setSelLength(3);
    doc.ReplaceSelection("two</b>");
    EXPECT_TRUE(list->isVisibleTo(&doc));
    EXPECT_EQ(list->count(), 1);
    QTest::keyClick(doc.editor(), Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "No warnings or errors.");
}

TEST_F(MarkupHelp, CheckPageTakesAnyBytes)
{
    const std::string bytes("\0<\xff\x80<<p <!--\r<b\xc3", 17);
    for (const auto encoding : {kivet::Encoding::Windows1252, kivet::Encoding::Utf8}) {
        const std::vector<PageMessage> messages = checkPage(bytes, encoding);
        EXPECT_FALSE(messages.empty());
        for (const PageMessage &message : messages)
            EXPECT_FALSE(message.text.empty());
    }
}

// Tidy reads the other code pages as their characters: a column counts characters, a message
// quotes them, and the page's own declaration is no complaint.
TEST_F(MarkupHelp, CheckPageReadsAPageInAnotherCodePage)
{
    // "Жук" and an attribute "жук" in KOI8-R.
    const std::string page =
        "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"koi8-r\">"
        "<title>t</title></head>\n<body><p>\xF6\xD5\xCB <b \xD6\xD5\xCB=\"1\">x</b>"
        "</p></body></html>\n";
    const std::vector<PageMessage> messages = checkPage(page, kivet::Encoding::Koi8R);
    ASSERT_EQ(messages.size(), 1u) << messages.front().text;
    EXPECT_EQ(messages.front().line, 3);
    EXPECT_EQ(messages.front().column, 14);
    EXPECT_NE(messages.front().text.find("жук"), std::string::npos) << messages.front().text;
}

TEST_F(MarkupHelp, CompletionListsWordsThatTypingFiltersAndEnterOrTabAccepts)
{
    TkEdit &doc = documentWith("<body>\n\n</body>");
    KEditor &editor = editorOf(doc);
    const auto listShown = [&editor] {
        return controlState(editor, QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
    };
    doc.setSelStart(7);
    editor.setFocus();
    QTest::keyClicks(&editor, "<b");
    ASSERT_TRUE(listShown());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
    QTest::keyClicks(&editor, "lo");
    ASSERT_TRUE(listShown());
    QTest::keyClick(&editor, Qt::Key_Return);
    settle();
    EXPECT_FALSE(listShown());
    EXPECT_EQ(doc.text(), "<body>\n<blockquote\n</body>");

    // An attribute of the element, the caret between its quotes; Tab accepts too.
    QTest::keyClicks(&editor, " ci");
    ASSERT_TRUE(listShown());
    QTest::keyClick(&editor, Qt::Key_Tab);
    settle();
    EXPECT_EQ(doc.text(), "<body>\n<blockquote cite=\"\"\n</body>");
    EXPECT_EQ(doc.SelStart(), static_cast<int>(doc.text().find("\"\"")) + 1);

    // Arrows move in the list; Escape closes it and leaves the text as typed.
    doc.setSelStart(static_cast<int>(doc.text().find("\n</body>")));
    QTest::keyClicks(&editor, ">caf&eacu");
    ASSERT_TRUE(listShown());
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(listShown());
    QTest::keyClicks(&editor, "t");
    ASSERT_TRUE(listShown());
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Up);
    QTest::keyClick(&editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(doc.text(), "<body>\n<blockquote cite=\"\">caf&eacute;\n</body>");
    // A word typed on to nothing in the list closes it.
    QTest::keyClicks(&editor, " <zz");
    EXPECT_FALSE(listShown());
    // Taking back the accepted word gives back what was typed of it.
    editor.undo();
    editor.undo();
    EXPECT_EQ(doc.text(), "<body>\n<blockquote cite=\"\">caf&eacut\n</body>");
}

TEST_F(MarkupHelp, TheCompletionListNeverOpensByItselfInAVeryLargePage)
{
    TkEdit &doc = documentWith(std::string(2'000'001, 'a'));
    KEditor &editor = editorOf(doc);
    doc.setSelStart(10);
    editor.setFocus();
    QTest::keyClicks(&editor, "<b");
    EXPECT_EQ(controlState(editor, QsciScintillaBase::SCI_AUTOCACTIVE), 0);
}

TEST_F(MarkupHelp, StyleSheetsAreColouredAsTheyAreTyped)
{
    const std::string page = "<html><head><style>\np { color: red; } /* note */\n</style></head>"
                             "<body><p>color: red</p></body></html>";
    TkEdit &doc = documentWith(page);
    KEditor &editor = editorOf(doc);
    doc.FormActivate();
    const auto partAt = [&](size_t at) {
        editor.viewport()->repaint();
        QApplication::processEvents();
        for (int part = 0; part < 4; ++part) {
            if (controlState(editor, QsciScintillaBase::SCI_INDICATORVALUEAT, 10 + part,
                             static_cast<long>(at)) != 0)
                return part;
        }
        return -1;
    };
    EXPECT_EQ(partAt(page.find("p {")), 0);
    EXPECT_EQ(partAt(page.find("color")), 1);
    EXPECT_EQ(partAt(page.find("red")), 2);
    EXPECT_EQ(partAt(page.find("note")), 3);
    EXPECT_EQ(partAt(page.rfind("color")), -1); // text of the page, not of a sheet
    for (int part = 0; part < 4; ++part)
        EXPECT_NE(controlState(editor, QsciScintillaBase::SCI_INDICGETFORE, 10 + part),
                  controlState(editor, QsciScintillaBase::SCI_STYLEGETFORE, 0));

    doc.setSelStart(static_cast<int>(page.find(" /*")));
    editor.setFocus();
    QTest::keyClicks(&editor, " a { margin: 0 }");
    EXPECT_EQ(partAt(doc.text().find("margin")), 1);
    doc.menus().kSyntaxColors->trigger();
    EXPECT_EQ(partAt(doc.text().find("margin")), -1);
}
