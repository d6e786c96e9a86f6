/*
 * Checks the option comment blocks and the meta tag block by the exact bytes they add to a
 * document. Each block is turned into text with insertedText, as a menu item would do it, and its
 * line breaks are compared as well as its words. The meta block needs two steps in order:
 * metaInsertOffset finds the place behind a title's end tag, or nothing, and only then can
 * kMetaTags be inserted there.
 */
#include "catalogue/core/option_comments.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(OptionComments, SixBlocksInMenuOrderReplacingTheSelection)
{
    // Row i is compared with name i, so both the order and the exact spelling count.
    const std::string_view names[] = {"kOptionsForms",  "kOptinonsFrames", "kOptionshr",
                                      "kOptionsTables", "kOptionslist",    "kOptionsImg"};
    const auto rows = optionCommentRows();
    // Stops the test on a wrong row count, since the loop would otherwise read past the end of
    // names.
    ASSERT_EQ(rows.size(), std::size(names));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].objectName, names[i]);
        const std::string text = insertedText(rows[i], "selected");
        EXPECT_TRUE(text.starts_with("\r\n<!-- ")) << names[i];
        // The selected text must be gone from the result: a block takes the place of the selection
        // and does not wrap it.
        EXPECT_EQ(text.find("selected"), std::string::npos) << names[i];
        // Every block but the image block ends with an empty line.
        EXPECT_EQ(text.ends_with("-->\r\n\r\n"), names[i] != "kOptionsImg") << names[i];
        // The comparison above only says that the image block lacks the empty line. This one makes
        // sure that it still ends with a single break.
        EXPECT_TRUE(text.ends_with("-->\r\n") || text.ends_with("-->\r\n\r\n")) << names[i];
    }
    EXPECT_EQ(rows[1].caption, "<! frame options >");
    EXPECT_EQ(rows[4].caption, "<! ol ul options>");
}

TEST(OptionComments, BlocksByteForByte)
{
    const auto rows = optionCommentRows();
    // The field before holds the whole block, so comparing it alone covers everything these rows
    // insert.
    EXPECT_EQ(rows[5].before, "\r\n<!-- img options begins -->\r\n<!-- lowsrc=\"*.jpg|gif\" -->\r\n"
                              "<!-- ismap -->\r\n<!-- usemap=\"#*\" -->\r\n"
                              "<!-- img options ends -->\r\n");
    EXPECT_EQ(rows[2].before, "\r\n<!-- horizontal rule options begins -->\r\n<!-- size= -->\r\n"
                              "<!-- width= -->\r\n<!-- align=left -->\r\n<!-- align=center -->\r\n"
                              "<!-- align=right -->\r\n<!-- noshade -->\r\n"
                              "<!-- horizontal rule options ends -->\r\n\r\n");
    const std::string table(rows[3].before);
    EXPECT_TRUE(table.starts_with("\r\n<!-- table options -->\r\n\r\n<!-- table overall options "
                                  "begins -->\r\n"));
    EXPECT_TRUE(table.ends_with("<!-- bgcolor= -->\r\n\r\n<!-- end table options -->\r\n\r\n"));
    const std::string list(rows[4].before);
    // Covers the seam inside the list block, where the ol options end and an empty line leads to
    // the li options.
    EXPECT_NE(list.find("<!-- type=1 -->\r\n<!-- start= -->\r\n\r\n<!-- ol li options -->"),
              std::string::npos);
    EXPECT_TRUE(list.ends_with("<!-- value= -->\r\n\r\n<!-- list options ends -->\r\n\r\n"));
    EXPECT_NE(std::string(rows[0].before).find("<!-- input maxlength=\"\" -->\r\n"),
              std::string::npos);
}

TEST(OptionComments, MetaGoesAfterTheFirstTitleEndInAnyCase)
{
    struct Case
    {
        std::string_view text;
        std::optional<std::size_t> offset;
    };
    // The offset is the position just behind the end tag: "<title>x</title>" has 7 + 1 + 8
    // characters, which gives 16. With two end tags the first one counts. In "a</ti</title>" the
    // search has to start again at the second "<" after a partial match, and 1 + 4 + 8 gives 13. A
    // tag that is cut short, misspelt or split by another byte gives no offset.
    const Case cases[] = {
        {"<title>x</title>", 16},           {"<TITLE>x</TITLE>\r\n", 16},
        {"<title>x</TiTlE>", 16},           {"</title></title>", 8},
        {"</title", std::nullopt},          {"", std::nullopt},
        {"<title>x</titel>", std::nullopt}, {"</\xC9title>", std::nullopt},
        {"<<//title>>", std::nullopt},      {"a</ti</title>", 13},
    };
    for (const auto &c : cases)
        EXPECT_EQ(metaInsertOffset(c.text), c.offset) << c.text;
}

TEST(OptionComments, MetaBlockInTheWorkedExample)
{
    std::string text = "<html>\r\n<head>\r\n<title>Home</title>\r\n</head>";
    const auto offset = metaInsertOffset(text);
    ASSERT_TRUE(offset);
    // The block brings its own empty line in front and one break behind. The break that already
    // followed the title then makes the empty line before "</head>".
    text.insert(*offset, kMetaTags);
    EXPECT_EQ(text, "<html>\r\n<head>\r\n<title>Home</title>\r\n\r\n"
                    "<meta name=\"description\" content=\"\">\r\n"
                    "<meta name=\"keywords\" content=\"\">\r\n\r\n</head>");
    EXPECT_EQ(kPasteMetaCaption, "Paste <meta name= ...>");
    EXPECT_EQ(kNoTitleMessage,
              "Unable to find </title> tag in document.\r\nCannot paste meta name tags.");
}
