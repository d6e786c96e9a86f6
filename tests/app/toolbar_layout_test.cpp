/*
 * Checks the tool bar's arithmetic and rules without creating a window. Layouts are computed from
 * the client size and the height left above the status line, and are compared with rectangles
 * worked out by hand. Codes as saved in the settings are turned into the commands to run at
 * start-up or on re-placing, and a command, given the present situation, yields a new state or no
 * change. Sizes come from whole-number division.
 */
#include "app/core/toolbar_layout.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

// The client area without a 20-pixel status line.
ToolbarLayout layoutFor(ToolbarCommand command, int width, int height)
{
    // Bar thickness comes from the full client height, position from the reduced one: Bottom on
    // 777 is 777 / 15 = 51 thick and ends at 757.
    return toolbarLayout(command, width, height, height - 20);
}

} // namespace

TEST(ToolbarLayout, TopOn900By600)
{
    const auto l = layoutFor(ToolbarCommand::Top, 900, 600);
    EXPECT_EQ(l.edge, ToolbarEdge::Top);
    EXPECT_EQ(l.bar, (Rect{0, 0, 900, 40}));
    EXPECT_TRUE(l.allButtons);
    // Neighbours are 36 apart, a 32-pixel button and a gap of 4. After the second and fifth button
    // the gap is 8, as from 42 to 82 and from 154 to 194.
    const int lefts[] = {6, 42, 82, 118, 154, 194};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.buttons[i], (Rect{lefts[i], 4, 32, 32})) << i;
    // Type to Replace 4 apart; Test twice as wide, 12 right of Replace.
    EXPECT_EQ(l.buttons[14].left, 194 + 9 * 36);
    // Replace ends at 518 + 32 = 550, so Test starts at 562.
    EXPECT_EQ(l.buttons[kTestButton], (Rect{l.buttons[14].right() + 12, 4, 64, 32}));
}

TEST(ToolbarLayout, LeftOn880By600)
{
    const auto l = layoutFor(ToolbarCommand::Left, 880, 600);
    EXPECT_EQ(l.edge, ToolbarEdge::Left);
    EXPECT_EQ(l.bar, (Rect{0, 0, 40, 580}));
    const int tops[] = {4, 40, 80, 116, 152, 192};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.buttons[i], (Rect{4, tops[i], 32, 32})) << i;
    // Test 4 below Replace, 32 wide and 2 * 32 - 32 / 3 high.
    EXPECT_EQ(l.buttons[kTestButton], (Rect{4, l.buttons[14].bottom() + 4, 32, 54}));
}

TEST(ToolbarLayout, BottomAndRightStandAtTheirEdges)
{
    const auto bottom = layoutFor(ToolbarCommand::Bottom, 1279, 777);
    EXPECT_EQ(bottom.edge, ToolbarEdge::Bottom);
    EXPECT_EQ(bottom.bar, (Rect{0, 757 - 51, 1279, 51})); // 777 div 15
    EXPECT_EQ(bottom.buttons[0], (Rect{6, 4, 43, 43}));
    EXPECT_EQ(bottom.buttons[kTestButton].width, 86);

    const auto right = layoutFor(ToolbarCommand::Right, 1279, 777);
    EXPECT_EQ(right.edge, ToolbarEdge::Right);
    EXPECT_EQ(right.bar, (Rect{1279 - 58, 0, 58, 757})); // 1279 div 22
    // Buttons are the bar's thickness less 8, here 58 - 8 = 50, and Test is 2 * 50 - 50 / 3 = 84
    // high.
    EXPECT_EQ(right.buttons[1], (Rect{4, 4 + 50 + 4, 50, 50}));
    EXPECT_EQ(right.buttons[kTestButton].height, 100 - 16);
}

