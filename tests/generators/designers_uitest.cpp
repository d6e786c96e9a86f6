// The table and frames designers on the real document window: their controls, the track bars
// and up-downs, and the text their insert buttons put into the document.

#include "document/core/charset.h"
#include "document/core/text_rules.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "generators/core/frames_bar_layout.h"
#include "generators/core/table_bar_layout.h"
#include "generators/core/table_text.h"
#include "generators/ui/up_down.h"
#include "support/program_fixture.h"
#include "tests/generators/frameset_example.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

// QRect's four-number constructor takes left, top, width and height, the same order as the
// layout's own rectangle, so no edge has to be computed.
QRect toQRect(const kivet::Rect &r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace

// Drives the designers with mouse and keyboard events and compares the document's text with what
// the core text functions or the worked example give. The helpers settle after each action, so a
// test can read the widgets straight away.
class Designers : public ProgramTest
{
protected:
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this function
    // has one to return. The null test comes first so that a panel that was not found is reported
    // and not dereferenced.
    QWidget *showBar(TkEdit &doc, QAction *command, const char *panelName)
    {
        command->trigger();
        settle();
        QWidget *panel = find<QWidget>(&doc, panelName);
        EXPECT_TRUE(panel && panel->isVisible()) << panelName;
        return panel;
    }

    // Sends a real press and release to the middle of the widget, then lets the resulting changes
    // run before the caller looks at them.
    void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }

    // Clicks one half of an up-down the given number of times. Each click moves the value by 5:
    // four up from 0 give 20, while the first one down from 0 wraps to 100.
    void stepTimes(QWidget *panel, const char *upDownName, bool up, int times)
    {
        auto *upDown = find<UpDown>(panel, upDownName);
        for (int n = 0; n < times; ++n)
            click(up ? upDown->increaseButton() : upDown->decreaseButton());
    }

    // Row 1 at 20% with one cell; row 2 at 80% with cells 2 and 4 at 25% and 75%, which the
    // command's compaction moves to cells 1 and 2; test.htm.
    void drawExampleGrid(QWidget *panel)
    {
        // The row comes before its cells here and below, since a row's cells are not visible until
        // its box is checked.
        click(find<QCheckBox>(panel, "kRow1"));
        stepTimes(panel, "UpDownR1", true, 4);
        click(find<QCheckBox>(panel, "kR1C1"));
        click(find<QCheckBox>(panel, "kRow2"));
        stepTimes(panel, "UpDownR2", false, 5); // down from 0: 100, 95, 90, 85, 80
        click(find<QCheckBox>(panel, "kR2C2"));
        // Five steps of 5 give 25 here and fifteen give 75 for cell 4, so the two columns fill the
        // row. Cells 1 and 3 stay unchecked to leave gaps for the compaction to close.
        stepTimes(panel, "UpDownR2C2", true, 5);
        click(find<QCheckBox>(panel, "kR2C4"));
        stepTimes(panel, "UpDownR2C4", true, 15);
        find<QLineEdit>(panel, "kFramesTest")->setText("test.htm");
    }

    // Replaces the whole text and settles, so that a following insert works on the new text.
    void setDocument(TkEdit &doc, const std::string &text)
    {
        doc.replaceWholeText(text, 0);
        settle();
    }
};

