#pragma once

// Places in a text given as a line and a column, as a checker of the page reports them.

#include "document/core/encoding.h"

#include <cstddef>
#include <string_view>

namespace kivet {

// The character offset of line and column, both counted from 1, in text; "\r\n", "\n" and a
// lone "\r" end lines. A column past its line's end is the line's end; a line past the last
// one is the end of the text.
std::size_t characterAtLineColumn(std::string_view text, Encoding encoding, int line, int column);

} // namespace kivet
