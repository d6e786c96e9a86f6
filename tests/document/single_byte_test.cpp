/*
 * Checks the single-byte code pages wherever they matter: converting to and from UTF-8, choosing
 * an encoding for a file's bytes, storing it in a recovery copy, changing case and searching. The
 * common rule is that nothing is lost: each byte maps to a character of its own and back, and a
 * character the target lacks becomes a numeric reference that is counted. Loops over
 * encodingEntries cover new encodings without further work, while tables of known values catch a
 * mapping that is consistent but wrong.
 */
#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/core/recovery_copy.h"
#include "document/core/search.h"
#include "document/core/single_byte.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

// Each byte value stands at its own index, so the first 128 bytes are exactly ASCII. The NUL at
// index 0 also shows up code that stops at one.
std::string allBytes()
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    return all;
}

std::string utf8Of(char32_t cp)
{
    std::string out;
    appendUtf8(out, cp);
    return out;
}

// One or two characters of each code page that tell it from its neighbours.
struct KnownCharacter
{
    Encoding encoding;
    unsigned char byte;
    char32_t character;
};

// A round trip alone cannot tell two swapped tables apart; these values can. Byte 0xA6, for
// example, is 0x2555 in KOI8-R but 0x0456 in KOI8-U. Where several pages share a row, as with 0xA1
// and 0x0104, another row tells them apart.
constexpr KnownCharacter kKnown[] = {
    {Encoding::Iso8859_1, 0x80, 0x0080},   {Encoding::Iso8859_1, 0xE9, 0x00E9},
    {Encoding::Iso8859_2, 0xA1, 0x0104},   {Encoding::Iso8859_2, 0xF5, 0x0151},
    {Encoding::Iso8859_3, 0xA1, 0x0126},   {Encoding::Iso8859_4, 0xA2, 0x0138},
    {Encoding::Iso8859_5, 0xB0, 0x0410},   {Encoding::Iso8859_6, 0xC7, 0x0627},
    {Encoding::Iso8859_7, 0xC1, 0x0391},   {Encoding::Iso8859_8, 0xE0, 0x05D0},
    {Encoding::Iso8859_9, 0xD0, 0x011E},   {Encoding::Iso8859_10, 0xA1, 0x0104},
    {Encoding::Iso8859_10, 0xBD, 0x2015},  {Encoding::Iso8859_11, 0xA1, 0x0E01},
    {Encoding::Iso8859_13, 0xA1, 0x201D},  {Encoding::Iso8859_14, 0xA1, 0x1E02},
    {Encoding::Iso8859_15, 0xA4, 0x20AC},  {Encoding::Iso8859_16, 0xA1, 0x0104},
    {Encoding::Iso8859_16, 0xAA, 0x0218},  {Encoding::Koi8R, 0xC1, 0x0430},
    {Encoding::Koi8R, 0xA6, 0x2555},       {Encoding::Koi8U, 0xA6, 0x0456},
    {Encoding::Windows1250, 0x8A, 0x0160}, {Encoding::Windows1250, 0xF5, 0x0151},
    {Encoding::Windows1251, 0xC0, 0x0410}, {Encoding::Windows1252, 0x80, 0x20AC},
    {Encoding::Windows1253, 0xC1, 0x0391}, {Encoding::Windows1254, 0xD0, 0x011E},
    {Encoding::Windows1255, 0xE0, 0x05D0}, {Encoding::Windows1256, 0xC7, 0x0627},
    {Encoding::Windows1257, 0xC0, 0x0104}, {Encoding::Windows1258, 0xD2, 0x0309},
};

} // namespace

TEST(SingleByte, EveryByteOfEveryEncodingRoundTrips)
{
    const std::string all = allBytes();
    for (const EncodingEntry &entry : encodingEntries()) {
        // UTF-8 is left out, since the 256 bytes in a row are not valid in it.
        if (!isSingleByte(entry.encoding))
            continue;
        SCOPED_TRACE(entry.name);
        const std::string utf8 = toUtf8(all, entry.encoding);
        EXPECT_TRUE(isValidUtf8(utf8));
        // One character for each byte, with none dropped or expanded. Getting the same bytes back
        // then proves that no two bytes share a character.
        EXPECT_EQ(characterCount(utf8, Encoding::Utf8), 256u);
        EXPECT_EQ(fromUtf8(utf8, entry.encoding), all);
        // convertText must agree with fromUtf8 and count no references, as the page holds all
        // these characters.
        const ConvertedText back = convertText(utf8, Encoding::Utf8, entry.encoding);
        EXPECT_EQ(back.text, all);
        EXPECT_EQ(back.references, 0u);
        EXPECT_EQ(toUtf8(all.substr(0, 128), entry.encoding), all.substr(0, 128));
    }
}

TEST(SingleByte, BytesStandForTheirCodePagesCharacters)
{
    for (const KnownCharacter &known : kKnown) {
        SCOPED_TRACE(std::string(encodingName(known.encoding)) + " " + std::to_string(known.byte));
        const std::string byte(1, static_cast<char>(known.byte));
        EXPECT_EQ(toUtf8(byte, known.encoding), utf8Of(known.character));
        EXPECT_EQ(fromUtf8(utf8Of(known.character), known.encoding), byte);
    }
}