// Walks each track bar through its range and checks that the label beside it follows, then
// compares the placed widgets with the layout function.
TEST_F(Designers, TableTrackBarsHaveTheirRangesStepsAndFollowingLabels)
{
    TkEdit &doc = newDocument();
    QWidget *panel = showBar(doc, doc.menus().Table1, "kTablePanel");
    // One track bar with its label and the numbers expected of it. The single step is not listed
    // because it is 1 for each of them.
    struct Case
    {
        const char *track, *label;
        int minimum, maximum, start, pageStep, tickFrequency;
        Qt::Orientation orientation;
    };
    // The row bar has the one tick interval that differs from its neighbours of the same kind: a
    // tick every 2 over a range of 50. Width and height page by 5 and tick every 10.
    const Case cases[] = {
        {"kTrackCol", "kLabelCol", 1, 25, 1, 1, 1, Qt::Horizontal},
        {"kTrackRow", "kLabelRow", 1, 50, 1, 1, 2, Qt::Vertical},
        {"kTrackWidth", "kLabelWidth", 10, 800, 580, 5, 10, Qt::Horizontal},
        {"kTrackHeight", "kLabelHeight", 10, 600, 300, 5, 10, Qt::Vertical},
        {"kTrackPad", "kLabelCellPad", 0, 20, 0, 1, 1, Qt::Horizontal},
        {"kTrackSpace", "kLabelCellSpace", 0, 20, 0, 1, 1, Qt::Horizontal},
        {"kTableBorder", "kLabelBorder", 0, 20, 0, 1, 1, Qt::Horizontal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.track);
        auto *track = find<QSlider>(panel, c.track);
        auto *label = find<QLabel>(panel, c.label);
        ASSERT_TRUE(track && label);
        EXPECT_EQ(track->minimum(), c.minimum);
        EXPECT_EQ(track->maximum(), c.maximum);
        EXPECT_EQ(track->value(), c.start);
        EXPECT_EQ(track->singleStep(), 1);
        EXPECT_EQ(track->pageStep(), c.pageStep);
        EXPECT_EQ(track->tickInterval(), c.tickFrequency);
        EXPECT_EQ(track->orientation(), c.orientation);
        EXPECT_EQ(label->text(), QString::number(c.start));

        // For the width bar the label goes 580, 585 after a page, 800 at the maximum, still 800
        // after one more step, and 580 once set back. The step at the maximum shows that the value
        // stops there.
        track->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(label->text(), QString::number(c.start + c.pageStep));
        track->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(label->text(), QString::number(c.maximum));
        track->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(label->text(), QString::number(c.maximum));
        track->setValue(c.start);
        EXPECT_EQ(label->text(), QString::number(c.start));
    }

    // The layout is computed from the panel's own size, so the comparison holds whatever size the
    // test window has.
    const auto layout = kivet::tableBarLayout(panel->width(), panel->height());
    // Integer division: a fraction of a pixel is dropped from the quarter.
    EXPECT_EQ(panel->height(), main->clientHeight() / 4);
    EXPECT_EQ(find<QSlider>(panel, "kTrackRow")->geometry(),
              toQRect(layout[kivet::TableSetting::Row].track));
    EXPECT_EQ(find<QSlider>(panel, "kTableBorder")->geometry(),
              toQRect(layout[kivet::TableSetting::Border].track));
    EXPECT_EQ(find<QPushButton>(panel, "kPasteTable")->geometry(), toQRect(layout.pasteTable));
    EXPECT_EQ(find<QToolButton>(panel, "kcloseTable")->geometry(), toQRect(layout.closeTable));
    EXPECT_EQ(find<QCheckBox>(panel, "kTableComments")->text(), "<! include comments>");
    EXPECT_TRUE(find<QCheckBox>(panel, "kTableComments")->isChecked());
}

