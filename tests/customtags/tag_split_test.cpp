#include "customtags/core/custom_tag_layout.h"
#include "customtags/core/tag_split.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(TagSplit, TheFirstTildeSplitsTheTag)
{
    struct Case
    {
        std::string_view tag, prefix, suffix;
    };
    const Case cases[] = {
        {"<blockquote>~</blockquote>", "<blockquote>", "</blockquote>"},
        {"~", "", ""},
        {"<a title=\"~\">~</a>", "<a title=\"", "\">~</a>"},
        {"~</b>", "", "</b>"},
        {"<b>~", "<b>", ""},
        {"~~", "", "~"},
    };
    for (const auto &c : cases) {
        const auto split = splitCustomTag(c.tag);
        ASSERT_TRUE(split) << c.tag;
        EXPECT_EQ(split->prefix, c.prefix) << c.tag;
        EXPECT_EQ(split->suffix, c.suffix) << c.tag;
    }
    EXPECT_FALSE(splitCustomTag("<hr>"));
    EXPECT_FALSE(splitCustomTag(""));
}

TEST(CodeBarLayout, ListFillsTheBarWithTheCloseButtonAtItsBottomRight)
{
    const auto layout = codeBarLayout(800, 150);
    EXPECT_EQ(layout.list, (ControlRect{10, 4, 756, 142}));
    EXPECT_EQ(layout.close, (ControlRect{768, 130, 16, 16}));

    const auto tiny = codeBarLayout(30, 5);
    EXPECT_EQ(tiny.list, (ControlRect{10, 4, 0, 0}));
    EXPECT_EQ(tiny.close, (ControlRect{12, -12, 16, 16}));
}

TEST(SetUpDialogLayout, ButtonsStandInAColumnRightOfTheList)
{
    const auto layout = setUpDialogLayout({0, 0, 378, 293}, 21, 25);
    EXPECT_EQ(layout.editTagBox, (ControlRect{5, 10, 189, 21}));
    EXPECT_EQ(layout.tagListBox, (ControlRect{5, 41, 273, 242}));
    EXPECT_EQ(layout.addTag, (ControlRect{199, 10, 89, 25}));
    EXPECT_EQ(layout.remove, (ControlRect{283, 41, 89, 25}));
    EXPECT_EQ(layout.cancel, (ControlRect{283, 258, 89, 25}));
    EXPECT_EQ(layout.save, (ControlRect{283, 228, 89, 25}));
}
