// The type bar and the pop-up inserts through the real widgets: every row is clicked on a few
// selections and the document bytes and caret are compared with what the row describes.

#include "catalogue/core/case_mapping.h"
#include "catalogue/core/colour_table.h"
#include "catalogue/core/forms_table.h"
#include "catalogue/core/popup_insert_table.h"
#include "catalogue/core/type_bar_table.h"
#include "catalogue/core/typefaces.h"
#include "document/core/charset.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>

using namespace kivet;

namespace {

// The length is passed along because a string_view need not end in a null.
QString name(std::string_view objectName)
{
    return QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size()));
}

// What the tool tip of the widget reads on screen when the mouse rests on it.
QString shownToolTip(QWidget *widget)
{
    // A tip left from an earlier call would otherwise be found by the loop below and read as this
    // widget's.
    QToolTip::hideText();
    // Sending the help event directly stands in for the mouse resting on the widget, without
    // waiting for the hover delay.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    QString shown;
    // Qt shows a tool tip in a top-level label of its own, which can be recognised by its object
    // name. If none is visible, the result stays empty.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(top);
        if (!label || label->objectName() != "qtooltip_label" || !label->isVisible())
            continue;
        // Under AutoText the label decides by itself whether the text is markup. A hint such as
        // "<p>" taken as markup would lose its tag on screen, so rich text is reduced to what
        // remains readable before it is compared.
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        shown = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    }
    QToolTip::hideText();
    return shown;
}

// Returns the 128 bytes from 0x80 to 0xFF in order.
std::string highBytes()
{
    std::string bytes;
    // The counter is an int because an unsigned char could never exceed 0xFF and the loop would
    // not end.
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// A document "before" + selection + "after", with the selection selected.
struct Selection
{
    // Used only in failure messages.
    const char *label;
    std::string before, selected, after;
};

// The neighbours differ between the cases, so the start offset does too: 2, 4, 2, 3 and 1 bytes.
const Selection kSelections[] = {
    {"empty", "ab", "", "cd"},
    {"a word", "say ", "word", " now"},
    {"two lines", "x ", "one\r\ntwo", " y\r\n"},
    {"double quotes", "he ", "said \"hi\" \"x\"", " ok"},
    {"bytes 80-FF", "<", highBytes(), ">"},
};

} // namespace

class TypeBarUi : public ProgramTest
{
protected:
    // Shows the bar by its command and returns its panel. It uses EXPECT because the ASSERT macros
    // need a function that returns nothing; callers still get the pointer after a failure.
    QWidget *showTypeBar(TkEdit &doc)
    {
        doc.barCommand(BarKind::Type)->trigger();
        settle();
        QWidget *panel = find<QWidget>(&doc, "kTypePanel");
        EXPECT_TRUE(panel && panel->isVisible());
        return panel;
    }

    // Offsets are byte counts taken from the parts, so the document must hold exactly before +
    // selected + after. The check of SelText catches a mismatch, but its ASSERT leaves only this
    // helper, not the calling test.
    static void select(TkEdit &doc, const Selection &s)
    {
        doc.setSelStart(static_cast<int>(s.before.size()));
        doc.setSelLength(static_cast<int>(s.selected.size()));
        ASSERT_EQ(doc.SelText(), s.selected);
    }

    // The pop-up menu as a right click in the text opens it, closed again.
    QMenu *openedPopup(TkEdit &doc)
    {
        QWidget *text = editorOf(doc).viewport();
        const QPoint middle = text->rect().center();
        // The event goes to the viewport, the child widget of the editor that receives mouse input
        // over the text.
        QContextMenuEvent click(QContextMenuEvent::Mouse, middle, text->mapToGlobal(middle));
        QApplication::sendEvent(text, &click);
        QMenu *popup = doc.menus().PopupMenu1;
        EXPECT_TRUE(popup->isVisible());
        // Centred on the click with every item: it was measured whole.
        EXPECT_EQ(popup->x() + popup->width() / 2, text->mapToGlobal(middle).x());
        // A hidden menu keeps its actions, and they can still be triggered, so callers work on the
        // returned menu without reopening it.
        popup->hide();
        return popup;
    }

