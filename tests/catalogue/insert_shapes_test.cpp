/*
 * Checks the function that turns a row's shape, its two literals and the selection into the text
 * to insert. The first test goes through the shapes, the second through the line breaks.
 */
#include "catalogue/core/insert_shapes.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(InsertShapes, EachShapeBuildsItsText)
{
    struct Case
    {
        InsertShape shape;
        std::string_view before, after, selection, expected;
    };
    // Wrap puts the selection between both literals, Lead puts it behind the first, and Fixed
    // drops it. Mailto uses it twice, as address and as link text. Quote removes the first two
    // quote marks it meets, wherever they stand, before adding its own: of the three marks in the
    // third Quote case, the last one remains.
    const Case cases[] = {
        {InsertShape::Wrap, "<h1>", "</h1>", "", "<h1></h1>"},
        {InsertShape::Wrap, "<ol>\r\n<li>", "\r\n</ol>\r\n", "a\r\nb",
         "<ol>\r\n<li>a\r\nb\r\n</ol>\r\n"},
        {InsertShape::Lead, "<p align=center>", "", "word", "<p align=center>word"},
        {InsertShape::Fixed, "<hr>", "", "word", "<hr>"},
        {InsertShape::Mailto, "", "", "", "<a href=\"mailto:\"></a>"},
        {InsertShape::Mailto, "", "", "a@b.c", "<a href=\"mailto:a@b.c\">a@b.c</a>"},
        {InsertShape::Quote, "", "", "\"say\"", "&quot;say&quot;"},
        {InsertShape::Quote, "", "", "a\"b", "&quot;ab&quot;"},
        {InsertShape::Quote, "", "", "\"a\"b\"", "&quot;ab\"&quot;"},
        {InsertShape::Quote, "", "", "plain", "&quot;plain&quot;"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(insertedText(c.shape, c.before, c.after, c.selection), c.expected) << c.selection;
}

TEST(InsertShapes, LiteralsTakeTheDocumentsBreakAndTheSelectionKeepsItsOwn)
{
    // Breaks in the literals become LF, while the CR LF inside the selection is passed on
    // unchanged, so the result may hold both kinds.
    EXPECT_EQ(
        insertedText(InsertShape::Wrap, "<ol>\r\n<li>", "\r\n</ol>\r\n", "a\r\nb", LineBreak::Lf),
        "<ol>\n<li>a\r\nb\n</ol>\n");
    EXPECT_EQ(insertedText(InsertShape::Lead, "\r\n<option>", "", "red", LineBreak::Lf),
              "\n<option>red");
    EXPECT_EQ(insertedText(InsertShape::Fixed, "<br>\r\n", "", "gone", LineBreak::Lf), "<br>\n");
    EXPECT_EQ(insertedText(InsertShape::Mailto, "", "", "a\r\nb", LineBreak::Lf),
              "<a href=\"mailto:a\r\nb\">a\r\nb</a>");
}
