// The colour, character and forms bars through the real widgets: every button, pressed over a
// few kinds of selection, puts exactly its text into the document.

#include "catalogue/core/character_table.h"
#include "catalogue/core/colour_table.h"
#include "catalogue/core/forms_table.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <vector>

using kivet::InsertRow;

namespace {

// Ties the command that shows a bar to the object name of its panel and to the rows its buttons
// are made from.
struct Bar
{
    BarKind kind;
    const char *panel;
    std::vector<InsertRow> rows;
};

// Gathers the rows from the same tables the expected texts are computed from, so a row added to
// one of these tables is tested without a change here.
std::vector<Bar> bars()
{
    // The iterator pair is valid only while both calls return a view of the same storage.
    std::vector<InsertRow> colour(kivet::colourAttributeRows().begin(),
                                  kivet::colourAttributeRows().end());
    // A colour value row wraps its insert row in further data; only the insert part matters for
    // the click.
    for (const auto &row : kivet::colourValueRows())
        colour.push_back(row.insert);
    const auto character = kivet::characterBarRows();
    const auto forms = kivet::formsBarRows();
    return {
        {BarKind::Color, "kColorPanel", colour},
        {BarKind::Char, "kISOpanel", {character.begin(), character.end()}},
        {BarKind::Forms, "kFormsPanel", {forms.begin(), forms.end()}},
    };
}

// Text before and after the selection; the selected part differs per case.
const std::string kHead = "<body>\r\n<p>";
// Text on both sides of the selection shows up an insertion that lands at the wrong offset or eats
// a neighbouring byte.
const std::string kTail = "</p>\r\n</body>";

// Covers no selection, plain text, a line break, double quotes inside the text, and bytes above
// 0x7F that a wrong conversion would change.
const std::string kSelections[] = {
    "", "word", "one\r\ntwo", "say \"hi\" \"there\"", "\x80\x93\x94\xA0\xC9\xE9\xFF",
};

} // namespace

class CatalogueBars : public ProgramTest
{
protected:
    // The name is copied into a std::string to get a terminating null; that temporary lives until
    // find has returned.
    QToolButton *button(const InsertRow &row)
    {
        return find<QToolButton>(main.get(), std::string(row.objectName).c_str());
    }
};

// Runs each row over each selection and checks text, caret, selection, modified flag and focus
// after a real mouse click.
TEST_F(CatalogueBars, EveryButtonInsertsItsTextOverEverySelection)
{
    TkEdit &doc = newDocument();
    KEditor &editor = editorOf(doc);
    for (const Bar &bar : bars()) {
        doc.barCommand(bar.kind)->trigger();
        // A panel that did not appear ends the test here, before its buttons are clicked.
        ASSERT_TRUE(find<QWidget>(main.get(), bar.panel)->isVisible()) << bar.panel;
        for (const InsertRow &row : bar.rows) {
            QToolButton *pressed = button(row);
            ASSERT_NE(pressed, nullptr);
            for (const std::string &selection : kSelections) {
                // Reloading gives each click the same starting text, so results do not build on
                // one another.
                editor.loadBytes(kHead + selection + kTail);
                // The editor gets the focus before the click, so the last check proves that the
                // button did not take it.
                editor.setFocus();
                // Offsets count bytes, with "\r\n" as two: kHead is 6 + 2 + 3 = 11 bytes long, so
                // "word" is selected from 11 to 15.
                doc.setSelStart(static_cast<int>(kHead.size()));
                doc.setSelLength(static_cast<int>(selection.size()));
                QTest::mouseClick(pressed, Qt::LeftButton);
                const std::string inserted = kivet::insertedText(row, selection);
                EXPECT_EQ(doc.text(), kHead + inserted + kTail)
                    << row.objectName << " over \"" << selection << '"';
                // The caret must end right behind the inserted text with nothing selected, so that
                // a following press joins on there.
                EXPECT_EQ(doc.SelStart(), static_cast<int>(kHead.size() + inserted.size()))
                    << row.objectName;
                EXPECT_EQ(doc.SelLength(), 0);
                EXPECT_TRUE(doc.isModified());
                EXPECT_EQ(QApplication::focusWidget(), &editor) << row.objectName;
            }
        }
    }
}

