/*
 * Checks by value how a custom tag is split at its tilde and where the code bar and the set-up
 * dialog put their controls. Nothing here opens a window. The expected rectangles are literals in
 * the order left, top, width, height, so a changed margin has to be changed here as well.
 */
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
    // Without a tilde there is no split at all, unlike "~", which succeeds with two empty parts.
    EXPECT_FALSE(splitCustomTag("<hr>"));
    EXPECT_FALSE(splitCustomTag(""));
}

TEST(CodeBarLayout, ListFillsTheBarWithTheCloseButtonAtItsBottomRight)
{
    const auto layout = codeBarLayout(800, 150);
    EXPECT_EQ(layout.list, (Rect{10, 4, 756, 142}));
    EXPECT_EQ(layout.close, (Rect{768, 130, 16, 16}));

    const auto tiny = codeBarLayout(30, 5);
    EXPECT_EQ(tiny.list, (Rect{10, 4, 0, 0}));
    // The list is clamped to zero size, but the button still hangs on its edges: 10 + 0 + 2 = 12
    // and 4 + 0 - 16 = -12.
    EXPECT_EQ(tiny.close, (Rect{12, -12, 16, 16}));
}

TEST(SetUpDialogLayout, ButtonsStandInAColumnRightOfTheList)
{
    const auto layout = setUpDialogLayout({0, 0, 378, 293}, 21, 25);
    EXPECT_EQ(layout.editTagBox, (Rect{5, 10, 189, 21}));
    EXPECT_EQ(layout.tagListBox, (Rect{5, 41, 273, 242}));
    EXPECT_EQ(layout.addTag, (Rect{199, 10, 89, 25}));
    EXPECT_EQ(layout.remove, (Rect{283, 41, 89, 25}));
    EXPECT_EQ(layout.cancel, (Rect{283, 258, 89, 25}));
    EXPECT_EQ(layout.save, (Rect{283, 228, 89, 25}));
}
