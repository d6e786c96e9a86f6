/*
 * Checks the conversions between Windows-1252 bytes, code points and UTF-8, and the case mapping
 * of the code page. Whole texts go through cp1252ToUtf8 and utf8ToCp1252, which must undo each
 * other, while single characters go through the code point functions. The table of malformed input
 * sends the same bytes through utf8ToCp1252, fromUtf8 and convertText, so the three cannot drift
 * apart in what they accept. The tests share no state.
 */
#include "document/core/charset.h"
#include "document/core/encoding.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(Charset, EveryByteRoundTripsThroughUtf8)
{
    // The text holds a zero byte and the bytes to which Windows-1252 assigns no character, such as
    // 0x81, and these must come back as well.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Charset, AsciiRunsOfEveryLengthAroundOtherCharacters)
{
    // Moving one quotation mark through 20 letters gives ASCII runs of 0 to 19 bytes before and
    // after it, which covers the edges of code that copies ASCII in blocks.
    for (size_t at = 0; at < 20; ++at) {
        std::string text(20, 'a');
        text[at] = '\x93';
        const std::string utf8 = cp1252ToUtf8(text);
        // 19 letters of one byte and a quotation mark of three make 22.
        EXPECT_EQ(utf8.size(), 22u);
        EXPECT_EQ(utf8.substr(at, 3), "\xE2\x80\x9C");
        EXPECT_EQ(utf8ToCp1252(utf8), text);
    }
}

TEST(Charset, HighControlsMapToTheirTypographicCharacters)
{
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(cp1252ToUnicode(0x93), U'\u201C');
    EXPECT_EQ(cp1252ToUnicode(0x81), U'\u0081');
    EXPECT_EQ(unicodeToCp1252(U'\u2122'), 0x99);
    // -1 means that the code page has no such character; it lies outside the byte values 0 to 255.
    EXPECT_EQ(unicodeToCp1252(U'\u0151'), -1);
}

TEST(Charset, UnrepresentableCharactersBecomeDecimalReferences)
{
    // C5 91 decodes to 0x151, which is 337 in decimal.
    EXPECT_EQ(utf8ToCp1252("a\xC5\x91z"), "a&#337;z");        // o with double acute
    EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x98\x80"), "&#128512;"); // outside the BMP
    EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");          // euro sign
    EXPECT_EQ(utf8ToCp1252("x\xC3"), "x&#65533;");            // truncated sequence
}

// Unicode text reaches a document through one strict decoder: in Windows-1252 each byte that
// is no part of a well-formed sequence becomes U+FFFD's reference on its own, in UTF-8 U+FFFD.
TEST(Charset, MalformedUtf8BecomesOneReplacementPerByte)
{
    const std::string r = "&#65533;";
    const struct
    {
        const char *name;
        std::string utf8;
        std::string windows1252;
        // Counts each reference written, for well-formed characters outside the code page as well
        // as for bad bytes.
        std::size_t references;
    } cases[] = {
        {"overlong <", "\xC0\xBC", r + r, 2},
        {"overlong / in three bytes", "\xE0\x80\xAF", r + r + r, 3},
        {"overlong in four bytes", "\xF0\x80\x80\xBC", r + r + r + r, 4},
        {"C1 lead",
         "a\xC1\xBF"
         "b",
         "a" + r + r + "b", 2},
        {"high surrogate", "\xED\xA0\x80", r + r + r, 3},
        {"low surrogate", "\xED\xBF\xBF", r + r + r, 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, 4},
        {"five-byte form", "\xF8\x88\x80\x80\x80", r + r + r + r + r, 5},
        {"lone continuation", "x\x80y", "x" + r + "y", 1},
        {"cut off by ASCII",
         "\xE2\x82"
         "A",
         r + r + "A", 2},
        {"cut off at the end", "x\xC3", "x" + r, 1},
        {"last before the surrogates", "\xED\x9F\xBF", "&#55295;", 1},
        {"first after them", "\xEE\x80\x80", "&#57344;", 1},
        {"last code point", "\xF4\x8F\xBF\xBF", "&#1114111;", 1},
        {"U+0080 is no Windows-1252 byte", "\xC2\x80", "&#128;", 1},
        {"euro sign", "\xE2\x82\xAC", "\x80", 0},
    };
    for (const auto &c : cases) {
        std::size_t references = 0;
        EXPECT_EQ(utf8ToCp1252(c.utf8, &references), c.windows1252) << c.name;
        EXPECT_EQ(references, c.references) << c.name;
        // A UTF-8 document takes U+FFFD itself for each bad byte, and well-formed text as it is.
        std::string expected = c.windows1252;
        // Turns the Windows-1252 result into the UTF-8 one: "x&#65533;" becomes "x" and the bytes
        // EF BF BD. The replacement does not contain the searched text, so the loop ends.
        for (std::size_t at; (at = expected.find(r)) != std::string::npos;)
            expected.replace(at, r.size(), "\xEF\xBF\xBD");
        // Nothing was replaced, so the input was well formed and a UTF-8 document keeps its bytes.
        // The row for U+E000 expects EE 80 80 here, not "&#57344;".
        if (expected == c.windows1252)
            expected = c.utf8;
        EXPECT_EQ(fromUtf8(c.utf8, Encoding::Utf8), expected) << c.name;
        EXPECT_EQ(convertText(c.utf8, Encoding::Utf8, Encoding::Windows1252).text, c.windows1252)
            << c.name;
    }
}

TEST(Charset, CaseMappingFollowsTheCodePageLetters)
{
    // DF, the sharp s, has no capital in the code page, and F7 is the division sign. Both stay, as
    // does D7, the multiplication sign, in the line below.
    EXPECT_EQ(upper1252("abc\xE9\x9A\x9C\x9E\xFF\xDF\xF7"), "ABC\xC9\x8A\x8C\x8E\x9F\xDF\xF7");
    EXPECT_EQ(lower1252("<H1>&NBSP;\xC9\xD7\x8A\x9F"), "<h1>&nbsp;\xE9\xD7\x9A\xFF");
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        if (toUpper1252(c) != c) {
            EXPECT_EQ(toLower1252(toUpper1252(c)), c) << b;
        }
    }
}