// A byte the code page leaves undefined still stands for a character of its own, so a file
// that holds one saves as it was; a character from outside the code page is a reference.
TEST(SingleByte, UndefinedBytesKeepTheirValueAndForeignCharactersBecomeReferences)
{
    EXPECT_EQ(toUtf8("\x81", Encoding::Windows1250), utf8Of(0x81));
    // The byte cannot become U+00A5, which is the yen sign, so it goes to 0xF700 plus its value,
    // in Unicode's private use area. Only its own code page turns that back into the byte.
    EXPECT_EQ(toUtf8("\xA5", Encoding::Iso8859_3), utf8Of(0xF7A5));
    EXPECT_EQ(fromUtf8(utf8Of(0xF7A5), Encoding::Iso8859_3), "\xA5");
    // To another code page the same character is foreign: 0xF7A5 is 63397 in decimal.
    EXPECT_EQ(fromUtf8(utf8Of(0xF7A5), Encoding::Iso8859_2), "&#63397;");
    EXPECT_EQ(fromUtf8("\xE2\x82\xAC\xC3\xA9", Encoding::Iso8859_1), "&#8364;\xE9");
    // A sequence cut short is read as the replacement character U+FFFD, 65533, which KOI8-R does
    // not hold.
    EXPECT_EQ(fromUtf8("x\xC3", Encoding::Koi8R), "x&#65533;");
}

TEST(SingleByte, ConversionKeepsWhatTheTargetHoldsAndCountsTheRest)
{
    // "Łódź" in ISO-8859-2, then in Windows-1250, Windows-1252 and UTF-8.
    const std::string lodz = "\xA3\xF3\x64\xBC";
    // Only the ź has another byte here, 0x9F for 0xBC. The d is written \x64 because a plain d
    // would be read as part of the hex escape before it.
    EXPECT_EQ(convertText(lodz, Encoding::Iso8859_2, Encoding::Windows1250).text,
              "\xA3\xF3\x64\x9F");
    // Windows-1252 has the ó and the d but neither Ł (321) nor ź (378), hence two references.
    const ConvertedText western = convertText(lodz, Encoding::Iso8859_2, Encoding::Windows1252);
    EXPECT_EQ(western.text, "&#321;\xF3\x64&#378;");
    EXPECT_EQ(western.references, 2u);
    EXPECT_EQ(convertText(lodz, Encoding::Iso8859_2, Encoding::Utf8).text, "Łódź");
    // KOI8-R lacks the ó as well, which makes three; the Cyrillic word fits whole.
    const ConvertedText cyrillic = convertText("Łódź Жук", Encoding::Utf8, Encoding::Koi8R);
    EXPECT_EQ(cyrillic.text, "&#321;&#243;d&#378; \xF6\xD5\xCB");
    EXPECT_EQ(cyrillic.references, 3u);
    // The program's own text is read as Windows-1252, where 0x93 and 0x94 are curly quotes.
    // ISO-8859-5 holds none of the three characters.
    EXPECT_EQ(fromProgramText("\x93\xE9\x94", Encoding::Iso8859_5), "&#8220;&#233;&#8221;");
}

struct DeclarationCase
{
    const char *name;
    std::string bytes;
    FileFormat format;
};

TEST(SingleByte, ADeclaredCharsetIsHonoured)
{
    // The 0xE9 0xE8 pair is not valid UTF-8, so a page ending in this can only be read by its
    // declaration or by the Windows-1252 fallback.
    const std::string page = "<p>\xE9\xE8</p>";
    const std::string far(5000, ' ');
    // Valid UTF-8 with characters beyond ASCII beats any declaration, while pure ASCII keeps the
    // declared one for text typed later. ISO-8859-1 and ISO-8859-9 give way to their Windows
    // relatives only when a byte from 0x80 to 0x9F appears, since those are mere control codes in
    // the ISO pages.
    const DeclarationCase cases[] = {
        {"meta charset", "<meta charset=\"ISO-8859-2\">" + page, {Encoding::Iso8859_2}},
        {"an alias, unquoted", "<META CHARSET=latin2>" + page, {Encoding::Iso8859_2}},
        {"Content-Type",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">" + page,
         {Encoding::Koi8R}},
        {"XML declaration",
         "<?xml version=\"1.0\" encoding='windows-1251'?>" + page,
         {Encoding::Windows1251}},
        {"pure ASCII", "<meta charset=\"iso-8859-15\"><p>Euro</p>", {Encoding::Iso8859_15}},
        {"the first declaration",
         "<meta charset=\"iso-8859-7\"><meta charset=\"iso-8859-5\">" + page,
         {Encoding::Iso8859_7}},
        {"a name not known here", "<meta charset=\"shift_jis\">" + page, {Encoding::Windows1252}},
        {"after the first 4 KB",
         far + "<meta charset=\"iso-8859-2\">" + page,
         {Encoding::Windows1252}},
        {"not in a meta tag", "<p>charset=iso-8859-2</p>" + page, {Encoding::Windows1252}},
        {"valid UTF-8 goes first", "<meta charset=\"iso-8859-2\"><p>Łódź</p>", {Encoding::Utf8}},
        {"UTF-8 declared but not valid",
         "<meta charset=\"utf-8\">" + page,
         {Encoding::Windows1252, false, false}},
        {"ISO-8859-1 with a Windows-1252 quote",
         "<meta charset=\"iso-8859-1\"><p>\x93x\x94</p>",
         {Encoding::Windows1252}},
        {"ISO-8859-1 without", "<meta charset=\"iso-8859-1\">" + page, {Encoding::Iso8859_1}},
        {"ISO-8859-9 with a Windows-1254 byte",
         "<meta charset=\"latin5\"><p>\x80</p>",
         {Encoding::Windows1254}},
    };
    for (const DeclarationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const RecognisedFile file = recogniseFile(c.bytes);
        EXPECT_EQ(file.format, c.format);
        // Whatever encoding was chosen, even against the declaration, saving the unchanged text
        // must give the same bytes.
        EXPECT_EQ(fileBytes(file.text, file.format), c.bytes);
    }
}

