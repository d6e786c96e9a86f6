#pragma once

// How the bytes of a single-byte encoding meet Unicode, and which of them change case. Every
// byte stands for one character, so that any file round-trips: a byte the code page leaves
// undefined stands for the C1 control of its value (0x80-0x9F, as Windows-1252's do) or for a
// private-use character U+F700 plus its value (0xA0-0xFF), which goes back as that byte.

#include "document/core/encoding_table.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kivet {

class SingleByteCode
{
public:
    static constexpr char32_t kUndefinedBase = 0xF700;

    explicit SingleByteCode(const std::array<char32_t, 256> &characters);

    char32_t character(unsigned char byte) const { return m_characters[byte]; }
    // The byte for a code point, or -1 when the code page cannot hold it.
    int byteOf(char32_t codePoint) const;
    // Case by the Unicode mapping of each byte's character, where the result is in the code
    // page too (Windows-1252: its own table).
    const std::array<unsigned char, 256> &lowerBytes() const { return m_lower; }
    const std::array<unsigned char, 256> &upperBytes() const { return m_upper; }

    std::string toUtf8(std::string_view bytes) const;
    // Code points the code page cannot hold become "&#N;", counted in `references` when given;
    // a malformed byte becomes U+FFFD's reference.
    std::string fromUtf8(std::string_view utf8, std::size_t *references = nullptr) const;

private:
    std::array<char32_t, 256> m_characters{};
    std::vector<std::pair<char32_t, unsigned char>> m_bytes; // above ASCII, by code point
    std::array<unsigned char, 256> m_lower{};
    std::array<unsigned char, 256> m_upper{};
};

bool isSingleByte(Encoding encoding);
// The code of a single-byte encoding; not for UTF-8.
const SingleByteCode &singleByteCode(Encoding encoding);

} // namespace kivet
