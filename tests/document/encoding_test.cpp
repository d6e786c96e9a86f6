/*
 * Checks the encoding functions on plain byte strings, with no window involved: recognising a
 * file's format, counting and stepping by characters, changing and folding case, and converting
 * between Windows-1252 and UTF-8. A table of sample files drives the round trip, in which
 * recogniseFile splits the bytes into text and format and fileBytes must rebuild the same bytes
 * from the two. The case tests walk the whole code point range and compare the Unicode functions
 * with the code page's own table. The tests share constant data alone, so they do not depend on
 * their order.
 */
#include "document/core/charset.h"
#include "document/core/encoding.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

struct FileCase
{
    // Names the failing row in the test output, since one loop runs them all.
    const char *name;
    // A std::string and not a char pointer, so a row can give its length and contain NUL bytes.
    std::string bytes;
    FileFormat format;
    // Number of leading bytes that must be missing from the recognised text: 3 for EF BB BF. It
    // stays 0 when the file falls back to Windows-1252, because the mark is then ordinary text.
    std::size_t markLength = 0;
};

const FileFormat k1252{Encoding::Windows1252, false, false};
// Differs from k1252 in the last flag. In the samples it goes with bytes that start like UTF-8, by
// a mark or a valid sequence, and then break its rules; a lone \xE9 gives plain k1252, even after
// a UTF-8 declaration.
const FileFormat kNotUtf8{Encoding::Windows1252, false, true};
const FileFormat kUtf8{Encoding::Utf8, false, false};
const FileFormat kUtf8Mark{Encoding::Utf8, true, false};

// The padding is ASCII, so the declaration alone can decide the format. It is 20 bytes long: after
// 4000 spaces it ends at 4020, inside the first 4096 bytes, and after 4096 spaces it starts just
// past them.
std::string withDeclarationAfter(std::size_t padding, std::string_view declaration)
{
    return std::string(padding, ' ') + std::string(declaration);
}

