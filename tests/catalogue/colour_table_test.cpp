/*
 * Checks the two tables behind the colour bar, one for attributes and one for colour values. An
 * attribute ends in an equals sign or wraps the selection, while a value is a quoted colour that
 * can be inserted right behind such a sign. Texts are built with insertedText, so a row's shape is
 * tested together with its strings.
 */
#include "catalogue/core/colour_table.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(ColourTable, PlainAttributesReplaceTheSelectionWithBlankNameEquals)
{
    const auto rows = colourAttributeRows();
    ASSERT_EQ(rows.size(), 8u);
    int plain = 0;
    for (const auto &row : rows) {
        // Leaves out the two rows that wrap the selection, which have a test of their own.
        if (row.shape != InsertShape::Fixed)
            continue;
        ++plain;
        // The inserted text is the caption with a blank in front, so that it can follow a tag name
        // directly. The caption bgcolor= therefore goes in with one leading blank, and the
        // selection is dropped.
        EXPECT_EQ(insertedText(row, "picked"), std::string(" ") + std::string(row.caption))
            << row.objectName;
        EXPECT_EQ(row.hint, row.caption);
    }
    // Counts the rows really checked, since the loop would also pass if no row had the Fixed
    // shape.
    EXPECT_EQ(plain, 6);
}

TEST(ColourTable, FontColourAndBackgroundWrapTheSelection)
{
    // Returns a copy of the row. An unknown name is reported with ADD_FAILURE because the fatal
    // assertions return nothing and cannot be used in a function with a result; the test then goes
    // on with an empty row.
    const auto find = [](std::string_view name) {
        for (const auto &row : colourAttributeRows()) {
            if (row.objectName == name)
                return row;
        }
        ADD_FAILURE() << name;
        return InsertRow{};
    };
    const InsertRow font = find("kfcolor");
    EXPECT_EQ(font.caption, "font color=");
    EXPECT_EQ(font.hint, "<font color=>~</font>");
    EXPECT_EQ(insertedText(font, ""), "<font color=></font>");
    EXPECT_EQ(insertedText(font, "a\r\nb"), "<font color=>a\r\nb</font>");

    const InsertRow background = find("kbackg");
    // The tilde in a hint marks where the selection goes.
    EXPECT_EQ(background.hint, "background=\"~\"");
    // Unlike the plain attributes, this one also ends in a blank, so that another attribute can
    // follow it.
    EXPECT_EQ(insertedText(background, ""), " background=\"\" ");
    EXPECT_EQ(insertedText(background, "tile.gif"), " background=\"tile.gif\" ");
}

TEST(ColourTable, ValuesAreTheProgramsOwnPaletteWithCaptionColours)
{
    struct Expected
    {
        std::string_view name, caption, value;
        // Colour of the caption on the button; nullopt stands for a row without one of its own.
        std::optional<std::uint32_t> colour;
    };
    // The quote marks belong to the inserted value. Caption colours are listed apart because they
    // often differ from it: maroon inserts 820000 and shows 800000, silver inserts c0c0c0 and
    // shows 808080. The order must match the table, as rows are compared by index.
    const Expected expected[] = {
        {"kBlack", "black", "\"#000000\"", std::nullopt},
        {"kWhite", "white", "\"#ffffff\"", std::nullopt},
        {"kdarkred", "maroon", "\"#820000\"", 0x800000},
        {"kred", "red", "\"#ff0000\"", 0xFF0000},
        {"kdarkgreen", "green", "\"#008200\"", 0x008000},
        {"kgreen", "lime", "\"#00ff00\"", 0x00FF00},
        {"knavy", "navy", "\"#000082\"", 0x000080},
        {"kblue", "blue", "\"#0000ff\"", 0x0000FF},
        {"kolive", "olive", "\"#828200\"", 0x808000},
        {"kyellow", "yellow", "\"#ffff00\"", 0xFFFF00},
        {"kgrey", "grey", "\"#828282\"", 0x000000},
        {"klightgrey", "silver", "\"#c0c0c0\"", 0x808080},
        {"kteal", "teal", "\"#008282\"", 0x008080},
        {"kaqua", "aqua", "\"#00ffff\"", 0x00FFFF},
        {"kpurple", "fuchsia", "\"#8200ff\"", 0xFF00FF},
        {"kmaroon", "purple", "\"#820082\"", 0x800080},
    };
    const auto rows = colourValueRows();
    // Has to be fatal, because a longer table would make the loop read past the end of expected.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = rows[i];
        EXPECT_EQ(row.insert.objectName, expected[i].name);
        EXPECT_EQ(row.insert.caption, expected[i].caption);
        EXPECT_EQ(row.insert.hint, expected[i].caption);
        EXPECT_EQ(insertedText(row.insert, "old"), expected[i].value) << expected[i].name;
        EXPECT_EQ(row.captionColour, expected[i].colour) << expected[i].name;
    }
}
