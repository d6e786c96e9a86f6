/*
 * Translates between tool bar codes and commands, and computes where the bar and its buttons
 * stand. Sizes come from integer divisions of the client area, and the buttons are chained, each
 * placed from the end of the one before. runToolbarCommand ties the parts together: it decides
 * whether a command has an effect and, if so, returns the code and layout for the caller to apply.
 * No state is kept here.
 */
#include "app/core/toolbar_layout.h"

namespace kivet {

namespace {

// Buttons that start a new group (Cut, Type, Test) stand further from the one before.
constexpr int kCut = 2;
// Positions in bar order counted from 0, as in the buttons array; moving a button means changing
// these as well.
constexpr int kType = 5;

int rowGap(int button)
{
    if (button == kCut || button == kType)
        return 8;
    return button == kTestButton ? 12 : 4;
}

// In a column the test button has no wider gap of its own, unlike in a row.
int columnGap(int button)
{
    return button == kCut || button == kType ? 8 : 4;
}

} // namespace

std::optional<ToolbarCommand> toolbarCommandOf(std::string_view code)
{
    for (const auto &[command, text] : kToolbarCodes) {
        if (text == code)
            return command;
    }
    return std::nullopt;
}

std::string_view toolbarCode(ToolbarCommand command)
{
    for (const auto &[each, text] : kToolbarCodes) {
        if (each == command)
            return text;
    }
    return {};
}

std::vector<ToolbarCommand> startupToolbarCommands(std::string_view code)
{
    if (code == "B")
        return {ToolbarCommand::Top, ToolbarCommand::Bottom};
    return {toolbarCommandOf(code).value_or(ToolbarCommand::Hide)};
}

std::optional<ToolbarCommand> replacingToolbarCommand(std::string_view code)
{
    const auto command = toolbarCommandOf(code);
    // An unknown code gives an empty optional, which does not equal Hide and is returned as it is,
    // so both cases end in nothing.
    if (command == ToolbarCommand::Hide)
        return std::nullopt;
    return command;
}

ToolbarLayout toolbarLayout(ToolbarCommand command, int clientWidth, int clientHeight,
                            int areaHeight)
{
    ToolbarLayout l;
    auto &b = l.buttons;
    switch (command) {
    case ToolbarCommand::Top:
    case ToolbarCommand::Bottom: {
        // A client height of 750 gives a bar 50 thick with buttons of side 42, 4 from its top and
        // bottom.
        const int thickness = clientHeight / 15;
        const bool top = command == ToolbarCommand::Top;
        l.edge = top ? ToolbarEdge::Top : ToolbarEdge::Bottom;
        // The thickness follows the client height but the position follows areaHeight, which puts
        // a bottom bar above the status line.
        l.bar = {0, top ? 0 : areaHeight - thickness, clientWidth, thickness};
        const int side = thickness - 8;
        b[0] = {6, 4, side, side};
        for (int i = 1; i < kToolbarButtons; ++i)
            b[i] = {b[i - 1].right() + rowGap(i), 4, side, side};
        // Widened after the loop: the test button is the last in the row, so no other button has
        // to move.
        b[kTestButton].width = 2 * side;
        break;
    }
    case ToolbarCommand::Left:
    case ToolbarCommand::Right: {
        const int thickness = clientWidth / 22;
        const bool left = command == ToolbarCommand::Left;
        l.edge = left ? ToolbarEdge::Left : ToolbarEdge::Right;
        l.bar = {left ? 0 : clientWidth - thickness, 0, thickness, areaHeight};
        const int side = thickness - 8;
        b[0] = {4, 4, side, side};
        for (int i = 1; i < kToolbarButtons; ++i)
            b[i] = {4, b[i - 1].bottom() + columnGap(i), side, side};
        // Slightly less than two sides: a side of 42 gives 84 - 14 = 70. As in the row, this is
        // done last because nothing follows the button.
        b[kTestButton].height = 2 * side - side / 3;
        break;
    }
    case ToolbarCommand::TestRight: {
        const int thickness = clientWidth / 30;
        l.edge = ToolbarEdge::Right;
        l.bar = {clientWidth - thickness, 0, thickness, areaHeight};
        l.allButtons = false;
        b[kTestButton] = {3, 4, l.bar.width - 6, l.bar.height - 6};
        break;
    }
    case ToolbarCommand::TestBottom: {
        const int thickness = clientHeight / 22;
        l.edge = ToolbarEdge::Bottom;
        l.bar = {0, areaHeight - thickness, clientWidth, thickness};
        l.allButtons = false;
        // Leaves 6 at the left and right and 3 above and below: a client height of 660 gives a bar
        // of 30 and a button 24 high.
        b[kTestButton] = {6, 3, l.bar.width - 12, l.bar.height - 6};
        break;
    }
    case ToolbarCommand::Hide:
        // The bar and the buttons keep their empty rectangles.
        l.allButtons = false;
        break;
    }
    return l;
}

std::optional<ToolbarPlacing> runToolbarCommand(ToolbarCommand command,
                                                const ToolbarSituation &situation)
{
    // Tested before the image bar, so hiding works while that is open.
    if (command == ToolbarCommand::Hide) {
        if (!situation.barVisible)
            return std::nullopt;
        return ToolbarPlacing{command, toolbarCode(command), std::nullopt};
    }
    // There is no test for a bar that is already visible: repeating its command computes the
    // layout anew for the present client size.
    if (situation.imageBarVisible)
        return std::nullopt;
    // The code is a view of the constant table's text, so it stays valid after the call.
    return ToolbarPlacing{command, toolbarCode(command),
                          toolbarLayout(command, situation.clientWidth, situation.clientHeight,
                                        situation.areaHeight)};
}

} // namespace kivet