TEST(SingleByte, AFileIsReadAsTheUserSays)
{
    const std::string marked = "\xEF\xBB\xBFZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87";
    const auto utf8 = readFileAs(marked, Encoding::Utf8);
    ASSERT_TRUE(utf8);
    // The byte order mark is kept as a flag of the format, from which saving can write it again.
    EXPECT_EQ(utf8->format, (FileFormat{Encoding::Utf8, true, false}));
    EXPECT_EQ(fileBytes(utf8->text, utf8->format), marked);
    const auto latin2 = readFileAs(marked, Encoding::Iso8859_2);
    ASSERT_TRUE(latin2);
    // Read as ISO-8859-2 the mark is just three characters, so it stays in the text and the flag
    // stays off.
    EXPECT_EQ(latin2->format, (FileFormat{Encoding::Iso8859_2}));
    EXPECT_EQ(latin2->text, marked);
    // The user's choice is refused when the bytes do not fit it; there is no fallback as in
    // recogniseFile.
    EXPECT_FALSE(readFileAs("caf\xE9", Encoding::Utf8));
}

TEST(SingleByte, StatusNamesAndRecoveryCopiesNameEveryEncoding)
{
    EXPECT_EQ(formatName({Encoding::Koi8U}), "KOI8-U");
    EXPECT_EQ(formatName({Encoding::Windows1250}), "Windows-1250");
    const std::string all = allBytes();
    for (const EncodingEntry &entry : encodingEntries()) {
        SCOPED_TRACE(entry.name);
        // The same bytes are used for UTF-8 too, where they are not valid, so the copy must store
        // the text raw and not convert it.
        const RecoveryCopy copy{"/tmp/page.html", all, {entry.encoding}, std::nullopt};
        const auto back = parseRecoveryCopy(formatRecoveryCopy(copy));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, copy);
    }
    // The line breaks on both sides make sure that the name fills a line of its own.
    EXPECT_NE(
        formatRecoveryCopy({"p", "x", {Encoding::Iso8859_2}, std::nullopt}).find("\niso-8859-2\n"),
        std::string::npos);
}

TEST(SingleByte, LettersChangeCaseWithinTheirCodePage)
{
    // Windows-1252 keeps its own table.
    const SingleByteCode &western = singleByteCode(Encoding::Windows1252);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(western.lowerBytes()[b], toLower1252(static_cast<unsigned char>(b))) << b;
        EXPECT_EQ(western.upperBytes()[b], toUpper1252(static_cast<unsigned char>(b))) << b;
    }
    // "Жук Łódź" each in its own code page; a letter whose other case is not there stays.
    EXPECT_EQ(upperText("\xD6\xD5\xCB", Encoding::Koi8R), "\xF6\xF5\xEB");
    // Only the first letter is a capital; the other two are small already and must not move.
    EXPECT_EQ(lowerText("\xB6\xE3\xDA", Encoding::Iso8859_5), "\xD6\xE3\xDA");
    EXPECT_EQ(upperText("\xB3\xF3\x64\xBC", Encoding::Iso8859_2), "\xA3\xD3\x44\xAC");
    // The capital of ÿ is U+0178, outside ISO-8859-1, and ß has no capital there either.
    EXPECT_EQ(upperText("\xFF\xDF", Encoding::Iso8859_1), "\xFF\xDF");
}

TEST(SingleByte, FindIgnoresCaseByTheCodePagesLetters)
{
    // "КОТ" found in "кот" (KOI8-R), "Ł" in "ł" (ISO-8859-2).
    EXPECT_EQ(findFolded("\xCB\xCF\xD4", "\xEB\xEF\xF4", 0, Encoding::Koi8R).at, 0u);
    EXPECT_EQ(findFolded("a\xB3", "\xA3", 0, Encoding::Iso8859_2).at, 1u);
    // In ISO-8859-1 the same two bytes are a superscript three and a pound sign, which are not a
    // pair of cases.
    EXPECT_FALSE(findFolded("a\xB3", "\xA3", 0, Encoding::Iso8859_1).found());
}
