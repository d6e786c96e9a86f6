#pragma once

// Where Go to line takes the caret: a line, or a line and a column, as the user types them.

#include <optional>
#include <string_view>

namespace kivet {

// Both from 1; the column counts as the status line's caret field does.
struct LineTarget
{
    int line = 1;
    int column = 1;
    bool operator==(const LineTarget &) const = default;
};

// "12" or "12:5", blanks around the numbers allowed; nullopt for anything else, a number
// below 1 or one past a billion included.
std::optional<LineTarget> parseLineTarget(std::string_view text);

} // namespace kivet
