#pragma once

// A document text as UTF-16 with the byte where each unit's character starts, for searches
// that run over Unicode text but must report places in the document's own bytes.

#include "document/core/encoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct Utf16Mirror
{
    std::u16string units;
    // byteOf[i]: the byte of the character unit i belongs to; byteOf[units.size()] is the end.
    std::vector<std::size_t> byteOf;

    // The first unit whose character starts at or after byte.
    std::size_t unitAt(std::size_t byte) const;
};

// A malformed UTF-8 byte becomes U+FFFD, one unit for its one byte.
Utf16Mirror utf16Mirror(std::string_view text, Encoding encoding);

} // namespace kivet