// Pure ASCII counts as Windows-1252 unless a mark or a declaration says UTF-8. The rows with
// malformed sequences begin with a valid \xC3\xA9, so that the bad bytes after it lead to
// kNotUtf8.
const FileCase kFiles[] = {
    {"ascii", "<p>plain</p>\r\n", k1252},
    {"empty", "", k1252},
    {"windows-1252 upper half", "caf\xE9 \x93quoted\x94 \x80 \x81\x9F\xFF", k1252},
    {"utf-8", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n", kUtf8},
    {"utf-8 with mark", "\xEF\xBB\xBF<p>Caf\xC3\xA9</p>", kUtf8Mark, 3},
    {"mark and ascii", "\xEF\xBB\xBFplain", kUtf8Mark, 3},
    {"mark alone", "\xEF\xBB\xBF", kUtf8Mark, 3},
    {"meta charset", "<head><meta charset=\"UTF-8\"></head>", kUtf8},
    {"meta charset unquoted", "<META CHARSET=utf8>", kUtf8},
    {"http-equiv", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Utf-8\">",
     kUtf8},
    {"xml declaration", "<?xml version=\"1.0\" encoding='UTF-8'?><html/>", kUtf8},
    {"other charset", "<meta charset=\"windows-1252\">", k1252},
    {"utf-16 is not utf-8", "<meta charset=\"utf-16\">", k1252},
    {"charset outside a meta tag", "<p>charset=utf-8</p>", k1252},
    {"declaration inside the first 4 KB", withDeclarationAfter(4000, "<meta charset=utf-8>"),
     kUtf8},
    {"declaration after the first 4 KB", withDeclarationAfter(4096, "<meta charset=utf-8>"), k1252},
    {"declaration but windows-1252 bytes", "<meta charset=utf-8>caf\xE9", k1252},
    {"nearly utf-8: one bad byte", "Caf\xC3\xA9 and caf\xE9", kNotUtf8},
    {"mark and a bad byte",
     "\xEF\xBB\xBF"
     "caf\xE9",
     kNotUtf8},
    {"overlong sequence", "\xC3\xA9 \xC0\xAF", kNotUtf8},
    {"surrogate", "\xC3\xA9 \xED\xA0\x80", kNotUtf8},
    {"beyond U+10FFFF", "\xC3\xA9 \xF4\x90\x80\x80", kNotUtf8},
    {"truncated at the end", "\xC3\xA9 \xE2\x82", kNotUtf8},
    {"nul bytes in ascii", std::string("a\0b\r\n", 5), k1252},
    {"nul bytes in utf-8", std::string("\xC3\xA9\0\xC3\xA9", 5), kUtf8},
    {"lone carriage returns", "\xC3\xA9\r\xC3\xA9\n", kUtf8},
};

TEST(Encoding, FilesAreRecognisedAndWrittenBackByteForByte)
{
    for (const FileCase &c : kFiles) {
        const RecognisedFile file = recogniseFile(c.bytes);
        EXPECT_EQ(file.format, c.format) << c.name;
        EXPECT_EQ(file.text, std::string_view(c.bytes).substr(c.markLength)) << c.name;
        // The mark is not in the text of a marked file, so fileBytes has to put it back from the
        // format. For "mark and a bad byte" the text still holds it and the format must not add a
        // second one.
        EXPECT_EQ(fileBytes(file.text, file.format), c.bytes) << c.name;
    }
}

TEST(Encoding, StatusNames)
{
    EXPECT_EQ(formatName(k1252), "Windows-1252");
    EXPECT_EQ(formatName(kNotUtf8), "Windows-1252 (not valid UTF-8)");
    EXPECT_EQ(formatName(kUtf8), "UTF-8");
    EXPECT_EQ(formatName(kUtf8Mark), "UTF-8 with BOM");
}

TEST(Encoding, CharactersAreBytesInWindows1252AndCodePointsInUtf8)
{
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a é € 😀 z
    EXPECT_EQ(characterCount(utf8, Encoding::Utf8), 5u);
    EXPECT_EQ(characterCount(utf8, Encoding::Windows1252), utf8.size());
    // Byte offsets where the characters start, from lengths of 1, 2, 3, 4 and 1. The last entry,
    // 11, is the end of the text: a valid offset in both directions, but with no next character to
    // step to.
    const std::size_t starts[] = {0, 1, 3, 6, 10, 11};
    for (std::size_t c = 0; c < std::size(starts); ++c) {
        EXPECT_EQ(byteOffsetOf(utf8, c, Encoding::Utf8), starts[c]) << c;
        EXPECT_EQ(characterOffsetOf(utf8, starts[c], Encoding::Utf8), c) << c;
        if (c + 1 < std::size(starts)) {
            EXPECT_EQ(nextCharacter(utf8, starts[c], Encoding::Utf8), starts[c + 1]) << c;
        }
    }
    // A character index past the end is held to the text's length, here 11.
    EXPECT_EQ(byteOffsetOf(utf8, 99, Encoding::Utf8), utf8.size());
    EXPECT_EQ(byteOffsetOf("abc", 2, Encoding::Windows1252), 2u);
}

TEST(Encoding, LettersOfEveryScriptChangeCaseInUtf8)
{
    // The literals are split because a hex escape takes in all hex digits that follow: "\x89C"
    // would be read as one number.
    const std::string text = "\xC3\x89"
                             "COLE \xC3\x89"
                             "cole Stra\xC3\x9F"
                             "e "
                             "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3";
    // Each code point is mapped without regard to its neighbours, so the last capital sigma
    // becomes σ and not the final form ς.
    EXPECT_EQ(lowerText(text, Encoding::Utf8),
              "\xC3\xA9"
              "cole \xC3\xA9"
              "cole stra\xC3\x9F"
              "e "
              "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x83"); // école ... σίσυφοσ
    EXPECT_EQ(upperText(text, Encoding::Utf8),
              "\xC3\x89"
              "COLE \xC3\x89"
              "COLE STRA\xC3\x9F"
              "E "
              "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3"); // ß has no upper case
    // The micro sign and the f with hook keep Windows-1252's rule: no upper case.
    EXPECT_EQ(upperText("\xC2\xB5\xC6\x92\xC3\xBF", Encoding::Utf8), "\xC2\xB5\xC6\x92\xC5\xB8");
    // A letter's other case may take another number of bytes.
    EXPECT_EQ(lowerText("\xC4\xB0\xE2\x84\xAA", Encoding::Utf8), "ik"); // İ, Kelvin sign
    // Two bytes become three, so the result can be longer than the input and case cannot be
    // changed in place.
    EXPECT_EQ(upperText("\xC8\xBF", Encoding::Utf8), "\xE2\xB1\xBE");   // ȿ to Ȿ
    // Malformed bytes stay as they are.
    EXPECT_EQ(upperText("a\xFF\xC3", Encoding::Utf8), "A\xFF\xC3");
    // In Windows-1252 the bytes are the letters.
    EXPECT_EQ(upperText("caf\xE9", Encoding::Windows1252), "CAF\xC9");
}

TEST(Encoding, CaseMappingIsStableAndAgreesWithTheCodePageTable)
{
    // ASSERT stops at the first bad code point, where EXPECT could report over a million. The cast
    // prints it as a number.
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        const char32_t lower = lowerCodePoint(cp);
        ASSERT_EQ(lowerCodePoint(lower), lower) << uint32_t(cp);
        ASSERT_TRUE(lower <= 0x10FFFF && upperCodePoint(cp) <= 0x10FFFF) << uint32_t(cp);
    }
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t cp = cp1252ToUnicode(byte);
        EXPECT_EQ(lowerCodePoint(cp), cp1252ToUnicode(toLower1252(byte))) << b;
        // Both sides are compared as code points. For byte 0xFF, ÿ, the upper case is U+0178,
        // which the code page keeps at 0x9F.
        EXPECT_EQ(upperCodePoint(cp), cp1252ToUnicode(toUpper1252(byte))) << b;
    }
}

