/*
 * Checks where the type, colour, character and forms bars put their controls for a given bar size.
 * Each test asks a layout function for a bar and compares chosen rectangles, read as left, top,
 * width and height, with expected figures. It then hands the names from the button tables to
 * expectTidy at uneven sizes, so that a row without a place, or a place without a row, fails. The
 * letters u, h, v and w3 in the comments are the unit sizes from which the expected figures are
 * built.
 */
#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/case_mapping.h"
#include "catalogue/core/character_table.h"
#include "catalogue/core/colour_table.h"
#include "catalogue/core/forms_table.h"
#include "catalogue/core/type_bar_table.h"
#include "catalogue/core/typefaces.h"

#include <gtest/gtest.h>
#include <set>

using namespace kivet;

namespace {

// Every control of the bar has exactly one place, inside the bar and clear of the others.
void expectTidy(const BarLayout &l, std::vector<std::string_view> names, int width, int height)
{
    // Catches a name placed twice through insert, and afterwards tells which names were placed at
    // all.
    std::set<std::string> placed;
    for (const PlacedControl &c : l) {
        EXPECT_TRUE(placed.insert(c.name).second) << c.name << " placed twice";
        EXPECT_GT(c.rect.width, 0) << c.name;
        EXPECT_GE(c.rect.left, 0) << c.name;
        EXPECT_LE(c.rect.right(), width) << c.name;
        EXPECT_LE(c.rect.bottom(), height) << c.name;
        // Each pair is met twice and each control meets itself once, hence the address test. Edges
        // may touch: a control that ends at 57 and one that starts at 57 count as apart.
        for (const PlacedControl &o : l) {
            const bool apart = c.rect.right() <= o.rect.left || o.rect.right() <= c.rect.left ||
                               c.rect.bottom() <= o.rect.top || o.rect.bottom() <= c.rect.top;
            EXPECT_TRUE(&c == &o || apart) << c.name << " overlaps " << o.name;
        }
    }
    for (std::string_view name : names)
        EXPECT_TRUE(placed.count(std::string(name))) << name << " has no place";
    // The loop above finds missing names; equal sizes then rule out extra ones, provided names
    // itself holds no duplicates.
    EXPECT_EQ(placed.size(), names.size());
}

// Works for any row type with an objectName member. The vector keeps views, not copies, so the
// text of the rows must outlive it.
template <typename Rows> void addNames(std::vector<std::string_view> &names, const Rows &rows)
{
    for (const auto &row : rows)
        names.push_back(row.objectName);
}

} // namespace

TEST(TypeBarLayout, FollowsItsRowsOn1000By180)
{
    // u = 50, h = 30, v = 62, w3 = 116.
    const BarLayout l = typeBarLayout(1000, 180);
    // Neighbours in a group stand 2 apart, so ktypeh4 starts at 7 + 3 * 52 = 163; between groups
    // the gap grows, to 6 before ktypefminus1. The first three rows are h + 4 = 34 apart (5, 39,
    // 73), and the fourth follows 36 lower at 109.
    const std::pair<const char *, Rect> expected[] = {
        {"ktypeh1", {7, 5, 50, 30}},
        {"ktypeh4", {163, 5, 50, 30}},
        {"ktypefminus1", {219, 5, 50, 30}},
        {"ktypef4", {427, 5, 50, 30}},
        {"ktypeStrong", {481, 5, 100, 30}},
        {"ktypeItalic", {583, 5, 50, 30}},
        {"ktypepleft", {635, 5, 100, 30}},
        {"ktypepright", {839, 5, 100, 30}},
        {"ktypeblockquote", {7, 39, 150, 30}},
        {"ktypepre", {159, 39, 62, 30}},
        {"ktypett", {479, 39, 62, 30}},
        {"ktypeol", {547, 39, 150, 30}},
        {"ktypeli", {699, 39, 62, 30}},
        {"ktypeul", {763, 39, 150, 30}},
        {"ktypelowcase", {7, 73, 116, 30}},
        {"ktypetitle", {243, 73, 116, 30}},
        {"ktypemailto", {715, 73, 116, 30}},
        {"ktypeface", {7, 109, 116, 30}},
        {"ktypefaceCombo", {125, 109, 232, 30}},
        {"ktypespacerh", {361, 109, 175, 30}},
        {"ktypespacerv", {538, 109, 175, 30}},
        {"ktypemulticol", {715, 109, 116, 30}},
        {"kcloseType", {931, 139, 16, 16}},
    };
    for (const auto &[name, rect] : expected)
        EXPECT_EQ(placeOf(l, name), rect) << name;
}

