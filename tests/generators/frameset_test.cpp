/*
 * Checks the frames designer's insert in two halves. framesetBlocks turns a grid, a test document
 * name and the comments flag into a head block and a tail block, and framesetPlacement finds where
 * they go in a document. withFrameset joins the halves, and its result is compared with the
 * example pages. The tail's offset counts in the text that already holds the head block, so the
 * head has to go in first.
 */
#include "document/core/text_rules.h"
#include "generators/core/frameset_placement.h"
#include "generators/core/frameset_text.h"
#include "tests/generators/frameset_example.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kivet;

namespace {

// Row 1 at 20% with one frame, row 2 at 80% with two frames of 25% and 75%.
FramesGrid exampleGrid()
{
    FramesGrid grid;
    grid.row(1).box = {true, "20", 20};
    grid.cell(1, 1) = {true, "Col", 0};
    grid.row(2).box = {true, "80", 80};
    grid.cell(2, 1) = {true, "25", 25};
    grid.cell(2, 2) = {true, "75", 75};
    return grid;
}

// The two blocks put in the way the frames command puts them.
std::string withFrameset(std::string text, const FramesetBlocks &blocks)
{
    const auto placement = framesetPlacement(text, blocks.head);
    // Without a closing head tag there is no place for either block, and the text comes back
    // unchanged.
    if (!placement)
        return text;
    text.insert(placement->headAt, blocks.head);
    if (placement->tailAt)
        text.insert(*placement->tailAt, blocks.tail);
    return text;
}

// Cuts out the part that depends on the grid. An empty line stands before the outer closing tag
// and the search matches the second of its two breaks, so the result still ends in one CR LF. The
// inner closing tag is indented by three blanks and doesn't match.
std::string headLines(const FramesetBlocks &blocks)
{
    const auto start = blocks.head.find("<frameset rows=");
    return blocks.head.substr(start, blocks.head.find("\r\n</frameset>") - start);
}

} // namespace

TEST(Frameset, WorkedExampleWithAndWithoutComments)
{
    const auto blocks = framesetBlocks(exampleGrid(), "test.htm", true);
    EXPECT_EQ(blocks.head.size(), 554u);
    EXPECT_EQ(blocks.tail, "\r\n\r\n<!-- noframes body ends -->\r\n</noframes>\r\n");
    EXPECT_EQ(blocks.tail.size(), 46u);
    EXPECT_EQ(withFrameset(std::string(kNewDocumentTemplate), blocks),
              frameset_example::withComments());

    const auto plain = framesetBlocks(exampleGrid(), "test.htm", false);
    // 122 bytes fewer than with comments: 23, 27 and 28 for three comment lines with their breaks,
    // and 44 for the one whose break stays as an empty line.
    EXPECT_EQ(plain.head.size(), 432u);
    EXPECT_EQ(plain.tail, "\r\n\r\n</noframes>\r\n");
    EXPECT_EQ(plain.tail.size(), 17u);
    EXPECT_EQ(withFrameset(std::string(kNewDocumentTemplate), plain),
              frameset_example::withoutComments());
}

TEST(Frameset, RowsAndCellsAsTheyStand)
{
    const std::string emptyFrame = "   <frame scrolling=yes name=\"_blank\" marginwidth=0 "
                                   "marginheight=0 noresize src=\"\">";
    {
        SCOPED_TRACE("rows 2 and 4; unticked row 1 with ticked cells writes nothing");
        FramesGrid grid;
        grid.cell(1, 1).ticked = true;
        grid.row(2).box = {true, "30", 30};
        grid.row(4).box = {true, "70", 70};
        for (const bool comments : {true, false})
            EXPECT_EQ(headLines(framesetBlocks(grid, "", comments)),
                      "<frameset rows=\"30%,70%\">\r\n");
    }
    {
        SCOPED_TRACE("no row ticked");
        EXPECT_EQ(headLines(framesetBlocks(FramesGrid(), "", true)), "<frameset rows=\"\">\r\n");
    }
    {
        SCOPED_TRACE("values never set are written as their labels");
        FramesGrid grid;
        grid.row(2).box.ticked = true;
        grid.cell(2, 1) = {true, "Col", 0};
        grid.cell(2, 2) = {true, "50", 50};
        // Two ticked cells bring in the inner frameset with its cols list. Captions get a percent
        // sign whether or not they are numbers.
        EXPECT_EQ(headLines(framesetBlocks(grid, "", false)),
                  "<frameset rows=\"Row 2%\">\r\n"
                  "   <frameset frameborder=yes border=0 bordercolor=\"#000000\" "
                  "cols=\"Col%,50%\">\r\n" +
                      emptyFrame + "\r\n" + emptyFrame + "\r\n   </frameset>\r\n");
    }
    {
        SCOPED_TRACE(
            "a row with one cell gets one frame, its value unused; empty row adds a value");
        FramesGrid grid;
        grid.row(3).box = {true, "40", 40};
        grid.cell(3, 1) = {true, "99", 99};
        grid.row(5).box = {true, "60", 60};
        // Row 5 adds 60% to the list but no frame and no comment line, since none of its cells is
        // ticked.
        EXPECT_EQ(headLines(framesetBlocks(grid, "a b\"c", true)),
                  "<frameset rows=\"40%,60%\">\r\n<!-- row 3 : 1 column -->\r\n"
                  "   <frame scrolling=yes name=\"_blank\" marginwidth=0 marginheight=0 noresize "
                  "src=\"a b\"c\">\r\n");
    }
}

