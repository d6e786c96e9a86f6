/*
 * Checks the conversion of tab-separated text to an HTML table in two ways. Fixed examples spell
 * out the expected table, while slowTabsToTable repeats the conversion as three plain
 * substitutions and serves as the reference for random texts. The line break is part of the input:
 * it decides where rows split, and the same break is written between the lines of the table.
 */
#include "converters/core/tabs_to_table.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kivet {
namespace {

const std::string A = "<td colspan=1 rowspan=1 valign=top align=left>";

// The conversion as the three whole-text substitutions describe it: find the first occurrence
// from the start, replace it, search again from the start. Deliberately slow and literal.
void replaceFromStart(std::string &text, const std::string &from, const std::string &to)
{
    // Ends only if the replacement doesn't bring the searched text back. That holds for the three
    // calls below: the third puts a line break between the two row tags it looks for.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
}

std::string slowTabsToTable(std::string text, const std::string &br)
{
    // The order matters: the source's line breaks must be gone before the next two steps write
    // breaks of their own, or those would be taken for row ends.
    replaceFromStart(text, br, "</td></tr><tr>" + A);
    replaceFromStart(text, "\t", "</td>" + br + A);
    replaceFromStart(text, "</tr><tr>", br + "</tr>" + br + "<tr>" + br);
    return "<!-- begin table import -->" + br + "<table border=1 cellpadding=0" +
           " cellspacing=0 width=580 height=300>" + br + "<tr>" + br + A + text + "</td>" + br +
           "</tr>" + br + "</table>" + br + "<!-- end table import -->";
}

std::string lines(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const auto &part : parts)
        out += part + "\r\n";
    // Cuts the break after the last part. An empty string as first or last part therefore adds a
    // break at that end, which is how kHead and kTail get theirs.
    return out.substr(0, out.size() - 2);
}

const std::string kHead =
    lines({"<!-- begin table import -->",
           "<table border=1 cellpadding=0 cellspacing=0 width=580 height=300>", "<tr>", ""});
const std::string kTail = lines({"", "</tr>", "</table>", "<!-- end table import -->"});

TEST(TabsToTable, WorkedExampleLineByLine)
{
    EXPECT_EQ(TabsToTable("a\tb\r\nc\td", LineBreak::CrLf),
              lines({"<!-- begin table import -->",
                     "<table border=1 cellpadding=0 cellspacing=0 width=580 height=300>", "<tr>",
                     A + "a</td>", A + "b</td>", "</tr>", "<tr>", A + "c</td>", A + "d</td>",
                     "</tr>", "</table>", "<!-- end table import -->"}));
}

TEST(TabsToTable, EdgeCases)
{
    struct Case
    {
        std::string source;
        std::string rows; // between the frame's "<tr>" line and its "</tr>" line
    };
    // A source that already holds the two row tags side by side is split there as well, but the
    // new row gets no cell tag.
    const std::string rowSplit = "\r\n</tr>\r\n<tr>\r\n";
    const Case cases[] = {
        {"", A + "</td>"},
        {"a\t\tb", lines({A + "a</td>", A + "</td>", A + "b</td>"})},
        {"\ta\t", lines({A + "</td>", A + "a</td>", A + "</td>"})},
        {"a\tb\r\nc", lines({A + "a</td>", A + "b</td>", "</tr>", "<tr>", A + "c</td>"})},
        {"a\r\n\r\nb",
         lines({A + "a</td>", "</tr>", "<tr>", A + "</td>", "</tr>", "<tr>", A + "b</td>"})},
        {"a\r\n", lines({A + "a</td>", "</tr>", "<tr>", A + "</td>"})},
        {"a\rb\nc\r\n", lines({A + "a\rb\nc</td>", "</tr>", "<tr>", A + "</td>"})},
        {"<b>&amp;</b>", A + "<b>&amp;</b></td>"},
        {"x</tr><tr>y", A + "x" + rowSplit + "y</td>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TabsToTable(c.source, LineBreak::CrLf), kHead + c.rows + kTail) << c.source;
}

TEST(TabsToTable, LinuxTextSplitsAtLineFeedAndKeepsIt)
{
    // The lone CR stays inside its cell, and the final LF opens a last row with one empty cell.
    const std::string source = "a\tb\nc\rd\n";
    ASSERT_EQ(detectLineBreak(source), LineBreak::Lf);
    const std::string table = TabsToTable(source, LineBreak::Lf);
    EXPECT_EQ(table.find("\r\n"), std::string::npos);
    EXPECT_NE(table.find(A + "c\rd</td>\n</tr>\n<tr>\n" + A + "</td>\n</tr>\n</table>"),
              std::string::npos);
    EXPECT_EQ(table, slowTabsToTable(source, "\n"));
}

// Random texts built from the pieces that matter to the substitutions, each checked against the
// literal procedure with the document's own line break.
TEST(TabsToTable, MatchesTheThreeSubstitutions)
{
    // Some pieces are halves, so that a CR LF or a pair of row tags can also arise where two
    // pieces meet.
    const std::string pieces[] = {
        "a",     "xyz",  "\t",        "\r",   "\n",    "\r\n", "<",
        "</tr>", "<tr>", "</tr><tr>", "</tr", "><tr>", "\xe9", std::string(1, '\0'),
        " ",     "</td>"};
    // With a fixed seed and a plain remainder instead of a library distribution, each run builds
    // the same texts on every platform.
    std::mt19937 random(6);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 24);
        for (int k = 0; k < count; ++k)
            text += pieces[random() % std::size(pieces)];
        const LineBreak lineBreak = detectLineBreak(text);
        const std::string br = lineBreak == LineBreak::Lf ? "\n" : "\r\n";
        ASSERT_EQ(TabsToTable(text, lineBreak), slowTabsToTable(text, br))
            << "source: " << ::testing::PrintToString(text);
    }
}

} // namespace
} // namespace kivet