TEST(Encoding, ASearchForALetterAcceptsEveryCharacterThatFoldsToIt)
{
    const struct
    {
        char32_t folded;
        // Compared as a vector, so order counts: where the list is not empty, the folded character
        // itself comes first.
        std::vector<char32_t> accepted;
    } cases[] = {
        {U'k', {U'k', U'K', U'\u212A'}},                           // Kelvin sign
        {U'\u03C3', {U'\u03C3', U'\u03A3', U'\u03C2'}},            // σ, Σ and final ς
        {U'\u03BC', {U'\u03BC', U'\u00B5', U'\u039C'}},            // μ, micro sign, Μ
        {U'\u00DF', {U'\u00DF', U'\u1E9E'}},                       // ß and capital ẞ
        {U's', {U's', U'S', U'\u017F'}},                           // long s
        {U'\u03B8', {U'\u03B8', U'\u0398', U'\u03D1', U'\u03F4'}}, // θ, Θ, ϑ, ϴ
        {U'i', {U'i', U'I'}},                                      // İ has no simple folding
        {U'\u0130', {U'\u0130'}},
        {U'\u03C2', {}}, // ς folds to σ, so nothing folds to it
        {U'1', {U'1'}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codePointsFoldingTo(c.folded), c.accepted) << std::uint32_t(c.folded);
    EXPECT_EQ(foldCodePoint(U'\u03A3'), U'\u03C3');
    EXPECT_EQ(foldCodePoint(U'\u00B5'), U'\u03BC');
    // A malformed byte is carried as kMalformedByte plus its value and must fold to itself, unlike
    // the letter U+00C0, which folds to U+00E0.
    EXPECT_EQ(foldCodePoint(kMalformedByte + 0xC0), kMalformedByte + 0xC0);
    // Folding is one code point to one and idempotent; every Windows-1252 letter but the micro
    // sign folds to its lower case by the code page's own table.
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        const char32_t folded = foldCodePoint(cp);
        ASSERT_EQ(foldCodePoint(folded), folded) << std::uint32_t(cp);
    }
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // The micro sign folds to U+03BC, as checked above, and the code page has no byte for that
        // letter.
        if (byte != 0xB5) {
            EXPECT_EQ(foldCodePoint(cp1252ToUnicode(byte)), cp1252ToUnicode(toLower1252(byte)))
                << b;
        }
    }
}

TEST(Encoding, ConversionKeepsEveryCharacter)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Each of the 256 bytes has a code point of its own, even those the code page assigns no
    // character, so nothing needs a reference and the way back is exact.
    const ConvertedText utf8 = convertText(all, Encoding::Windows1252, Encoding::Utf8);
    EXPECT_TRUE(isValidUtf8(utf8.text));
    EXPECT_EQ(utf8.references, 0u);
    const ConvertedText back = convertText(utf8.text, Encoding::Utf8, Encoding::Windows1252);
    EXPECT_EQ(back.text, all);
    EXPECT_EQ(back.references, 0u);

    const ConvertedText refs = convertText("a\xC5\x91"
                                           "b\xF0\x9F\x98\x80\xC3\xA9",
                                           Encoding::Utf8, Encoding::Windows1252);
    // U+0151 is 337 and U+1F600 is 128512. Neither has a Windows-1252 byte, so both become numeric
    // references and are counted; é has one and stays a single byte.
    EXPECT_EQ(refs.text, "a&#337;b&#128512;\xE9");
    EXPECT_EQ(refs.references, 2u);
}

TEST(Encoding, UnicodeTextBecomesDocumentText)
{
    EXPECT_EQ(fromUtf8("\xC5\x91\xC3\xA9", Encoding::Windows1252), "&#337;\xE9");
    EXPECT_EQ(fromUtf8("\xC5\x91\xC3\xA9", Encoding::Utf8), "\xC5\x91\xC3\xA9");
    EXPECT_EQ(fromUtf8("a\xC3", Encoding::Utf8), "a\xEF\xBF\xBD"); // never invalid UTF-8
    // Program text comes in as Windows-1252 bytes: \xB6 grows to two bytes for a UTF-8 document
    // and passes unchanged into a Windows-1252 one.
    EXPECT_EQ(fromProgramText("\xB6 Arial", Encoding::Utf8), "\xC2\xB6 Arial");
    EXPECT_EQ(fromProgramText("\xB6", Encoding::Windows1252), "\xB6");
    EXPECT_EQ(toUtf8("\x80", Encoding::Windows1252), "\xE2\x82\xAC");
    EXPECT_EQ(toUtf8("\xE2\x82\xAC", Encoding::Utf8), "\xE2\x82\xAC");
}

} // namespace