TEST(TypeBarLayout, DropsFractionsAndPlacesEveryControl)
{
    // u = 63, h = 32, v = 79, w3 = 147.
    const BarLayout l = typeBarLayout(1279, 197);
    EXPECT_EQ(placeOf(l, "ktypeh2"), (Rect{72, 5, 63, 32}));
    EXPECT_EQ(placeOf(l, "ktypecite").width, 79);
    // A row step is 32 + 4 = 36, but the step to the typeface row is 32 + 6 = 38, which puts that
    // row at 115.
    EXPECT_EQ(placeOf(l, "ktypeAName").top, 5 + 36 + 36);
    EXPECT_EQ(placeOf(l, "ktypeface").top, 5 + 36 + 36 + 38);
    // Three and a half units: 3 * 63 = 189, and half of 63 is cut from 31.5 to 31.
    EXPECT_EQ(placeOf(l, "ktypespacerh").width, 189 + 31);
    // The close button is placed relative to other controls, so it moves with them. The 1000 by
    // 180 bar follows the same rule: 763 + 150 + 18 = 931 and 109 + 30 = 139.
    EXPECT_EQ(placeOf(l, "kcloseType").left, placeOf(l, "ktypeul").right() + 18);
    EXPECT_EQ(placeOf(l, "kcloseType").top, placeOf(l, "ktypeface").bottom());

    // These three controls are in neither row table and have to be named by hand. Another control
    // placed outside the tables must be added here too, or the size comparison in expectTidy
    // fails.
    std::vector<std::string_view> names{"ktypefaceCombo", kTypefaceButtonName, "kcloseType"};
    addNames(names, typeBarRows());
    addNames(names, caseButtons());
    for (const auto &[width, height] : {std::pair{1279, 197}, std::pair{800, 142}})
        expectTidy(typeBarLayout(width, height), names, width, height);
    // An unknown name yields a default Rect instead of an error, so a misspelt name shows up as a
    // wrong rectangle.
    EXPECT_EQ(placeOf(l, "nothing"), Rect{});
}

TEST(ColourBarLayout, FollowsItsRows)
{
    // u = 100, h = 50.
    const BarLayout l = colourBarLayout(1200, 200);
    // Buttons are 2 apart and rows 4: kblue is the eighth of its row, at 7 + 7 * 102 = 721.
    // kfcolor and kbackg are wider than u and push what follows to the right, so kText starts at
    // 211 + 108 + 2 = 321.
    const std::pair<const char *, Rect> expected[] = {
        {"kColor", {7, 5, 100, 50}},          {"kbColor", {109, 5, 100, 50}},
        {"kfcolor", {211, 5, 108, 50}},       {"kText", {321, 5, 100, 50}},
        {"kvLink", {627, 5, 100, 50}},        {"kbackg", {729, 5, 135, 50}},
        {"kBlack", {7, 59, 100, 50}},         {"kblue", {721, 59, 100, 50}},
        {"kolive", {7, 113, 100, 50}},        {"kmaroon", {721, 113, 100, 50}},
        {"kcloseColor", {1155, 114, 16, 16}},
    };
    for (const auto &[name, rect] : expected)
        EXPECT_EQ(placeOf(l, name), rect) << name;

    std::vector<std::string_view> names{"kcloseColor"};
    addNames(names, colourAttributeRows());
    // Value rows hold their name one level down, in insert, so addNames does not fit them.
    for (const auto &row : colourValueRows())
        names.push_back(row.insert.objectName);
    for (const auto &[width, height] : {std::pair{1279, 131}, std::pair{800, 95}})
        expectTidy(colourBarLayout(width, height), names, width, height);
    // 800 by 95: u = 66, h = 23; the close button follows "purple" by the rule.
    const BarLayout small = colourBarLayout(800, 95);
    // The left edge is that of kmaroon plus 4u = 264 and half a unit = 33, less the 16 of the
    // button itself. The top is two row steps of 23 + 4 below 5, plus 1. The larger bar agrees:
    // 721 + 400 + 50 - 16 = 1155.
    EXPECT_EQ(placeOf(small, "kcloseColor"),
              (Rect{placeOf(small, "kmaroon").left + 264 + 33 - 16, 5 + 27 + 27 + 1, 16, 16}));
}