// The designer has to remember the editor's selection from the moment the editor loses the focus.
// The steps therefore run in a fixed order: select in the focused editor, move the focus to a
// track bar, then disturb the selection and insert.
TEST_F(Designers, TableInsertReplacesTheSelectionMadeBeforeTheTrackBarWasUsed)
{
    TkEdit &doc = newDocument();
    QWidget *panel = showBar(doc, doc.menus().Table1, "kTablePanel");
    doc.editor()->setFocus();
    // The pair of title tags is 7 + 8 = 15 characters long and starts at 16, so the text after the
    // selection starts at 31, the offset used in the expected text below.
    doc.setSelStart(16); // "<title></title>"
    doc.setSelLength(15);
    settle();

    auto *columns = find<QSlider>(panel, "kTrackCol");
    columns->setFocus();
    // One key press is one single step, taking the columns from 1 to 2.
    QTest::keyClick(columns, Qt::Key_Right);
    doc.setSelStart(0); // moved while the track bar has the focus: not remembered
    click(find<QPushButton>(panel, "kPasteTable"));

    // The expected table comes from the same core function with the start values and two columns,
    // so the test checks how the settings reach it, not the markup itself.
    kivet::TableSettings settings;
    settings.columns = 2;
    const std::string table = kivet::tableText(settings);
    const std::string templ(kivet::kNewDocumentTemplate);
    EXPECT_EQ(find<QLabel>(panel, "kLabelCol")->text(), "2");
    EXPECT_EQ(doc.text(), templ.substr(0, 16) + table + templ.substr(31));
    // The caret stands right after the table with nothing selected, which is why the second insert
    // below lands behind the first one and replaces nothing.
    EXPECT_EQ(doc.SelStart(), 16 + int(table.size()));
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_TRUE(doc.editor()->hasFocus());

    // The centred button, with the rows moved and the comments off, inserts at the caret.
    auto *rows = find<QSlider>(panel, "kTrackRow");
    // Down raises the value of this vertical bar: two presses take the rows from 1 to 3.
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Down);
    QTest::keyClick(rows, Qt::Key_Down);
    click(find<QCheckBox>(panel, "kTableComments"));
    click(find<QPushButton>(panel, "kPasteCTable"));
    // The columns stay at 2 in these settings, because the panel keeps its values from one insert
    // to the next.
    settings.rows = 3;
    settings.comments = false;
    settings.centred = true;
    EXPECT_EQ(doc.text(),
              templ.substr(0, 16) + table + kivet::tableText(settings) + templ.substr(31));

    // Another document window has a designer of its own, at the start values.
    TkEdit &other = newDocument();
    // Its labels must show 1 although the first window's bars now stand at 2 and 3, which shared
    // state between windows would reveal.
    QWidget *otherPanel = showBar(other, other.menus().Table1, "kTablePanel");
    EXPECT_EQ(find<QLabel>(otherPanel, "kLabelCol")->text(), "1");
    EXPECT_EQ(find<QLabel>(otherPanel, "kLabelRow")->text(), "1");
    EXPECT_TRUE(find<QCheckBox>(otherPanel, "kTableComments")->isChecked());
}

// Draws the example grid, inserts it, and then checks that the panel itself shows the compacted
// grid. It runs once for each state of the comments box.
TEST_F(Designers, FramesWorkedExampleThroughTheGrid)
{
    for (const bool comments : {true, false}) {
        SCOPED_TRACE(comments ? "with comments" : "without comments");
        // A new document for each pass brings a fresh panel, with an empty grid and the comments
        // box checked, so the click below clears it.
        TkEdit &doc = newDocument();
        QWidget *panel = showBar(doc, doc.menus().Frames1, "kFramesPanel");
        drawExampleGrid(panel);
        if (!comments)
            click(find<QCheckBox>(panel, "kframescomments"));
        // A box's caption doubles as its value: after stepping it shows the bare number that goes
        // into the frameset.
        EXPECT_EQ(find<QCheckBox>(panel, "kRow2")->text(), "80");
        EXPECT_EQ(find<QCheckBox>(panel, "kR2C4")->text(), "75");

        click(find<QPushButton>(panel, "kinsertFrames"));
        const std::string expected =
            comments ? frameset_example::withComments() : frameset_example::withoutComments();
        EXPECT_EQ(doc.text(), expected);
        // At the start of the empty line after the tail block.
        EXPECT_EQ(doc.SelStart(), int(expected.rfind("\r\n</html>")));
        EXPECT_TRUE(dialogs.takeMessages().empty());

        // Cells 2 and 4 held 25 and 75. Compaction moved them to cells 1 and 2, so cell 2 now
        // shows 75 and the emptied cell 4 is unchecked and has its plain caption back.
        EXPECT_TRUE(find<QCheckBox>(panel, "kR2C2")->isChecked());
        EXPECT_EQ(find<QCheckBox>(panel, "kR2C1")->text(), "25");
        EXPECT_EQ(find<QCheckBox>(panel, "kR2C2")->text(), "75");
        EXPECT_FALSE(find<QCheckBox>(panel, "kR2C4")->isChecked());
        EXPECT_EQ(find<QCheckBox>(panel, "kR2C4")->text(), "Col");
        // Stepping a moved value goes on from the number shown.
        stepTimes(panel, "UpDownR2C1", true, 1);
        // 25 + 5 = 30. An up-down that had kept its own position of 0 for this cell would have
        // shown 5.
        EXPECT_EQ(find<QCheckBox>(panel, "kR2C1")->text(), "30");
    }
}

