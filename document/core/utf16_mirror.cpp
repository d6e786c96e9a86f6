/*
 * Builds a UTF-16 copy of a text together with the byte offset of each unit, so that places can be
 * converted in both directions. The offsets never decrease, which is what lets unitAt use a binary
 * search.
 */
#include "document/core/utf16_mirror.h"

#include "document/core/charset.h"
#include "document/core/single_byte.h"
#include "document/core/utf8.h"

#include <algorithm>

namespace kivet {

// A byte inside a character gives the unit after it: with offsets 0, 2, 3, byte 1 gives unit 1.
std::size_t Utf16Mirror::unitAt(std::size_t byte) const
{
    return static_cast<std::size_t>(std::lower_bound(byteOf.begin(), byteOf.end(), byte) -
                                    byteOf.begin());
}

Utf16Mirror utf16Mirror(std::string_view text, Encoding encoding)
{
    Utf16Mirror mirror;
    mirror.units.reserve(text.size());
    mirror.byteOf.reserve(text.size() + 1);
    for (std::size_t at = 0, length = 1; at < text.size(); at += length) {
        char32_t c;
        if (isSingleByte(encoding)) {
            c = singleByteCode(encoding).character(static_cast<unsigned char>(text[at]));
            length = 1;
        } else {
            c = decodeUtf8(text, at, &length);
            if (c >= kMalformedByte)
                c = 0xFFFD;
        }
        // U+1F600 becomes D83D DE00; both units get the same byte, so the offsets stay in step
        // with the units.
        if (c > 0xFFFF) {
            mirror.units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            mirror.units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            mirror.byteOf.insert(mirror.byteOf.end(), 2, at);
        } else {
            mirror.units += static_cast<char16_t>(c);
            mirror.byteOf.push_back(at);
        }
    }
    // The extra entry lets a match that ends with the text be converted too.
    mirror.byteOf.push_back(text.size());
    return mirror;
}

} // namespace kivet
