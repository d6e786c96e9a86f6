/*
 * Checks how style sheet text is cut into selectors, properties, values and comments, both for a
 * bare sheet and for the style elements of a page within a given range. The parts are turned into
 * readable strings and compared in text order.
 */
#include "document/core/style_sheet_colours.h"

#include <gtest/gtest.h>
#include <string>

using namespace kivet;

namespace {

// Each part as "role:text".
std::vector<std::string> shown(std::string_view text, const std::vector<StyleSheetPart> &parts)
{
    // Indexed by the numeric value of the role, so the order must follow the enum.
    const char *const roles[] = {"sel", "prop", "val", "com"};
    std::vector<std::string> out;
    for (const StyleSheetPart &p : parts)
        out.push_back(std::string(roles[static_cast<int>(p.role)]) + ":" +
                      std::string(text.substr(p.start, p.length)));
    return out;
}

} // namespace

TEST(StyleSheetColours, PartsOfASheet)
{
    const std::string css =
        "\n h1, p.note > a:hover { color: #f00; font: 12px \"A;B\" } /* c { */\n"
        "@media print { p { margin:0 } }";
    // The colon in "a:hover" starts no value, and the quoted semicolon does not end one.
    EXPECT_EQ(shown(css, styleSheetPartsOf(css)),
              (std::vector<std::string>{"sel:h1, p.note > a:hover", "prop:color", "val:#f00",
                                        "prop:font", "val:12px \"A;B\"", "com:/* c { */",
                                        "sel:@media print", "sel:p", "prop:margin", "val:0"}));
    EXPECT_EQ(shown("a { /* open", styleSheetPartsOf("a { /* open")),
              (std::vector<std::string>{"sel:a", "com:/* open"}));
}

TEST(StyleSheetColours, OnlyStyleElementsInTheRangeAsked)
{
    const std::string page = "<p>a { b: c }</p><STYLE type=\"text/css\">p { x: y }</STYLE>"
                             "<!-- <style>q { z: w }</style> --><style>i { u: v }";
    // The commented-out style element gives nothing; the unclosed last one runs to the end of the
    // page.
    EXPECT_EQ(shown(page, styleSheetParts(page, 0, page.size())),
              (std::vector<std::string>{"sel:p", "prop:x", "val:y", "sel:i", "prop:u", "val:v"}));
    const std::size_t second = page.find("i {");
    // The range starts inside the sheet, after its opening tag, and the selector is still
    // recognised.
    EXPECT_EQ(shown(page, styleSheetParts(page, second, page.size())),
              (std::vector<std::string>{"sel:i", "prop:u", "val:v"}));
    EXPECT_EQ(shown(page, styleSheetParts(page, 0, page.find("x:"))),
              (std::vector<std::string>{"sel:p"}));
    EXPECT_TRUE(styleSheetParts("<p>no sheet</p>", 0, 15).empty());
}
