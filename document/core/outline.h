#pragma once

// The outline of a page: its title and its headings, in the order they stand.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct Heading
{
    int level = 0;            // 1 to 6 for <h1> to <h6>; 0 for the <title>
    std::size_t position = 0; // the "<" of its start tag
    std::string text;         // its words without tags, white space made single spaces
    bool operator==(const Heading &) const = default;
};

// One pass over the page, so its cost grows with the page alone.
std::vector<Heading> headings(std::string_view page);

} // namespace kivet
