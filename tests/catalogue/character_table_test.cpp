/*
 * Checks the table behind the character bar, whose 99 rows fall into two parts. The first 95
 * follow a rule: the row at index code - 161 shows that byte and inserts its decimal reference.
 * The last four are exceptions with captions and texts of their own. The tests rely on this order,
 * because they reach rows by index.
 */
#include "catalogue/core/character_table.h"
#include "document/core/charset.h"

#include <gtest/gtest.h>
#include <set>

using namespace kivet;

TEST(CharacterTable, NinetyNineButtonsNumberedWithoutGaps)
{
    const auto rows = characterBarRows();
    ASSERT_EQ(rows.size(), 99u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Names run on from the index, from 161 for the first row to 161 + 98 = 259 for the last,
        // so they continue past the byte range into the exceptions.
        const std::string name = "kISOBut" + std::to_string(161 + i);
        EXPECT_EQ(rows[i].objectName, name);
        EXPECT_EQ(rows[i].hint, "");
        EXPECT_EQ(rows[i].shape, InsertShape::Fixed);
    }
}

TEST(CharacterTable, RuleButtonsShowTheirByteAndInsertItsDecimalReference)
{
    const auto rows = characterBarRows();
    for (int code = 161; code <= 255; ++code) {
        const auto &row = rows[code - 161];
        ASSERT_EQ(row.caption.size(), 1u);
        // The cast is needed where char is signed: byte 161 would otherwise compare as -95.
        EXPECT_EQ(static_cast<unsigned char>(row.caption[0]), code);
        EXPECT_EQ(insertedText(row, "gone"), "&#" + std::to_string(code) + ";");
    }
    struct Example
    {
        int code;
        std::string_view utf8, text;
    };
    const Example examples[] = {
        {161, "\u00A1", "&#161;"}, {173, "\u00AD", "&#173;"}, {176, "\u00B0", "&#176;"},
        {215, "\u00D7", "&#215;"}, {255, "\u00FF", "&#255;"},
    };
    for (const auto &e : examples) {
        const auto &row = rows[e.code - 161];
        // Captions are stored as Windows-1252 bytes, so they are converted before the comparison.
        // From 161 to 255 the byte value equals the Unicode code point.
        EXPECT_EQ(cp1252ToUtf8(row.caption), e.utf8) << e.code;
        EXPECT_EQ(row.before, e.text);
    }
}

TEST(CharacterTable, FourExceptionsAfterTheRule)
{
    const auto rows = characterBarRows();
    struct Exception
    {
        std::string_view name, caption, text;
    };
    const Exception exceptions[] = {
        {"kISOBut256", "<", "&lt;"},
        {"kISOBut257", ">", "&gt;"},
        {"kISOBut258", "tm", "&#153;"},
        {"kISOBut259", "oe", "&#156;"},
    };
    for (std::size_t i = 0; i < std::size(exceptions); ++i) {
        // The rule covers 255 - 161 + 1 = 95 rows, so index 95 is the first exception, number 256.
        const auto &row = rows[95 + i];
        EXPECT_EQ(row.objectName, exceptions[i].name);
        EXPECT_EQ(row.caption, exceptions[i].caption);
        EXPECT_EQ(insertedText(row, "x"), exceptions[i].text);
    }
}

TEST(CharacterTable, NoButtonForCode160AndNoOtherNamedEntity)
{
    std::set<std::string_view> texts;
    for (const auto &row : characterBarRows()) {
        EXPECT_NE(row.before, "&#160;");
        // Sorts numeric references from named ones by their second character, so each text must be
        // at least two characters long.
        if (row.before[1] != '#') {
            EXPECT_TRUE(row.before == "&lt;" || row.before == "&gt;") << row.before;
        }
        texts.insert(row.before);
    }
    // As many distinct texts as rows means that no two buttons insert the same thing.
    EXPECT_EQ(texts.size(), 99u);
}
