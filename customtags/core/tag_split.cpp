/*
 * Cuts a tag at its first tilde into two views of the caller's characters, which must outlive
 * them.
 */
#include "customtags/core/tag_split.h"

namespace kivet {

std::optional<TagSplit> splitCustomTag(std::string_view tag)
{
    const auto tilde = tag.find('~');
    if (tilde == std::string_view::npos)
        return std::nullopt;
    return TagSplit{tag.substr(0, tilde), tag.substr(tilde + 1)};
}

} // namespace kivet