// Lookups by object name are only unambiguous if a name occurs once in the window, which the other
// tests rely on.
TEST_F(CatalogueBars, EveryObjectNameExistsOnceAndNoButtonTakesTheFocus)
{
    TkEdit &doc = newDocument();
    // A bar is built when it is first shown; showing it again builds nothing more.
    for (int round = 0; round < 2; ++round) {
        for (const Bar &bar : bars())
            doc.barCommand(bar.kind)->trigger();
    }
    for (const Bar &bar : bars()) {
        EXPECT_EQ(main->findChildren<QWidget *>(bar.panel).size(), 1) << bar.panel;
        for (const InsertRow &row : bar.rows) {
            // findChildren returns all matches, so a button built twice gives a size of 2 here.
            const auto found = main->findChildren<QToolButton *>(
                QString::fromLatin1(row.objectName.data(), row.objectName.size()));
            ASSERT_EQ(found.size(), 1) << row.objectName;
            EXPECT_EQ(found[0]->focusPolicy(), Qt::NoFocus) << row.objectName;
        }
    }
    // The close buttons are not rows of a table and are therefore checked by name.
    for (const char *close : {"kcloseColor", "kcloseChar", "kformclosebut"})
        EXPECT_EQ(main->findChildren<QToolButton *>(close).size(), 1) << close;
}