// Checks the places of a row's cells against the layout functions, then that hiding and showing
// the row loses neither a check mark nor a value.
TEST_F(Designers, FramesRowsRevealTheirCellsOnTheRowsLine)
{
    TkEdit &doc = newDocument();
    setClientSize(800, 560); // narrow enough that the test field is narrower than the caption
    QWidget *panel = showBar(doc, doc.menus().Frames1, "kFramesPanel");
    // Rows are counted from 1 in the names and from 0 in the layout's arrays, so row 4 is entry 3.
    // frameCellPlaces below takes the row number itself.
    const auto layout = kivet::framesBarLayout(panel->width(), panel->height());
    EXPECT_EQ(find<QCheckBox>(panel, "kRow4")->geometry(), toQRect(layout.rowBox[3]));
    EXPECT_EQ(find<QWidget>(panel, "UpDownR4")->geometry(), toQRect(layout.rowUpDown[3]));
    EXPECT_EQ(find<QPushButton>(panel, "kinsertFrames")->geometry(), toQRect(layout.insertFrames));
    EXPECT_FALSE(find<QCheckBox>(panel, "kR4C3")->isVisible());
    auto *comments = find<QCheckBox>(panel, "kframescomments");
    EXPECT_GE(comments->width(), comments->sizeHint().width()) << "the caption shows whole";

    auto *row = find<QCheckBox>(panel, "kRow4");
    click(row);
    const auto places = kivet::frameCellPlaces(layout, 4);
    // The names are written out and not built from the number, because two of them have small
    // letters and would not match a pattern.
    const char *upDowns[] = {"UpDownR4C1", "UpDownr4c2", "UpDownr4c3",
                             "UpDownR4C4", "UpDownR4C5", "UpDownR4C6"};
    for (int j = 1; j <= 6; ++j) {
        auto *cell = find<QCheckBox>(panel, QString("kR4C%1").arg(j).toUtf8().constData());
        auto *upDown = find<QWidget>(panel, upDowns[j - 1]);
        EXPECT_TRUE(cell->isVisible() && upDown->isVisible()) << j;
        EXPECT_EQ(cell->geometry(), toQRect(places[j - 1].box)) << j;
        EXPECT_EQ(upDown->geometry(), toQRect(places[j - 1].upDown)) << j;
        EXPECT_EQ(cell->toolTip(), QString("Row 4 column %1").arg(j));
    }
    // One step down from the unset state shows 100. The two clicks on the row then hide and reveal
    // the cell, which must come back checked with that value.
    click(find<QCheckBox>(panel, "kR4C3"));
    stepTimes(panel, "UpDownr4c3", false, 1);
    click(row);
    EXPECT_FALSE(find<QCheckBox>(panel, "kR4C3")->isVisible());
    click(row);
    EXPECT_TRUE(find<QCheckBox>(panel, "kR4C3")->isChecked());
    EXPECT_EQ(find<QCheckBox>(panel, "kR4C3")->text(), "100");
}

// Covers both tags the insert looks for: without the closing head tag it gives up with a message,
// without the closing body tag it leaves out the tail block.
TEST_F(Designers, FramesNeedAClosingHeadTagAndDoWithoutAClosingBodyTag)
{
    TkEdit &doc = newDocument();
    QWidget *panel = showBar(doc, doc.menus().Frames1, "kFramesPanel");
    click(find<QCheckBox>(panel, "kRow3"));
    click(find<QCheckBox>(panel, "kR3C6"));

    setDocument(doc, "<html><BODY>text</BODY></html>");
    // Puts the caret away from the start, so that the later check for 0 shows that the failed
    // insert moved it.
    doc.setSelStart(9);
    click(find<QPushButton>(panel, "kinsertFrames"));
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"Unable to find </head> tag in "
                                                               "document.\r\nCannot paste frame "
                                                               "tags."});
    EXPECT_EQ(doc.text(), "<html><BODY>text</BODY></html>");
    EXPECT_EQ(doc.SelStart(), 0);
    // The grid was compacted all the same.
    EXPECT_TRUE(find<QCheckBox>(panel, "kR3C1")->isChecked());
    // Cell 6 has become cell 1, so the grid is compacted before the tag is looked for, and a
    // failed insert does not undo that.
    EXPECT_FALSE(find<QCheckBox>(panel, "kR3C6")->isChecked());

    // The closing tag is found although its letter case differs. The head block goes right after
    // it, and the rest of the text follows unchanged.
    setDocument(doc, "<HEAD></Head>text");
    click(find<QPushButton>(panel, "kinsertFrames"));
    EXPECT_TRUE(dialogs.takeMessages().empty());
    // Neither the row nor the cell was stepped, so the row is written as "Row 3%". The comment
    // counts one column, the cell that compaction moved to the front.
    const std::string head = "\r\n\r\n<!-- frame starts -->\r\n<frameset rows=\"Row 3%\">\r\n"
                             "<!-- row 3 : 1 column -->\r\n   <frame scrolling=yes name=\"_blank\" "
                             "marginwidth=0 marginheight=0 noresize src=\"\">\r\n\r\n"
                             "</frameset>\r\n<!-- frame tags end, begin noframes body -->\r\n"
                             "<noframes>\r\n";
    EXPECT_EQ(doc.text(), "<HEAD></Head>" + head + "text");
}

