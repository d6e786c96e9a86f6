/*
 * Converts text between Windows-1252 and UTF-8 and maps the case of Windows-1252 letters. Both
 * conversions alternate between copying a run of ASCII bytes whole and translating the single
 * character that ended the run. Case mapping is a lookup in two 256-entry tables built at compile
 * time, so nothing here changes at run time.
 */
#include "document/core/charset.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kivet {
namespace {

// 0x80-0x9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Both tables are indexed by the byte value; a byte without a counterpart maps to itself.
struct CaseTables
{
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

constexpr CaseTables makeCaseTables()
{
    // The identity mapping comes first, so the pairs below need to name only the letters that
    // change.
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
    // In this block the lower case letter lies 32 above the upper: 0xC9 pairs with 0xE9. Skipping
    // 0xD7 also leaves 0xF7 alone, and 0xDF is outside the loop, so all three keep mapping to
    // themselves.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) // the multiplication sign is no letter
            pair(c, c + 32);
    }
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
    return t;
}

constexpr CaseTables kCase = makeCaseTables();

// Writes at most three bytes, so cp must be below 0x10000; the values from cp1252ToUnicode are.
// 0x20AC takes the last branch and becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD for a malformed sequence.
char32_t decodeUtf8(std::string_view s, size_t &i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // i + extra is the index of the last byte needed. On any error i moves by one byte only, so
    // decoding resumes right behind the lead byte: E2 82 at the end of the text gives two U+FFFD,
    // and an ASCII byte after a broken lead byte is kept.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: F0 9F 98 80 starts with 0 and ends as 0x1F600.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// The length of the run of ASCII bytes at the start of s, eight bytes at a time: documents are
// mostly ASCII, and both conversions copy such runs whole.
size_t asciiRun(std::string_view s)
{
    size_t i = 0;
    while (i + 8 <= s.size()) {
        uint64_t word;
        // memcpy reads the word from any alignment. The mask tests the top bit of all eight bytes
        // at once, so byte order does not matter; when one is set, the loop below finds its exact
        // place.
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080ull)
            break;
        i += 8;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // The index in the table is the offset from 0x80: U+20AC at index 0 gives 0x80, U+0081 at
    // index 1 gives 0x81. U+0080 is not in the table and gives -1.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp)
            return 0x80 + i;
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t run = asciiRun(bytes.substr(i));
        out.append(bytes.data() + i, run);
        i += run;
        // The run ended either at the end of the text or at a byte of 0x80 or above, so each pass
        // consumes at least one byte.
        if (i < bytes.size())
            appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(bytes[i++])));
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t run = asciiRun(utf8.substr(i));
        out.append(utf8.data() + i, run);
        i += run;
        if (i == utf8.size())
            break;
        const char32_t cp = decodeUtf8(utf8, i);
        const int mapped = unicodeToCp1252(cp);
        // Zero is a valid result, so only a negative value means that there is no byte. U+1F600
        // has none and is written as "&#128512;".
        if (mapped >= 0)
            out += static_cast<char>(mapped);
        else
            out += "&#" + std::to_string(static_cast<uint32_t>(cp)) + ";";
    }
    return out;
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
    // char may be signed, so without the cast to unsigned char a byte such as 0xC9 would be a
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
    // The offset of 10 continues after the digits: 'c' gives 2 + 10 = 12.
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace kivet