TEST(ToolbarLayout, TestAloneFillsItsBar)
{
    const auto right = layoutFor(ToolbarCommand::TestRight, 900, 600);
    EXPECT_EQ(right.edge, ToolbarEdge::Right);
    EXPECT_FALSE(right.allButtons);
    EXPECT_EQ(right.bar, (Rect{870, 0, 30, 580}));
    EXPECT_EQ(right.buttons[kTestButton], (Rect{3, 4, 24, 574}));

    const auto bottom = layoutFor(ToolbarCommand::TestBottom, 900, 600);
    EXPECT_EQ(bottom.edge, ToolbarEdge::Bottom);
    EXPECT_EQ(bottom.bar, (Rect{0, 580 - 27, 900, 27}));
    EXPECT_EQ(bottom.buttons[kTestButton], (Rect{6, 3, 888, 21}));
    // Buttons left out of a placement keep an empty Rect.
    for (int i = 0; i < kTestButton; ++i)
        EXPECT_EQ(bottom.buttons[i], Rect{}) << i;
}

// Codes are matched exactly, so lower case or a trailing space ends in Hide. "B" runs Top before
// Bottom at start-up but only Bottom when re-placed; codes that hide the bar have nothing to
// re-place.
TEST(ToolbarCodes, StartUpAndReplacingRunTheCodesCommands)
{
    using C = ToolbarCommand;
    struct Case
    {
        const char *code;
        std::vector<C> startup;
        std::optional<C> replacing;
    };
    const Case cases[] = {
        {"T", {C::Top}, C::Top},
        {"B", {C::Top, C::Bottom}, C::Bottom},
        {"L", {C::Left}, C::Left},
        {"R", {C::Right}, C::Right},
        {"TR", {C::TestRight}, C::TestRight},
        {"TB", {C::TestBottom}, C::TestBottom},
        {"H", {C::Hide}, std::nullopt},
        {"", {C::Hide}, std::nullopt},
        {"h", {C::Hide}, std::nullopt},
        {"l", {C::Hide}, std::nullopt},
        {"X", {C::Hide}, std::nullopt},
        {"T ", {C::Hide}, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(startupToolbarCommands(c.code), c.startup) << '"' << c.code << '"';
        EXPECT_EQ(replacingToolbarCommand(c.code), c.replacing) << '"' << c.code << '"';
    }
    // toolbarCommandOf() returns an optional, so the round trip is limited to the seven codes that
    // have a command.
    for (const char *code : {"T", "L", "R", "B", "TR", "TB", "H"})
        EXPECT_EQ(toolbarCode(*toolbarCommandOf(code)), code);
}

TEST(ToolbarCommands, PlacementsHideAndTheImageBar)
{
    const ToolbarSituation hidden{false, false, 900, 600, 580};
    // An empty result means that everything stays as it is, unlike a result whose shown is empty,
    // which hides the bar.
    const auto top = runToolbarCommand(ToolbarCommand::Top, hidden);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->checked, ToolbarCommand::Top);
    EXPECT_EQ(top->position, "T");
    ASSERT_TRUE(top->shown);
    EXPECT_EQ(top->shown->bar.height, 40);

    // Hide while hidden changes nothing; while shown it hides and checks "Hide".
    EXPECT_FALSE(runToolbarCommand(ToolbarCommand::Hide, hidden));
    ToolbarSituation shown = hidden;
    shown.barVisible = true;
    const auto hide = runToolbarCommand(ToolbarCommand::Hide, shown);
    ASSERT_TRUE(hide);
    EXPECT_EQ(hide->checked, ToolbarCommand::Hide);
    EXPECT_EQ(hide->position, "H");
    EXPECT_FALSE(hide->shown);

    // While the image bar is open no placement does anything.
    ToolbarSituation image = hidden;
    image.imageBarVisible = true;
    for (ToolbarCommand c :
         {ToolbarCommand::Top, ToolbarCommand::Left, ToolbarCommand::Right, ToolbarCommand::Bottom,
          ToolbarCommand::TestRight, ToolbarCommand::TestBottom, ToolbarCommand::Hide})
        EXPECT_FALSE(runToolbarCommand(c, image)) << toolbarCode(c);
}
