/*
 * Converts text between single-byte encodings and UTF-8 through one table of 256 characters per
 * encoding. The tables are built together on the first look-up, and each object derives from its
 * table a sorted reverse list and two case maps. toUtf8 reads the table by byte, while fromUtf8
 * decodes code points and asks byteOf for the way back, writing a numeric reference where there is
 * none.
 */
#include "document/core/single_byte.h"

#include "document/core/charset.h"
#include "document/core/code_pages.h"
#include "document/core/encoding.h"
#include "document/core/utf8.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace kivet {
namespace {

// The lower half is ASCII in each table, since only bytes from 0x80 are replaced. An undefined
// byte gets a character of its own so that it can be written back: 0x81 becomes U+0081, and 0xD5
// becomes U+F7D5.
std::array<char32_t, 256> charactersOf(const EncodingEntry &entry)
{
    std::array<char32_t, 256> characters{};
    for (int b = 0; b < 256; ++b)
        characters[b] = cp1252ToUnicode(static_cast<unsigned char>(b));
    if (entry.encoding == Encoding::Windows1252)
        return characters;
    const UpperHalf &upper = *codePageUpperHalf(entry.tableName);
    for (int b = 0x80; b < 0x100; ++b) {
        const char16_t defined = upper[b - 0x80];
        characters[b] = defined != 0 ? defined
                        : b < 0xA0   ? static_cast<char32_t>(b)
                                     : SingleByteCode::kUndefinedBase + static_cast<char32_t>(b);
    }
    return characters;
}

// Every single-byte encoding's code, by the value of its encoding so that a look-up per byte
// costs no search; made once.
const std::vector<std::unique_ptr<SingleByteCode>> &codes()
{
    static const auto all = [] {
        std::vector<std::unique_ptr<SingleByteCode>> made(encodingEntries().size());
        // Slots are found by the encoding's value, so the values have to stay below the number of
        // entries. The UTF-8 slot stays null.
        for (const EncodingEntry &entry : encodingEntries()) {
            if (entry.encoding != Encoding::Utf8)
                made[static_cast<std::size_t>(entry.encoding)] =
                    std::make_unique<SingleByteCode>(charactersOf(entry));
        }
        return made;
    }();
    return all;
}

} // namespace

SingleByteCode::SingleByteCode(const std::array<char32_t, 256> &characters)
    : m_characters(characters)
{
    // The reverse list has to be complete and sorted before the case loop, because byteOf searches
    // it. Sorting whole pairs puts the lower byte first should two bytes share a character.
    for (int b = 0x80; b < 0x100; ++b)
        m_bytes.emplace_back(m_characters[b], static_cast<unsigned char>(b));
    std::sort(m_bytes.begin(), m_bytes.end());
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const int lower = byteOf(lowerCodePoint(m_characters[b]));
        const int upper = byteOf(upperCodePoint(m_characters[b]));
        m_lower[b] = lower >= 0 ? static_cast<unsigned char>(lower) : byte;
        m_upper[b] = upper >= 0 ? static_cast<unsigned char>(upper) : byte;
    }
}

int SingleByteCode::byteOf(char32_t cp) const
{
    // Most code pages keep many Latin-1 characters at their own values.
    if (cp < 0x80 || (cp < 0x100 && m_characters[cp] == cp))
        return static_cast<int>(cp);
    const auto it =
        std::lower_bound(m_bytes.begin(), m_bytes.end(), std::pair{cp, 0},
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    return it != m_bytes.end() && it->first == cp ? it->second : -1;
}

std::string SingleByteCode::toUtf8(std::string_view bytes) const
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t run = asciiRunEnd(bytes, i);
        out.append(bytes.data() + i, run - i);
        i = run;
        // One byte above ASCII is converted per turn, so the loop moves on even when the run was
        // empty.
        if (i < bytes.size())
            appendUtf8(out, m_characters[static_cast<unsigned char>(bytes[i++])]);
    }
    return out;
}

std::string SingleByteCode::fromUtf8(std::string_view utf8, std::size_t *references) const
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t run = asciiRunEnd(utf8, i);
        out.append(utf8.data() + i, run - i);
        i = run;
        if (i == utf8.size())
            break;
        std::size_t length = 0;
        char32_t cp = decodeUtf8(utf8, i, &length);
        i += length;
        // Values from kMalformedByte up mark bytes that were not valid UTF-8, so they are not
        // looked up.
        const int mapped = cp < kMalformedByte ? byteOf(cp) : -1;
        if (mapped >= 0) {
            out += static_cast<char>(mapped);
            continue;
        }
        if (cp >= kMalformedByte)
            cp = 0xFFFD;
        out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
        if (references)
            ++*references;
    }
    return out;
}

bool isSingleByte(Encoding encoding)
{
    return encoding != Encoding::Utf8;
}

const SingleByteCode &singleByteCode(Encoding encoding)
{
    // The UTF-8 slot holds no object to refer to, so isSingleByte must be true of the encoding
    // here.
    return *codes()[static_cast<std::size_t>(encoding)];
}

} // namespace kivet
