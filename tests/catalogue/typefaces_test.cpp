/*
 * Checks the typeface list and the two functions that turn a name from it into a face attribute.
 * Text is first stripped at both ends with strippedTypefaceText and then looked up with
 * faceAttribute, which wants an exact match. The stripping has to come first, because a leading
 * blank alone is enough to miss an entry.
 */
#include "catalogue/core/typefaces.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kivet;

TEST(Typefaces, FifteenFamiliesInListOrder)
{
    const auto list = typefaces();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.front().familyName, "Arial/Geneva P/M");
    EXPECT_EQ(list[9].familyName, "Stencil");
    EXPECT_EQ(list.back().familyName, "Palatino P/M");
    for (const auto &face : list) {
        // The leading blank lets the attribute be put directly behind a tag name or another
        // attribute.
        EXPECT_TRUE(face.inserted.starts_with(" face=\"")) << face.familyName;
        EXPECT_TRUE(face.inserted.ends_with("\"")) << face.familyName;
        EXPECT_EQ(face.inserted.find(", "), std::string_view::npos) << face.familyName;
        // Two quotes are the pair around the value, so no font name can contain one and end the
        // value early.
        EXPECT_EQ(std::count(face.inserted.begin(), face.inserted.end(), '"'), 2);
    }
}

TEST(Typefaces, ExactNamesMapAndEverythingElseGivesAnEmptyFace)
{
    EXPECT_EQ(faceAttribute("Stencil"), " face=\"Stencil,Stamp\"");
    EXPECT_EQ(faceAttribute("Courier New/Courier P/M"), " face=\"Courier New,Courier\"");
    // Text that matches no entry still gives an attribute, empty and without the leading blank.
    EXPECT_EQ(faceAttribute(kTypefaceComboInitialText), "face=\"\"");
    EXPECT_EQ(faceAttribute(""), "face=\"\"");
    EXPECT_EQ(faceAttribute("stencil"), "face=\"\"");
    EXPECT_EQ(faceAttribute(" Stencil"), "face=\"\"");
}

TEST(Typefaces, TheTwoScriptEntriesNameTheSameFontsInOtherOrders)
{
    auto fonts = [](std::string_view family) {
        auto text = std::string(faceAttribute(family));
        // Drops the 7 characters of the opening and the closing quote. The Stencil attribute has
        // 21 characters, and 21 - 8 leaves the 13 of "Stencil,Stamp".
        text = text.substr(7, text.size() - 8);
        std::vector<std::string> names;
        for (std::size_t start = 0, comma; start <= text.size(); start = comma + 1) {
            // Without a further comma the end of the text is used. The last name is still taken,
            // and start then lies past the end, which stops the loop.
            comma = std::min(text.find(',', start), text.size());
            names.push_back(text.substr(start, comma - start));
        }
        return names;
    };
    auto light = fonts("Script: Light > Heavy");
    auto heavy = fonts("Script: Heavy > Light");
    EXPECT_EQ(light.size(), 9u);
    // Compared before sorting, since sorting removes the difference in order that this line is
    // about.
    EXPECT_NE(light, heavy);
    std::sort(light.begin(), light.end());
    std::sort(heavy.begin(), heavy.end());
    EXPECT_EQ(light, heavy);
}

TEST(Typefaces, StrippingRemovesBlanksAndControlsAtBothEnds)
{
    EXPECT_EQ(strippedTypefaceText("  Stencil \t"), "Stencil");
    // Control characters go like blanks, but the blank inside the name stays.
    EXPECT_EQ(strippedTypefaceText("\x01Old Style\x7F"), "Old Style");
    EXPECT_EQ(strippedTypefaceText("Times New/Times P/M"), "Times New/Times P/M");
    EXPECT_EQ(strippedTypefaceText(" \r\n "), "");
    EXPECT_EQ(strippedTypefaceText(""), "");
}
