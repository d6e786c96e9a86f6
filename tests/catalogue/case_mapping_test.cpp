#include "catalogue/core/case_mapping.h"
#include "document/core/charset.h"

#include <gtest/gtest.h>

using namespace kivet;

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
        EXPECT_EQ(titleCase1252(c.text, LineBreak::CrLf), c.expected) << c.text;
}

TEST(CaseMapping, InALineFeedDocumentALineFeedStartsAWord)
{
    EXPECT_EQ(titleCase1252("one two\nthree\r\nfour", LineBreak::Lf), "One Two\nThree\r\nFour");
    EXPECT_EQ(titleCase1252("a\rb", LineBreak::Lf), "A\rb");
}

TEST(CaseMapping, TitleCaseAgreesWithLowerThenUpperOfEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const std::string text = {'x', static_cast<char>(b), ' ', static_cast<char>(b)};
        const auto lowered = lower1252(text);
        const std::string expected = {'X', lowered[1], ' ',
                                      static_cast<char>(toUpper1252(lowered[3]))};
        EXPECT_EQ(titleCase1252(text, LineBreak::CrLf), expected) << b;
    }
}

TEST(CaseMapping, LowerAndUpperChangeLettersOnly)
{
    EXPECT_EQ(changedCase(CaseCommand::Upper, "\xE9", LineBreak::CrLf), "\xC9");
    EXPECT_EQ(changedCase(CaseCommand::Lower, "<H1>&NBSP;</H1>", LineBreak::CrLf),
              "<h1>&nbsp;</h1>");
    EXPECT_EQ(changedCase(CaseCommand::Upper, "a\r\n\x9A\xFF\xDF", LineBreak::CrLf),
              "A\r\n\x8A\x9F\xDF");
    EXPECT_EQ(changedCase(CaseCommand::Title, "hELLO", LineBreak::Lf), "Hello");
    EXPECT_EQ(changedCase(CaseCommand::Lower, "", LineBreak::CrLf), "");
}

TEST(CaseMapping, ButtonsNameTheirCommands)
{
    ASSERT_EQ(caseButtons().size(), 3u);
    EXPECT_EQ(caseButtons()[0].objectName, "ktypelowcase");
    EXPECT_EQ(caseButtons()[1].caption, "uppercase");
    EXPECT_EQ(caseButtons()[2].hint, "Uppercase first letter each word of selected text");
    EXPECT_EQ(caseButtons()[2].command, CaseCommand::Title);
}
