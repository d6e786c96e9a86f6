#pragma once

// The partner of a tag: the end tag of a start tag, or the start tag of an end tag.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kivet {

struct NameRange
{
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const NameRange &) const = default;
};

struct TagPartners
{
    NameRange name;                   // the tag name at the position
    std::optional<NameRange> partner; // its partner's name; none for a void or lone tag
};

// Where position is in a tag name (or just after it): that name and its partner's, counting
// nested elements of the same name. text may be a bounded stretch around the position.
std::optional<TagPartners> matchingTag(std::string_view text, std::size_t position);

} // namespace kivet