// A page with "\n" breaks must stay that way: the blocks are inserted with its breaks and not with
// "\r\n".
TEST_F(Designers, FramesGoIntoALinuxDocumentInItsOwnLineBreaks)
{
    writeFile("lf.htm", kivet::toDocumentBreaks(kivet::kNewDocumentTemplate, kivet::LineBreak::Lf));
    start();
    TkEdit *doc = main->openDocument(path("lf.htm"));
    settle();
    // Stops here on a failed opening, before the pointer is dereferenced below.
    ASSERT_NE(doc, nullptr);
    QWidget *panel = showBar(*doc, doc->menus().Frames1, "kFramesPanel");
    drawExampleGrid(panel);
    click(find<QPushButton>(panel, "kinsertFrames"));
    // The whole expected text is converted, so a single "\r\n" left in an inserted block makes the
    // comparison fail.
    EXPECT_EQ(doc->text(),
              kivet::toDocumentBreaks(frameset_example::withComments(), kivet::LineBreak::Lf));
}

// The blocks land after the same tags in a UTF-8 page, whose letters take more bytes than
// characters, and the test file's name goes in as UTF-8.
TEST_F(Designers, FramesGoIntoAUtf8PageAtTheSameCharacters)
{
    // Five accented letters, one byte each here and two in UTF-8: three stand before the closing
    // head tag and two more before the closing body tag. A byte offset taken for a character
    // offset would miss the first tag by 3 and the second by 5.
    const std::string page =
        "<html><head><title>Caf\xE9 \xE0 la cr\xE8me</title></head><body>\xE9t\xE9</body></html>";
    std::string results[2];
    for (int utf8 = 0; utf8 < 2; ++utf8) {
        writeFile("page.htm", utf8 ? kivet::cp1252ToUtf8(page) : page);
        // The second pass goes on in the running program, so it is started once.
        if (!main)
            start();
        TkEdit *doc = main->openDocument(path("page.htm"));
        settle();
        // Makes sure each pass really works in the encoding it is named for; otherwise the final
        // comparison would prove nothing.
        ASSERT_EQ(doc->encoding(), utf8 ? kivet::Encoding::Utf8 : kivet::Encoding::Windows1252);
        QWidget *panel = showBar(*doc, doc->menus().Frames1, "kFramesPanel");
        drawExampleGrid(panel);
        find<QLineEdit>(panel, "kFramesTest")->setText(QString::fromUtf8("t\xC3\xA9st.htm"));
        click(find<QPushButton>(panel, "kinsertFrames"));
        results[utf8] = doc->text();
        // With the modified flag cleared the window closes without asking about changes, which
        // frees the name for the next pass to write its page under.
        doc->editor()->setModified(false);
        doc->Close1Click();
        settle();
    }
    // Guards the last comparison, which would also hold if neither insert had done anything.
    EXPECT_NE(results[0], page);
    EXPECT_NE(results[0].find("t\xE9st.htm"), std::string::npos);
    // Converting the first result gives the second byte for byte, so the blocks and the typed file
    // name went in at the same characters in both.
    EXPECT_EQ(results[1], kivet::cp1252ToUtf8(results[0]));
}