TEST(Frameset, RowOneWithFiveColumnsKeepsItsDoubledBlankInTheCommentsVariant)
{
    FramesGrid grid;
    for (const int i : {1, 2}) {
        grid.row(i).box.ticked = true;
        for (int j = 1; j <= 5; ++j)
            grid.cell(i, j) = {true, "20", 20};
    }
    const std::string doubled = "   <frameset  frameborder=yes";
    const std::string single = "   <frameset frameborder=yes";
    const std::string comments = framesetBlocks(grid, "t.htm", true).head;
    // 28 is the length of the row comment with its CR LF, so the doubled blank has to be in the
    // tag right behind it. Row 2 has the same five cells and gets a single blank.
    EXPECT_EQ(comments.find(doubled), comments.find("<!-- row 1 : 5 columns -->\r\n") + 28);
    EXPECT_NE(comments.find("<!-- row 2 : 5 columns -->\r\n" + single), std::string::npos);
    EXPECT_EQ(framesetBlocks(grid, "t.htm", false).head.find(doubled), std::string::npos);
}

TEST(Frameset, TestDocumentStartTextCountsAsEmpty)
{
    EXPECT_EQ(framesTestDocument("Enter test *.htm"), "");
    EXPECT_EQ(framesTestDocument("enter test *.htm"), "enter test *.htm");
    EXPECT_EQ(framesTestDocument("pages/a.htm"), "pages/a.htm");
}

TEST(FramesetPlacement, FindsTheClosingTagsInAnyCase)
{
    const std::string head = "\r\nH\r\n";
    struct Case
    {
        std::string text;
        std::string expected; // the document after both inserts; "" when nothing goes in
    };
    // The second case shows that the first closing body tag wins. In the fourth that tag stands
    // before the head tag, so its offset of 7 isn't shifted by the head block.
    const Case cases[] = {
        {"<HTML></HEAD><Body>x</Body></html>", "<HTML></HEAD>\r\nH\r\n<Body>x</Body>T</html>"},
        {"</hEaD></BODY></body>", "</hEaD>\r\nH\r\n</BODY>T</body>"},
        {"<head></head><body>no closing body", "<head></head>\r\nH\r\n<body>no closing body"},
        {"</body> before </head>", "</body>T before </head>\r\nH\r\n"},
        {"<head></head-><body></body>", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        const auto placement = framesetPlacement(c.text, head);
        ASSERT_EQ(placement.has_value(), !c.expected.empty()) << c.text;
        if (!placement)
            continue;
        std::string text = c.text;
        text.insert(placement->headAt, head);
        if (placement->tailAt)
            text.insert(*placement->tailAt, "T");
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(FramesetPlacement, AClosingBodyTagInsideTheHeadBlockIsTheFirstOneFound)
{
    const std::string head = "\r\n<frame src=\"</BODY>\">\r\n";
    const std::string text = "</head><body></body>";
    const auto placement = framesetPlacement(text, head);
    ASSERT_TRUE(placement && placement->tailAt);
    // 7 for the closing head tag, 14 to the tag inside the block and 7 to get past it make 28. The
    // search runs over the text with the head block in it, so the page's own tag is not reached.
    EXPECT_EQ(*placement->tailAt, 7 + head.find("</BODY>") + 7);
    // Letter case is ignored for accented letters too: C9 and E9 are the capital and small form of
    // one letter in Windows-1252. The result is the offset just behind the tag.
    EXPECT_EQ(offsetAfterTag("x</b\xC9>", "</b\xE9>"), 6u);
    EXPECT_EQ(offsetAfterTag("</bod", "</body>"), std::nullopt);
}
