/*
 * Pins how letter case is changed in page text, by comparing returned bytes with literals.
 * titleCase is tried directly and through changedCase, which picks upper, lower or title case from
 * a CaseCommand. Both take the document's line break, because it decides where a word starts, and
 * an optional encoding; without one, bytes count as Windows-1252.
 */
#include "catalogue/core/case_mapping.h"
#include "document/core/charset.h"

#include <gtest/gtest.h>

using namespace kivet;

// A word starts at the beginning of the text, after a blank or after a whole "\r\n". A hyphen,
// bracket, quote or tab starts none, and here neither does a lone "\r" or "\n".
TEST(CaseMapping, TitleCaseStartsWordsOnlyAfterBlanksAndLineBreaks)
{
    struct Case
    {
        std::string_view text, expected;
    };
    const Case cases[] = {
        {"hELLO wORLD", "Hello World"},
        {"one two\r\nthree", "One Two\r\nThree"},
        {"mary-anne", "Mary-anne"},
        {"(note)", "(note)"},
        {" leading", " Leading"},
        {"a  b", "A  B"},
        {"9lives x", "9lives X"},
        {"a\tb \"c\"", "A\tb \"c\""},
        {"a\rb a\nb", "A\rb A\nb"},
        {"\xE9t\xC9 \xFF", "\xC9t\xE9 \x9F"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(titleCase(c.text, LineBreak::CrLf), c.expected) << c.text;
}

TEST(CaseMapping, InALineFeedDocumentALineFeedStartsAWord)
{
    // "\r\n" starts a word here too, because its last byte is the line feed.
    EXPECT_EQ(titleCase("one two\nthree\r\nfour", LineBreak::Lf), "One Two\nThree\r\nFour");
    EXPECT_EQ(titleCase("a\rb", LineBreak::Lf), "A\rb");
}

TEST(CaseMapping, TitleCaseAgreesWithLowerThenUpperOfEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        // The byte stands once inside a word and once after a blank, so one string tests both
        // paths. For 'A' the text "xA A" must become "Xa A".
        const std::string text = {'x', static_cast<char>(b), ' ', static_cast<char>(b)};
        const auto lowered = lower1252(text);
        const std::string expected = {'X', lowered[1], ' ',
                                      static_cast<char>(toUpper1252(lowered[3]))};
        EXPECT_EQ(titleCase(text, LineBreak::CrLf), expected) << b;
    }
}

TEST(CaseMapping, LowerAndUpperChangeLettersOnly)
{
    EXPECT_EQ(changedCase(CaseCommand::Upper, "\xE9", LineBreak::CrLf), "\xC9");
    EXPECT_EQ(changedCase(CaseCommand::Lower, "<H1>&NBSP;</H1>", LineBreak::CrLf),
              "<h1>&nbsp;</h1>");
    // 0xDF has no single-byte capital in Windows-1252 and stays as it is.
    EXPECT_EQ(changedCase(CaseCommand::Upper, "a\r\n\x9A\xFF\xDF", LineBreak::CrLf),
              "A\r\n\x8A\x9F\xDF");
    EXPECT_EQ(changedCase(CaseCommand::Title, "hELLO", LineBreak::Lf), "Hello");
    EXPECT_EQ(changedCase(CaseCommand::Lower, "", LineBreak::CrLf), "");
}

TEST(CaseMapping, ButtonsNameTheirCommands)
{
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(caseButtons().size(), 3u);
    EXPECT_EQ(caseButtons()[0].objectName, "ktypelowcase");
    EXPECT_EQ(caseButtons()[1].caption, "uppercase");
    EXPECT_EQ(caseButtons()[2].hint, "Uppercase first letter each word of selected text");
    EXPECT_EQ(caseButtons()[2].command, CaseCommand::Title);
}

// "ÉCOLE École Straße ΣΊΣΥΦΟΣ" in a UTF-8 page, with a letter whose upper case is longer.
TEST(CaseMapping, Utf8PagesChangeTheLettersOfEveryScript)
{
    // The literals are split because a hex escape takes in following hex digits: "\x89" directly
    // before "C" would be read as one longer escape.
    const std::string text = "\xC3\x89"
                             "COLE \xC3\x89"
                             "cole Stra\xC3\x9F"
                             "e "
                             "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3\r\n"
                             "\xC8\xBFx \xC3\xA9-\xC3\xA9";
    // The last sigma becomes CF 83, the ordinary small form, not the word-final one: letters are
    // mapped without regard to their neighbours.
    const std::string lower = "\xC3\xA9"
                              "cole \xC3\xA9"
                              "cole stra\xC3\x9F"
                              "e "
                              "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x83\r\n"
                              "\xC8\xBFx \xC3\xA9-\xC3\xA9";
    EXPECT_EQ(changedCase(CaseCommand::Lower, text, LineBreak::CrLf, Encoding::Utf8), lower);
    // C8 BF grows from two bytes to the three of E2 B1 BE, so the result may be longer than the
    // input. The sharp s is not expanded to "SS".
    EXPECT_EQ(changedCase(CaseCommand::Upper, text, LineBreak::CrLf, Encoding::Utf8),
              "\xC3\x89"
              "COLE \xC3\x89"
              "COLE STRA\xC3\x9F"
              "E "
              "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3\r\n"
              "\xE2\xB1\xBEX \xC3\x89-\xC3\x89");
    EXPECT_EQ(changedCase(CaseCommand::Title, text, LineBreak::CrLf, Encoding::Utf8),
              "\xC3\x89"
              "cole \xC3\x89"
              "cole Stra\xC3\x9F"
              "e "
              "\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x83\r\n"
              "\xE2\xB1\xBEx \xC3\x89-\xC3\xA9");
    EXPECT_EQ(titleCase("a\n\xC3\xA9", LineBreak::Lf, Encoding::Utf8), "A\n\xC3\x89");
    EXPECT_EQ(titleCase("a\n\xC3\xA9", LineBreak::CrLf, Encoding::Utf8), "A\n\xC3\xA9");
}

// Fixed offsets would fail here. KOI8-R has capitals above small letters, D6 to F6, while
// ISO-8859-2 goes from B3 to A3 but from F3 to D3.
TEST(CaseMapping, OtherCodePagesChangeTheLettersTheyHold)
{
    // "жук кот" in KOI8-R; "łódź" in ISO-8859-2.
    EXPECT_EQ(changedCase(CaseCommand::Title, "\xD6\xD5\xCB \xEB\xEF\xF4", LineBreak::CrLf,
                          Encoding::Koi8R),
              "\xF6\xD5\xCB \xEB\xCF\xD4");
    EXPECT_EQ(
        changedCase(CaseCommand::Upper, "\xB3\xF3\x64\xBC", LineBreak::CrLf, Encoding::Iso8859_2),
        "\xA3\xD3\x44\xAC");
}