    // Looks the button up below this document, and the ASSERT keeps a missing one from being
    // clicked; it ends only this helper.
    void click(TkEdit &doc, std::string_view objectName)
    {
        auto *button = find<QToolButton>(&doc, name(objectName).toUtf8().constData());
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Puts the case's text into the document, selects, runs the command and compares bytes,
    // caret and modified flag.
    void expectCommand(TkEdit &doc, const Selection &s, const std::function<void()> &run,
                       const std::string &inserted, std::string_view label)
    {
        // The order matters: replacing the text comes before selecting in it, and the modified
        // flag is cleared before the command runs, so that only the command can set it.
        doc.replaceWholeText(s.before + s.selected + s.after, 0);
        doc.editor()->setModified(false);
        select(doc, s);
        run();
        EXPECT_EQ(doc.text(), s.before + inserted + s.after) << label << " on " << s.label;
        // For "a word" the selection starts at 4, so the caret must end at 4 plus the length of
        // the inserted text.
        EXPECT_EQ(doc.SelStart(), static_cast<int>(s.before.size() + inserted.size()))
            << label << " on " << s.label;
        EXPECT_EQ(doc.SelLength(), 0) << label;
        // Holds even where the bytes stay the same: changing "word" to lower case gives "word"
        // again and still marks the document as modified.
        EXPECT_TRUE(doc.isModified()) << label;
    }
};

// The expected text comes from insertedText, so this proves that the widgets follow the table, not
// that the table is right; the worked examples further down use literals.
TEST_F(TypeBarUi, EveryButtonInsertsItsRowAroundEachSelection)
{
    TkEdit &doc = newDocument();
    showTypeBar(doc);
    for (const InsertRow &row : typeBarRows()) {
        for (const Selection &s : kSelections) {
            // The lambda captures by reference, which is fine because expectCommand runs it before
            // it returns.
            expectCommand(
                doc, s, [&] { click(doc, row.objectName); }, insertedText(row, s.selected),
                row.objectName);
        }
    }
}

TEST_F(TypeBarUi, EveryPopupItemInsertsItsRowAroundEachSelection)
{
    TkEdit &doc = newDocument();
    // The menu has to be opened once first, since its items do not exist before that.
    QMenu *popup = openedPopup(doc);
    for (const InsertRow &row : popupInsertRows()) {
        for (const Selection &s : kSelections) {
            expectCommand(
                doc, s,
                [&] { find<QAction>(popup, name(row.objectName).toUtf8().constData())->trigger(); },
                insertedText(row, s.selected), row.objectName);
        }
    }
}

// Shift+F10 opens the pop-up as the Menu key does, under the caret.
TEST_F(TypeBarUi, ShiftF10OpensThePopupAtTheCaret)
{
    TkEdit &doc = newDocument();
    doc.replaceWholeText("<p>Some text</p>", 0);
    // Offset 8 is just before "text", away from the left edge, so a menu opened at the editor's
    // corner would be told from one at the caret.
    doc.setSelStart(8);
    KEditor &text = editorOf(doc);
    QTest::keyClick(&text, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *popup = doc.menus().PopupMenu1;
    ASSERT_TRUE(popup->isVisible());
    // The call goes through QWidget, where inputMethodQuery is public; being virtual, it still
    // reaches the editor's own version.
    const QPoint caret =
        static_cast<QWidget &>(text).inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    const QPoint at = text.mapToGlobal(caret);
    // Across, the menu only has to cover the caret; downwards, its top must meet the caret's
    // centre exactly.
    EXPECT_TRUE(popup->x() <= at.x() && at.x() < popup->x() + popup->width()) << at.x();
    EXPECT_EQ(popup->y(), at.y());
    EXPECT_NE(find<QAction>(popup, name("insertp").toUtf8().constData()), nullptr);
    popup->hide();
    // The key press must open the menu without typing or deleting anything.
    EXPECT_EQ(doc.text(), "<p>Some text</p>");
}

TEST_F(TypeBarUi, CaseButtonsChangeLettersOfEachSelection)
{
    TkEdit &doc = newDocument();
    showTypeBar(doc);
    for (const CaseButton &row : caseButtons()) {
        for (const Selection &s : kSelections) {
            // A case button replaces the selection with its changed form and adds no tags. The
            // expected bytes are computed for "\r\n", the break of a new document.
            expectCommand(
                doc, s, [&] { click(doc, row.objectName); },
                changedCase(row.command, s.selected, LineBreak::CrLf), row.objectName);
        }
    }
}

// The steps build on one another: each works on the text the previous one left.
TEST_F(TypeBarUi, WorkedExamplesByteForByte)
{
    TkEdit &doc = documentWith("x one\r\ntwo y");
    showTypeBar(doc);
    select(doc, {"", "x ", "one\r\ntwo", " y"});
    click(doc, "ktypeol");
    EXPECT_EQ(doc.text(), "x <ol>\r\n<li>one\r\ntwo\r\n</ol>\r\n y");

    doc.setSelStart(0);
    doc.setSelLength(1);
    click(doc, "ktypetitle");
    EXPECT_EQ(doc.text().substr(0, 2), "X ");
    // No override cursor, such as an hourglass, may remain after the command.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    doc.setSelStart(0);
    // The selection is spelled out again because the previous command left none.
    doc.setSelLength(static_cast<int>(doc.text().size()));
    click(doc, "ktypeupcase");
    EXPECT_EQ(doc.text(), "X <OL>\r\n<LI>ONE\r\nTWO\r\n</OL>\r\n Y");
    doc.setSelStart(0);
    doc.setSelLength(static_cast<int>(doc.text().size()));
    click(doc, "ktypetitle");
    // Tags count as ordinary text. The "<" takes the place at the start of a word, so "<OL>"
    // becomes "<ol>" and "ONE" right after ">" becomes "one", while "TWO" after a break becomes
    // "Two".
    EXPECT_EQ(doc.text(), "X <ol>\r\n<li>one\r\nTwo\r\n</ol>\r\n Y");
}

TEST_F(TypeBarUi, ALineFeedDocumentGetsItsOwnBreaks)
{
    TkEdit &doc = documentWith("a\none two\nthree\nz");
    // The break is recognised from the document's own text; the rest of the test depends on it.
    ASSERT_EQ(doc.lineBreak(), LineBreak::Lf);
    showTypeBar(doc);
    select(doc, {"", "a\n", "one two\nthree", "\nz"});
    click(doc, "ktypetitle");
    EXPECT_EQ(doc.text(), "a\nOne Two\nThree\nz");

    select(doc, {"", "a\n", "One Two\nThree", "\nz"});
    click(doc, "ktypeul");
    // Of the two breaks behind "</ul>" the first belongs to the inserted text and the second was
    // there before.
    EXPECT_EQ(doc.text(), "a\n<ul>\n<li>One Two\nThree\n</ul>\n\nz");

    // Offset 1 lies between "a" and its break. The last of the three breaks before "<ul>" is
    // therefore the document's own, and the two before it come from the two commands.
    doc.setSelStart(1);
    click(doc, "ktypemulticol");
    find<QAction>(openedPopup(doc), "insertline")->trigger();
    EXPECT_EQ(doc.text(), "a\n<multicol cols=2 gutter=10 width=100%></multicol>\n\n"
                          "\n<ul>\n<li>One Two\nThree\n</ul>\n\nz");
    // Neither the buttons nor the pop-up item may bring a carriage return into a "\n" document.
    EXPECT_EQ(doc.text().find('\r'), std::string::npos);
}

TEST_F(TypeBarUi, TheSelectionsOwnBreaksSurviveACaseChangeAndAMailto)
{
    // A "\r\n" that a "\n" document holds anyway is the user's text, not a program break.
    TkEdit &doc = documentWith("q\n");
    // The document is known as a "\n" one before the mixed text goes in, so the "\r\n" arrives as
    // content.
    ASSERT_EQ(doc.lineBreak(), LineBreak::Lf);
    doc.replaceWholeText("q\nab\r\ncd\n", 0);
    showTypeBar(doc);
    select(doc, {"", "q\n", "ab\r\ncd", "\n"});
    click(doc, "ktypeupcase");
    EXPECT_EQ(doc.text(), "q\nAB\r\nCD\n");
    select(doc, {"", "q\n", "AB\r\nCD", "\n"});
    click(doc, "ktypemailto");
    // The selection is written twice, as address and as link text, and both copies must keep their
    // "\r\n".
    EXPECT_EQ(doc.text(), "q\n<a href=\"mailto:AB\r\nCD\">AB\r\nCD</a>\n");
}

TEST_F(TypeBarUi, TypefaceButtonStripsMatchesAndInsertsTheFace)
{
    TkEdit &doc = documentWith("<font>");
    QWidget *panel = showTypeBar(doc);
    auto *list = find<QComboBox>(panel, "ktypefaceCombo");
    ASSERT_NE(list, nullptr);
    // The first entry stands for no particular face; the button then inserts face="" without a
    // leading blank.
    EXPECT_EQ(list->currentText(), "browser default");
    EXPECT_EQ(list->toolTip(), "Select typeface from list");
    ASSERT_EQ(list->count(), 15);
    EXPECT_EQ(list->itemText(6), "Script: Light > Heavy");

    // Offset 5 is between "<font" and ">", so the attribute is written directly against the tag
    // name.
    doc.setSelStart(5);
    click(doc, "ktypeface");
    EXPECT_EQ(doc.text(), "<fontface=\"\">");

    // Blanks and the tab around the name must be stripped before it is looked up; the list then
    // shows the bare name.
    list->setEditText("  Stencil \t");
    doc.setSelStart(5);
    click(doc, "ktypeface");
    EXPECT_EQ(list->currentText(), "Stencil");
    click(doc, "ktypeface");
    // Both presses insert a leading blank and the full list of faces, and the second lands behind
    // the first. The face="" from before is pushed to the right.
    EXPECT_EQ(doc.text(), "<font face=\"Stencil,Stamp\" face=\"Stencil,Stamp\"face=\"\">");

    list->setCurrentIndex(3);
    // The 6 selected bytes are "<font ", and they are overwritten, not wrapped.
    doc.setSelStart(0);
    doc.setSelLength(6);
    click(doc, "ktypeface");
    EXPECT_EQ(doc.text(), " face=\"Courier New,Courier\"face=\"Stencil,Stamp\" "
                          "face=\"Stencil,Stamp\"face=\"\">");

    // The lookup minds the case of letters: "stencil" matches no entry and gives the empty face.
    list->setEditText("stencil");
    doc.setSelStart(0);
    click(doc, "ktypeface");
    // 34 is the 7 bytes of face="" plus the 27 of the attribute behind it, including its leading
    // blank.
    EXPECT_EQ(doc.text().substr(0, 34), "face=\"\" face=\"Courier New,Courier\"");
}

// By default an editable QComboBox adds the typed text to its list on Return. Here the text must
// stay in the field while the count remains 15.
TEST_F(TypeBarUi, TypingANameIntoTheListAddsNoEntry)
{
    TkEdit &doc = newDocument();
    QWidget *panel = showTypeBar(doc);
    auto *list = find<QComboBox>(panel, "ktypefaceCombo");
    list->setFocus();
    list->lineEdit()->clear();
    QTest::keyClicks(list, "My Face");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->count(), 15);
    EXPECT_EQ(list->currentText(), "My Face");
}

TEST_F(TypeBarUi, ControlsCarryTheirNamesCaptionsAndHintsOnce)
{
    TkEdit &doc = newDocument();
    QWidget *panel = showTypeBar(doc);
    EXPECT_EQ(panel->toolTip(), "Insert tags at cursor");
    // The table texts are Windows-1252, so they are converted to UTF-8 before they are compared
    // with Qt's strings.
    auto expectButton = [&](std::string_view objectName, std::string_view caption,
                            std::string_view hint) {
        const auto found = panel->findChildren<QToolButton *>(name(objectName));
        ASSERT_EQ(found.size(), 1) << objectName;
        EXPECT_EQ(found[0]->text().toStdString(), cp1252ToUtf8(caption)) << objectName;
        EXPECT_EQ(found[0]->toolTip().toStdString(), cp1252ToUtf8(hint)) << objectName;
        EXPECT_EQ(found[0]->focusPolicy(), Qt::NoFocus) << objectName;
        EXPECT_TRUE(found[0]->isVisible()) << objectName;
    };
    for (const InsertRow &row : typeBarRows())
        expectButton(row.objectName, row.caption, row.hint);
    for (const CaseButton &row : caseButtons())
        expectButton(row.objectName, row.caption, row.hint);
    // These literals check the texts themselves; the loops above only compare the widgets with the
    // tables.
    expectButton("ktypeface", "face=", "face=\"(selected from list)\"");
    expectButton("ktypespacerh", "<spacer  horizontal>", "<spacer type=horizontal size=>");
    expectButton("ktypepleft", "<p left>", "<p align=\"left\">");
    expectButton("kcloseType", "", "Close bar");

    click(doc, "kcloseType");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(TypeBarUi, HintsShowTheirTagsAsTheyAreWritten)
{
    TkEdit &doc = newDocument();
    // Needs the row's bar to be on screen, so the matching bar is shown before its rows are
    // checked.
    auto expectHint = [&](const InsertRow &row) {
        auto *button = find<QToolButton>(&doc, name(row.objectName).toUtf8().constData());
        ASSERT_TRUE(button && button->isVisible());
        EXPECT_EQ(shownToolTip(button).toStdString(), cp1252ToUtf8(row.hint)) << row.objectName;
    };
    showTypeBar(doc);
    for (const InsertRow &row : typeBarRows())
        expectHint(row);
    doc.barCommand(BarKind::Color)->trigger();
    settle();
    for (const InsertRow &row : colourAttributeRows())
        expectHint(row);
    for (const ColourValueRow &row : colourValueRows())
        expectHint(row.insert);
    doc.barCommand(BarKind::Forms)->trigger();
    settle();
    for (const InsertRow &row : formsBarRows())
        expectHint(row);
    // A character button has no hint of its own: the panel's shows.
    doc.barCommand(BarKind::Char)->trigger();
    settle();
    // Qt hands a help event that a widget does not accept on to its parent, which is how the
    // panel's text comes to be shown.
    EXPECT_EQ(shownToolTip(find<QToolButton>(&doc, "kISOBut200")),
              "Insert ISO character codes at cursor");
}

TEST_F(TypeBarUi, PopupItemsFollowTheClipboardItemsInTableOrder)
{
    TkEdit &doc = newDocument();
    QMenu *popup = openedPopup(doc);
    // Its items are made once, at the first opening.
    const QList<QAction *> actions = openedPopup(doc)->actions();
    const auto rows = popupInsertRows();
    // The table rows start at index 4, behind the clipboard items and the separator at index 3.
    ASSERT_EQ(actions.size(), 4 + static_cast<qsizetype>(rows.size()));
    EXPECT_EQ(actions[0]->objectName(), "Cut2");
    EXPECT_TRUE(actions[3]->isSeparator());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QAction *action = actions[static_cast<qsizetype>(i) + 4];
        EXPECT_EQ(action->objectName(), name(rows[i].objectName));
        EXPECT_EQ(action->text().toStdString(), cp1252ToUtf8(rows[i].caption));
    }
    // Qt reads a single "&" in a menu text as a shortcut mark, so it is doubled; on screen the
    // item reads &quot; ~&quot;.
    EXPECT_EQ(find<QAction>(popup, "insertquot")->text(), "&&quot; ~&&quot;");
    EXPECT_EQ(find<QAction>(popup, "insertline")->text(), QString(QChar(0xB6)));
}