// Compares with literals rather than with the tables, so a wrong text in a table is noticed too.
TEST_F(CatalogueBars, CaptionsHintsAndCaptionColours)
{
    TkEdit &doc = newDocument();
    for (const Bar &bar : bars())
        doc.barCommand(bar.kind)->trigger();
    const auto text = [this](const char *name) {
        return find<QToolButton>(main.get(), name)->text();
    };
    const auto hint = [this](const char *name) {
        return find<QToolButton>(main.get(), name)->toolTip();
    };
    EXPECT_EQ(find<QWidget>(main.get(), "kColorPanel")->toolTip(), "Color tags");
    EXPECT_EQ(find<QWidget>(main.get(), "kISOpanel")->toolTip(),
              "Insert ISO character codes at cursor");
    EXPECT_EQ(find<QWidget>(main.get(), "kFormsPanel")->toolTip(),
              "Insert form elements at cursor");

    EXPECT_EQ(text("kfcolor"), "font color=");
    EXPECT_EQ(hint("kfcolor"), "<font color=>~</font>");
    EXPECT_EQ(hint("kbackg"), "background=\"~\"");
    // Object names do not tell the colour: kpurple is captioned "fuchsia", while "purple" belongs
    // to kmaroon.
    EXPECT_EQ(text("kpurple"), "fuchsia");
    EXPECT_EQ(hint("kmaroon"), "purple");

    // Up to 255 the number in the name is the character's code, as 215 for U+00D7; 256 and 258
    // carry captions that do not follow from their number.
    EXPECT_EQ(text("kISOBut161"), QString(QChar(0x00A1)));
    EXPECT_EQ(text("kISOBut173"), QString(QChar(0x00AD)));
    EXPECT_EQ(text("kISOBut215"), QString(QChar(0x00D7)));
    EXPECT_EQ(text("kISOBut255"), QString(QChar(0x00FF)));
    EXPECT_EQ(text("kISOBut256"), "<");
    EXPECT_EQ(text("kISOBut258"), "tm");
    EXPECT_EQ(hint("kISOBut200"), "");

    EXPECT_EQ(text("kFormBody"), "<form> </form>");
    EXPECT_EQ(hint("kFormTextLine"),
              "<input size=\"30\" name=\"text\" value=\"default text optional\">");
    EXPECT_EQ(hint("kFormOptionSelected"), "<option selected>~");
    EXPECT_EQ(hint("kcloseColor"), "Close bar");
    EXPECT_EQ(hint("kformclosebut"), "Close");

    // Reads the colour from the widget's palette, the one Qt draws button text with.
    const auto drawnIn = [this](const char *name) {
        return find<QToolButton>(main.get(), name)->palette().color(QPalette::ButtonText);
    };
    // The panel's own colour is the reference: the black and white buttons keep it, while the ones
    // after them have a colour of their own.
    const QColor windowText =
        find<QWidget>(main.get(), "kColorPanel")->palette().color(QPalette::ButtonText);
    EXPECT_EQ(drawnIn("kBlack"), windowText);
    EXPECT_EQ(drawnIn("kWhite"), windowText);
    EXPECT_EQ(drawnIn("kdarkred"), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(drawnIn("kgrey"), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(drawnIn("klightgrey"), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(drawnIn("kpurple"), QColor(0xFF, 0x00, 0xFF));
}

// At most one of the two buttons looks pressed. A click on another button releases the first, and
// a second click on the same one releases it, yet each of the three clicks inserts.
TEST_F(CatalogueBars, CharacterButtonsToggleTheirLookButEveryClickInserts)
{
    TkEdit &doc = newDocument();
    editorOf(doc).loadBytes("");
    doc.barCommand(BarKind::Char)->trigger();
    auto *first = find<QToolButton>(main.get(), "kISOBut161");
    auto *second = find<QToolButton>(main.get(), "kISOBut258");
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->isChecked());
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(doc.text(), "&#161;&#153;&#153;");
    // Three references of six bytes each, such as "&#161;", put the caret at 18.
    EXPECT_EQ(doc.SelStart(), 18);
}

TEST_F(CatalogueBars, TwoPressesJoinAtTheCaret)
{
    TkEdit &doc = newDocument();
    editorOf(doc).loadBytes("<body>");
    doc.barCommand(BarKind::Color)->trigger();
    // Offset 5 lies between "<body" and ">". Each press leaves the caret behind its own text, so
    // the next value follows directly, with no separator added.
    doc.setSelStart(5);
    QTest::mouseClick(find<QToolButton>(main.get(), "kbColor"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>(main.get(), "kWhite"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>(main.get(), "kBlack"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>(main.get(), "kBlack"), Qt::LeftButton);
    EXPECT_EQ(doc.text(), "<body bgcolor=\"#ffffff\"\"#000000\"\"#000000\">");
}

TEST_F(CatalogueBars, TemplatesTakeTheBreakOfALinuxDocument)
{
    // The file has to exist before it is opened, and its line feeds are what make this a "\n"
    // document.
    writeFile("linux.htm", "<p>\nred\nblue\n</p>\n");
    start();
    TkEdit &doc = *main->openDocument(path("linux.htm"));
    settle();
    doc.barCommand(BarKind::Forms)->trigger();
    // Offset 4 is just behind "<p>\n", and the 8 bytes from there are "red\nblue".
    doc.setSelStart(4);
    doc.setSelLength(8);
    QTest::mouseClick(find<QToolButton>(main.get(), "kFormOption"), Qt::LeftButton);
    // The first press inserts 17 bytes, "\n<option>" and the 8 selected ones, so the caret stands
    // at 21, before the break that follows "blue". The next template goes in there.
    EXPECT_EQ(doc.text(), "<p>\n\n<option>red\nblue\n</p>\n");
    QTest::mouseClick(find<QToolButton>(main.get(), "kFormCheck"), Qt::LeftButton);
    EXPECT_EQ(doc.text(), "<p>\n\n<option>red\nblue\n<input type=\"checkbox\" "
                          "name=\"checkbox\">checkbox caption\n\n</p>\n");
}

TEST_F(CatalogueBars, BarsAreASixthOfTheWindowAndTheirCloseButtonsHideThem)
{
    TkEdit &doc = newDocument();
    const std::pair<BarKind, const char *> closes[] = {{BarKind::Color, "kcloseColor"},
                                                       {BarKind::Char, "kcloseChar"},
                                                       {BarKind::Forms, "kformclosebut"}};
    // The bars are shown and closed one after the other, so the container must be hidden again
    // after each round.
    for (const auto &[kind, name] : closes) {
        doc.barCommand(kind)->trigger();
        auto *close = find<QToolButton>(main.get(), name);
        ASSERT_TRUE(close->isVisible()) << name;
        EXPECT_EQ(close->size(), QSize(16, 16));
        // The division drops the remainder: a client height of 605 would give a panel of 100.
        EXPECT_EQ(doc.bars()->panel(kind)->height(), main->clientHeight() / 6) << name;
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(doc.bars()->isShown(kind)) << name;
        // With its only shown bar closed, the container hides as well and takes no room.
        EXPECT_FALSE(doc.bars()->isVisible()) << name;
    }
}
