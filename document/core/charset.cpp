/*
 * Converts between Windows-1252 bytes and Unicode and maps the case of such bytes. For single
 * characters, kHighControls is indexed in one direction and searched in the other; whole strings
 * go through the Windows-1252 code of singleByteCode. The case functions share kCase, which is
 * built at compile time.
 */
#include "document/core/charset.h"

#include "document/core/single_byte.h"

#include <array>
#include <cstdint>

namespace kivet {
namespace {

// 0x80-0x9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct CaseTables
{
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

// Every byte starts out mapped to itself, so whatever is not paired below is left unchanged by
// both mappings. Among these are 0xDF, which the second loop stops short of, and 0xF7, which would
// be the partner of the skipped 0xD7.
constexpr CaseTables makeCaseTables()
{
    CaseTables t;
    for (int i = 0; i < 256; ++i) {
        t.lower[i] = static_cast<unsigned char>(i);
        t.upper[i] = static_cast<unsigned char>(i);
    }
    auto pair = [&t](int upper, int lower) {
        t.lower[upper] = static_cast<unsigned char>(lower);
        t.upper[lower] = static_cast<unsigned char>(upper);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) // the multiplication sign is no letter
            pair(c, c + 32);
    }
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    // This pair does not follow the distance of 32: 0xFF minus 32 would be 0xDF, a different
    // letter.
    pair(0x9F, 0xFF);
    return t;
}

constexpr CaseTables kCase = makeCaseTables();

} // namespace

char32_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t cp)
{
    // These ranges have equal values in both codes. Anything else must be in the table: 0x20AC is
    // found at index 0 and gives 0x80, while code point 0x80 itself is not there and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp)
            return 0x80 + i;
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    return singleByteCode(Encoding::Windows1252).toUtf8(bytes);
}

std::string utf8ToCp1252(std::string_view utf8, std::size_t *references)
{
    return singleByteCode(Encoding::Windows1252).fromUtf8(utf8, references);
}

unsigned char toLower1252(unsigned char byte)
{
    return kCase.lower[byte];
}
unsigned char toUpper1252(unsigned char byte)
{
    return kCase.upper[byte];
}

std::string lower1252(std::string_view text)
{
    std::string out(text);
    // char may be signed, so without the cast to unsigned char a byte such as 0xC4 would be a
    // negative index.
    for (char &c : out)
        c = static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
    return out;
}

std::string upper1252(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
    return out;
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace kivet