TEST(CharacterBarLayout, ThreeRowsOf33)
{
    // u = 30, h = 32.
    const BarLayout l = characterBarLayout(1050, 120);
    // Steps are one more than the button size, 31 across and 33 down. The last button of a row is
    // 32 steps along, at 7 + 32 * 31 = 999, and the next number wraps to the left edge.
    EXPECT_EQ(placeOf(l, "kISOBut161"), (Rect{7, 5, 30, 32}));
    EXPECT_EQ(placeOf(l, "kISOBut162"), (Rect{38, 5, 30, 32}));
    EXPECT_EQ(placeOf(l, "kISOBut193"), (Rect{999, 5, 30, 32}));
    EXPECT_EQ(placeOf(l, "kISOBut194"), (Rect{7, 38, 30, 32}));
    EXPECT_EQ(placeOf(l, "kISOBut227"), (Rect{7, 71, 30, 32}));
    EXPECT_EQ(placeOf(l, "kISOBut259"), (Rect{999, 71, 30, 32}));
    EXPECT_EQ(placeOf(l, "kcloseChar"), (Rect{1030, 72, 16, 16}));

    std::vector<std::string_view> names{"kcloseChar"};
    addNames(names, characterBarRows());
    for (const auto &[width, height] : {std::pair{1279, 131}, std::pair{800, 95}})
        expectTidy(characterBarLayout(width, height), names, width, height);
    // 800 by 95: u = 22, h = 25.
    EXPECT_EQ(placeOf(characterBarLayout(800, 95), "kISOBut226"), (Rect{743, 31, 22, 25}));
}

TEST(FormsBarLayout, FourColumns)
{
    // u = 100, h = 25, 1.5u = 150.
    const BarLayout l = formsBarLayout(700, 100);
    // Columns are 4 apart: 7 + 104 = 111, then 111 + 154 = 265 and 265 + 154 = 419, since the
    // later columns are 1.5u wide. The two option buttons share the bottom row of the last column,
    // with the close button 4 further on.
    const std::pair<const char *, Rect> expected[] = {
        {"kFormBody", {7, 5, 100, 25}},
        {"kFormTextLine", {7, 34, 100, 25}},
        {"kFormTextBox", {7, 63, 100, 25}},
        {"kFormRadioT", {111, 5, 150, 25}},
        {"kFormRadio", {111, 34, 100, 25}},
        {"kFormRadioChecked", {111, 63, 100, 25}},
        {"kFormCheckT", {265, 5, 150, 25}},
        {"kFormCheck", {265, 34, 100, 25}},
        {"kFormCheckChecked", {265, 63, 136, 25}},
        {"kFormListSingle", {419, 5, 150, 25}},
        {"kFormListMultiple", {419, 34, 150, 25}},
        {"kFormOptionSelected", {419, 63, 125, 25}},
        {"kFormOption", {546, 63, 100, 25}},
        {"kformclosebut", {650, 64, 16, 16}},
    };
    for (const auto &[name, rect] : expected)
        EXPECT_EQ(placeOf(l, name), rect) << name;

    std::vector<std::string_view> names{"kformclosebut"};
    addNames(names, formsBarRows());
    for (const auto &[width, height] : {std::pair{1279, 131}, std::pair{800, 95}})
        expectTidy(formsBarLayout(width, height), names, width, height);
    // 1279 by 131: u = 182, 1.5u = 273, h = 32.
    const BarLayout wide = formsBarLayout(1279, 131);
    // The column steps are 182 + 4 = 186 and twice 273 + 4 = 277.
    EXPECT_EQ(placeOf(wide, "kFormListSingle").left, 7 + 186 + 277 + 277);
    // The width is 1.5u less a seventh of u: 182 / 7 = 26 here, while 100 / 7, cut to 14, gives
    // the 136 above.
    EXPECT_EQ(placeOf(wide, "kFormCheckChecked").width, 273 - 26);
}
