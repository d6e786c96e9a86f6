/*
 * Checks conversion between Windows-1252 bytes and UTF-8, the lookup of single characters, and
 * upper and lower case within the code page. Round trips show that the two directions agree, and
 * literals pin particular characters. Characters the code page lacks turn into decimal references.
 */
#include "document/core/charset.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(Charset, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Charset, AsciiRunsOfEveryLengthAroundOtherCharacters)
{
    for (size_t at = 0; at < 20; ++at) {
        std::string text(20, 'a');
        text[at] = '\x93';
        const std::string utf8 = cp1252ToUtf8(text);
        // Nineteen letters of one byte and a quotation mark of three make 22, wherever the mark
        // stands.
        EXPECT_EQ(utf8.size(), 22u);
        EXPECT_EQ(utf8.substr(at, 3), "\xE2\x80\x9C");
        EXPECT_EQ(utf8ToCp1252(utf8), text);
    }
}

TEST(Charset, HighControlsMapToTheirTypographicCharacters)
{
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(cp1252ToUnicode(0x93), U'\u201C');
    // A byte without a character of its own maps to the control of the same value, which lets it
    // survive the round trip.
    EXPECT_EQ(cp1252ToUnicode(0x81), U'\u0081');
    EXPECT_EQ(unicodeToCp1252(U'\u2122'), 0x99);
    EXPECT_EQ(unicodeToCp1252(U'\u0151'), -1);
}

TEST(Charset, UnrepresentableCharactersBecomeDecimalReferences)
{
    EXPECT_EQ(utf8ToCp1252("a\xC5\x91z"), "a&#337;z");        // o with double acute
    EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x98\x80"), "&#128512;"); // outside the BMP
    EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");          // euro sign
    EXPECT_EQ(utf8ToCp1252("x\xC3"), "x&#65533;");            // truncated sequence
}

TEST(Charset, CaseMappingFollowsTheCodePageLetters)
{
    // The distance between cases varies: E9 to C9 is 20 hex, 9A to 8A is 10. DF and F7 have no
    // capital here and stay.
    EXPECT_EQ(upper1252("abc\xE9\x9A\x9C\x9E\xFF\xDF\xF7"), "ABC\xC9\x8A\x8C\x8E\x9F\xDF\xF7");
    EXPECT_EQ(lower1252("<H1>&NBSP;\xC9\xD7\x8A\x9F"), "<h1>&nbsp;\xE9\xD7\x9A\xFF");
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        if (toUpper1252(c) != c) {
            EXPECT_EQ(toLower1252(toUpper1252(c)), c) << b;
        }
    }
}
