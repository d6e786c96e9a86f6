/*
 * Checks the insert tables of the type bar and the pop-up menu without any widgets. A row is
 * looked up by its object name and run through insertedText with a sample selection, and the
 * result is compared byte for byte. Captions and hints are compared as stored, before any
 * conversion for the screen. The cases cover rows that wrap the selection, repeat it, stand before
 * it or drop it.
 */
#include "catalogue/core/popup_insert_table.h"
#include "catalogue/core/type_bar_table.h"

#include <gtest/gtest.h>
#include <set>

using namespace kivet;

namespace {

// Searches from the front and returns a reference into the table itself, so the span may be a
// temporary. An unknown name records a failure and yields an empty row, which lets the calling
// test go on to its other cases.
const InsertRow &rowNamed(std::span<const InsertRow> rows, std::string_view name)
{
    for (const auto &row : rows) {
        if (row.objectName == name)
            return row;
    }
    ADD_FAILURE() << "no row " << name;
    // Static because a reference to it is returned and has to outlive the call.
    static const InsertRow none{};
    return none;
}

std::string typeBar(std::string_view name, std::string_view selection)
{
    return insertedText(rowNamed(typeBarRows(), name), selection);
}

std::string popup(std::string_view name, std::string_view selection)
{
    return insertedText(rowNamed(popupInsertRows(), name), selection);
}

} // namespace

TEST(TypeBarTable, NamesAreUnique)
{
    std::set<std::string_view> names;
    // Both tables fill one set, so a name used once in each table is caught as well as one used
    // twice in the same table.
    for (auto rows : {typeBarRows(), popupInsertRows()}) {
        for (const auto &row : rows) {
            // The second part of the result is false when the name was already in the set.
            EXPECT_TRUE(names.insert(row.objectName).second) << row.objectName;
        }
    }
    EXPECT_EQ(typeBarRows().size(), 31u);
    EXPECT_EQ(popupInsertRows().size(), 17u);
    EXPECT_EQ(typeBarRows().front().objectName, "ktypeh1");
    EXPECT_EQ(popupInsertRows().back().objectName, "insertcomment");
}

TEST(TypeBarTable, CaptionsAndHintsAsTheUserSeesThem)
{
    EXPECT_EQ(rowNamed(typeBarRows(), "ktypefminus1").caption, "-1");
    EXPECT_EQ(rowNamed(typeBarRows(), "ktypefminus1").hint, "<font size=-1>~</font>");
    EXPECT_EQ(rowNamed(typeBarRows(), "ktypespace").hint, "Insert non-breaking space tag");
    // The hint shows the value in quotes, while the row inserts it without them, as the cases
    // further down show. The two texts are therefore checked apart.
    EXPECT_EQ(rowNamed(typeBarRows(), "ktypepcenter").hint, "<p align=\"center\">");
    EXPECT_EQ(rowNamed(typeBarRows(), "ktypespacerh").caption, "<spacer  horizontal>");
    EXPECT_EQ(rowNamed(typeBarRows(), "ktypemulticol").caption, "<multicol >");
    // Qt takes a single "&" in a menu caption as the mark for a shortcut key, so "&&" is needed to
    // show one.
    EXPECT_EQ(rowNamed(popupInsertRows(), "insertquot").caption, "&&quot; ~&&quot;");
    EXPECT_EQ(rowNamed(popupInsertRows(), "insertamp").caption, "&&amp;");
    // A single byte in code page 1252, not UTF-8.
    EXPECT_EQ(rowNamed(popupInsertRows(), "insertline").caption, "\xB6");
}

TEST(TypeBarTable, InsertsAroundBeforeOrInPlaceOfTheSelection)
{
    struct Case
    {
        std::string_view row, selection, expected;
    };
    // The selection is used in different ways: "ktypeh1" wraps it, "ktypeli" puts its tag in
    // front, "ktypespace" drops it, and "ktypemailto" writes it twice, as address and as link
    // text. "ktypeAName" moves it into the attribute and leaves the element empty. Breaks inside
    // the selection stay.
    const Case typeBarCases[] = {
        {"ktypeh1", "", "<h1></h1>"},
        {"ktypeh1", "abc", "<h1>abc</h1>"},
        {"ktypeh4", "a\r\nb", "<h4>a\r\nb</h4>"},
        {"ktypeol", "a\r\nb", "<ol>\r\n<li>a\r\nb\r\n</ol>\r\n"},
        {"ktypeul", "", "<ul>\r\n<li>\r\n</ul>\r\n"},
        {"ktypeli", "item", "<li>item"},
        {"ktypepleft", "word", "<p align=left>word"},
        {"ktypepcenter", "word", "<p align=center>word"},
        {"ktypepright", "", "<p align=right>"},
        {"ktypespace", "word", "&nbsp;"},
        {"ktypemailto", "", "<a href=\"mailto:\"></a>"},
        {"ktypemailto", "a@b.org", "<a href=\"mailto:a@b.org\">a@b.org</a>"},
        {"ktypeAName", "top", "<a name=\"top\"></a>"},
        {"ktypehrefanchor", "x", "<a href=\"#\">x</a>"},
        {"ktypespacerh", "x", "<spacer type=horizontal size=>"},
        {"ktypemulticol", "t", "\r\n<multicol cols=2 gutter=10 width=100%>t</multicol>\r\n"},
    };
    for (const auto &c : typeBarCases)
        EXPECT_EQ(typeBar(c.row, c.selection), c.expected) << c.row << " on " << c.selection;

    // "insertquot" takes out the first two double quotes wherever they are and then adds its own
    // pair: a"b has one to lose and becomes ab, while the four in "a" "b" leave the last two
    // standing. "insertp", "inserthr" and "insertline" drop the selection.
    const Case popupCases[] = {
        {"insertp", "word", "<p>"},
        {"inserthr", "word", "<hr>"},
        {"insertline", "word", "\r\n"},
        {"insertline", "", "\r\n"},
        {"insertamp", "", "&amp;"},
        {"insertquot", "\"say\"", "&quot;say&quot;"},
        {"insertquot", "a\"b", "&quot;ab&quot;"},
        {"insertquot", "\"a\" \"b\"", "&quot;a \"b\"&quot;"},
        {"insertimg", "p.gif", "<img align=bottom src=\"p.gif\" vspace=0 hspace=0 border=0>"},
        {"inserttabletop", "x",
         "<table border=0 cellpadding=0 cellspacing=0 width= height= >\r\n<tr>\r\n"},
        {"inserttablerow", "cell",
         "<td colspan=1 rowspan=1 valign=top align=left>\r\ncell\r\n</td>\r\n"},
        {"insertendtable", "", "</tr>\r\n</table>\r\n"},
        {"insertcomment", "note", "<!-- note -->"},
    };
    for (const auto &c : popupCases)
        EXPECT_EQ(popup(c.row, c.selection), c.expected) << c.row << " on " << c.selection;
}
