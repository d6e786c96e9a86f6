/*
 * Decodes and encodes UTF-8 one character at a time and finds the end of ASCII runs. Each
 * malformed byte gets a value above the Unicode range, which appendUtf8 turns back into the same
 * byte, so decoding and re-encoding a text loses nothing. decodeUtf8 reads its first byte
 * unchecked, so the offset must lie inside the text.
 */
#include "document/core/utf8.h"

#include <cstdint>
#include <cstring>

namespace kivet {

char32_t decodeUtf8(std::string_view s, std::size_t at, std::size_t *length)
{
    const auto b0 = static_cast<unsigned char>(s[at]);
    *length = 1;
    if (b0 < 0x80)
        return b0;
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return kMalformedByte + b0;
    }
    // at + extra is the sequence's last byte, which must lie inside the text.
    if (at + extra >= s.size())
        return kMalformedByte + b0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[at + k]);
        if ((b & 0xC0) != 0x80)
            return kMalformedByte + b0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kMalformedByte + b0;
    *length = extra + 1;
    return cp;
}

void appendUtf8(std::string &out, char32_t cp)
{
    // Tested first, as these values would otherwise be written as four bytes.
    if (cp >= kMalformedByte) {
        out += static_cast<char>(cp - kMalformedByte);
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t asciiRunEnd(std::string_view s, std::size_t at)
{
    while (at + 8 <= s.size()) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + at, 8);
        // The mask picks the top bit of each of the eight bytes, so byte order does not matter.
        if (word & 0x8080808080808080ull)
            break;
        at += 8;
    }
    // Finds the exact place within the word that stopped the loop, or finishes the last few bytes.
    while (at < s.size() && static_cast<unsigned char>(s[at]) < 0x80)
        ++at;
    return at;
}

} // namespace kivet
