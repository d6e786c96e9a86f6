#pragma once

// The main tool bar's placements: which command a code runs, what a command does to the bar,
// and where the bar and its sixteen buttons stand for a client size.

#include "shared/core/rect.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kivet {

enum class ToolbarCommand { Top, Left, Right, Bottom, TestRight, TestBottom, Hide };
enum class ToolbarEdge { Top, Left, Right, Bottom };

inline constexpr int kToolbarButtons = 16;
inline constexpr int kTestButton = kToolbarButtons - 1;

// The seven codes the settings file keeps, each with its command.
inline constexpr std::pair<ToolbarCommand, std::string_view> kToolbarCodes[] = {
    {ToolbarCommand::Top, "T"},        {ToolbarCommand::Left, "L"},
    {ToolbarCommand::Right, "R"},      {ToolbarCommand::Bottom, "B"},
    {ToolbarCommand::TestRight, "TR"}, {ToolbarCommand::TestBottom, "TB"},
    {ToolbarCommand::Hide, "H"},
};

// The command of one of the seven codes, compared exactly; nothing for any other text.
std::optional<ToolbarCommand> toolbarCommandOf(std::string_view code);
std::string_view toolbarCode(ToolbarCommand command);

// What start-up runs for the saved code: "B" is Top and then Bottom; an unknown code hides.
std::vector<ToolbarCommand> startupToolbarCommands(std::string_view code);
// What placing the bar again runs: the code's own command, none for "H" or an unknown code.
std::optional<ToolbarCommand> replacingToolbarCommand(std::string_view code);

struct ToolbarLayout
{
    ToolbarEdge edge = ToolbarEdge::Top;
    // In the area that the bar shares with the documents (the client area without the status
    // line), along its edge over the edge's whole length.
    Rect bar;
    bool allButtons = true; // false: the test button alone
    // In bar order, relative to the bar; empty for a hidden button.
    std::array<Rect, kToolbarButtons> buttons{};

    // The bar's size across its edge, which it keeps when the window is resized.
    int thickness() const
    {
        return edge == ToolbarEdge::Top || edge == ToolbarEdge::Bottom ? bar.height : bar.width;
    }
};

// CW and CH: the main window's client area (status line and tool bar inside it); areaHeight:
// its height without the status line. Hide has no layout.
ToolbarLayout toolbarLayout(ToolbarCommand command, int clientWidth, int clientHeight,
                            int areaHeight);

// What a command leaves behind: the one checked menu item, the code, and the bar's layout,
// or no layout when the bar is hidden.
struct ToolbarPlacing
{
    ToolbarCommand checked;
    std::string_view position;
    std::optional<ToolbarLayout> shown;
};

struct ToolbarSituation
{
    bool barVisible = false;
    bool imageBarVisible = false;
    int clientWidth = 0;
    int clientHeight = 0;
    int areaHeight = 0;
};

// Nothing when the command changes nothing at all: a placement while the image bar is open,
// Hide while the bar is hidden already.
std::optional<ToolbarPlacing> runToolbarCommand(ToolbarCommand command,
                                                const ToolbarSituation &situation);

} // namespace kivet
