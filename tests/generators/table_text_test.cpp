/*
 * Checks the table text that tableText builds from a TableSettings value. Small tables are
 * compared in full, with and without comments and centring; larger ones by their opening tag, the
 * joints between rows and the total length. Some tests change one settings object step by step, so
 * a check depends on the assignments before it. joinLines puts breaks between its lines, so the
 * empty strings at both ends of a list stand for the break before and after the table.
 */
#include "generators/core/table_text.h"
#include "tests/generators/test_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kivet;

namespace {

constexpr std::string_view kCell = "<td colspan=1 rowspan=1 valign=top align=left>";

} // namespace

TEST(TableText, OneByOnePlainWithoutComments)
{
    TableSettings s;
    s.comments = false;
    const std::string text = tableText(s);
    EXPECT_EQ(text, "\r\n<table border=0 cellpadding=0 cellspacing=0 width=580 height=300>\r\n"
                    "<tr>\r\n<td colspan=1 rowspan=1 valign=top align=left>\r\n\r\n</td>\r\n"
                    "</tr>\r\n</table>\r\n");
    // 79 bytes for the table's own lines, 13 for the row and 57 for the cell.
    EXPECT_EQ(text.size(), 149u);
}

TEST(TableText, TwoByTwoWithCommentsInEachVariant)
{
    TableSettings s;
    s.rows = 2;
    s.columns = 2;
    const std::string plain = joinLines({
        "",         "<table border=0 cellpadding=0 cellspacing=0 width=580 height=300>",
        "<tr>",     "<!-- row 1 : column 1 -->",
        kCell,      "",
        "</td>",    "<!-- row 1 : column 2 -->",
        kCell,      "",
        "</td>",    "</tr>",
        "<tr>",     "<!-- row 2 : column 1 -->",
        kCell,      "",
        "</td>",    "<!-- row 2 : column 2 -->",
        kCell,      "",
        "</td>",    "</tr>",
        "</table>", "",
    });
    EXPECT_EQ(tableText(s), plain);

    // Centring adds one line before the table and one after it, and changes nothing in between.
    s.centred = true;
    EXPECT_EQ(tableText(s), joinLines({
                                "",
                                "<center>",
                                "<table border=0 cellpadding=0 cellspacing=0 width=580 height=300>",
                                "<tr>",
                                "<!-- row 1 : column 1 -->",
                                kCell,
                                "",
                                "</td>",
                                "<!-- row 1 : column 2 -->",
                                kCell,
                                "",
                                "</td>",
                                "</tr>",
                                "<tr>",
                                "<!-- row 2 : column 1 -->",
                                kCell,
                                "",
                                "</td>",
                                "<!-- row 2 : column 2 -->",
                                kCell,
                                "",
                                "</td>",
                                "</tr>",
                                "</table>",
                                "</center>",
                                "",
                            }));

    s.centred = false;
    s.comments = false;
    EXPECT_EQ(tableText(s),
              joinLines({
                  "",         "<table border=0 cellpadding=0 cellspacing=0 width=580 height=300>",
                  "<tr>",     kCell,
                  "",         "</td>",
                  kCell,      "",
                  "</td>",    "</tr>",
                  "<tr>",     kCell,
                  "",         "</td>",
                  kCell,      "",
                  "</td>",    "</tr>",
                  "</table>", "",
              }));
}

TEST(TableText, AttributesKeepTheirOrderAndNumbersRestartPerRow)
{
    TableSettings s;
    s.rows = 3;
    s.columns = 12;
    s.border = 7;
    s.cellpadding = 20;
    s.cellspacing = 13;
    s.width = 10;
    s.height = 600;
    const std::string text = tableText(s);
    // 70 bytes reach from the first break to the one behind the table tag, so the order and
    // spelling of the attributes are checked in one piece.
    EXPECT_EQ(text.substr(0, 70),
              "\r\n<table border=7 cellpadding=20 cellspacing=13 width=10 height=600>\r\n");
    // Crosses the joint between rows 2 and 3, where the column number goes back to 1 while the row
    // number goes on.
    EXPECT_NE(text.find("</td>\r\n</tr>\r\n<tr>\r\n<!-- row 3 : column 1 -->\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("<!-- row 2 : column 12 -->\r\n<td"), std::string::npos);
    EXPECT_EQ(text.find("column 13"), std::string::npos);
    EXPECT_EQ(text.find("row 4"), std::string::npos);
}

TEST(TableText, LargestTablesHaveTheirKnownLengths)
{
    TableSettings largest{50, 25, 20, 20, 20, 800, 600, true, true};
    // The 1250 comments take 25 bytes each plus their digits, 31250 + 2275 + 2050. Centring adds
    // 21 and the three two-digit attributes add 3, which with the 71979 of the plain table below
    // makes 107578.
    EXPECT_EQ(tableText(largest).size(), 107578u);

    TableSettings plain;
    plain.rows = 50;
    plain.columns = 25;
    plain.comments = false;
    // 1250 cells of 57 bytes, 50 rows of 13 and 79 for the table: 71250 + 650 + 79.
    EXPECT_EQ(tableText(plain).size(), 71979u);
}
