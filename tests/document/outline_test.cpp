/*
 * Checks that headings() lists a page's title and headings in page order, each with its level, the
 * offset of its tag and its text without inner tags, runs of white space reduced to one space.
 */
#include "document/core/outline.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(Outline, TitleAndHeadingsOfAPage)
{
    const std::string page = "<html><head><TITLE>The  page</TITLE></head>\r\n<body>\r\n"
                             "<h1 class=\"top\">Main <em>words</em>\r\n here</h1>\r\n"
                             "<!-- <h2>not this</h2> -->\r\n"
                             "<script>document.write('<h3>nor this</h3>');</script>\r\n"
                             "<H2>Second</H2><p>text</p><h6>Small</h6>\r\n"
                             "<h3>Left open\r\n<h4></h4><h7>no</h7></body>";
    // Level 0 is the title. The h6 stands before the h3 because the page has it so. The unclosed
    // h3 ends where the h4 starts, and the empty h4 is still listed.
    const std::vector<Heading> expected = {
        {0, page.find("<TITLE>"), "The page"},   {1, page.find("<h1"), "Main words here"},
        {2, page.find("<H2>"), "Second"},        {6, page.find("<h6>"), "Small"},
        {3, page.find("<h3>Left"), "Left open"}, {4, page.find("<h4>"), ""},
    };
    EXPECT_EQ(headings(page), expected);
    EXPECT_TRUE(headings("").empty());
    EXPECT_TRUE(headings("<p>no headings</p>").empty());
}

TEST(Outline, LongHeadingsAreCut)
{
    const auto found = headings("<h1>" + std::string(1000, 'x') + "</h1>");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text.size(), 200u);
}
