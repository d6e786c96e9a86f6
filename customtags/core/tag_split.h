#pragma once

// A custom tag with a "~" wraps the selection: the text before the first "~" goes in front of
// it, everything after that "~" (further "~" included) behind it.

#include <optional>
#include <string_view>

namespace kivet {

struct TagSplit
{
    std::string_view prefix;
    std::string_view suffix;
};

// nullopt for a tag without "~", which is inserted whole.
std::optional<TagSplit> splitCustomTag(std::string_view tag);

} // namespace kivet
