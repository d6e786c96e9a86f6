#include "document/core/editor_colours.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(EditorColours, ThePaperSetsTheFontColourOff)
{
    const Rgb lightPalette{255, 255, 255};
    const Rgb darkPalette{42, 46, 50};
    struct Case
    {
        Rgb text, palette, paper;
    };
    const Case cases[] = {
        {{0, 0, 0}, lightPalette, lightPalette},     // black on the light palette
        {{0, 0, 0}, darkPalette, kWhitePaper},       // black on a dark desktop
        {{255, 255, 255}, darkPalette, darkPalette}, // white on the dark palette
        {{255, 255, 255}, lightPalette, kDarkPaper}, // white on a light desktop
        {{255, 255, 0}, lightPalette, kDarkPaper},   // yellow needs dark paper
        {{0, 0, 128}, darkPalette, kWhitePaper},     // navy needs light paper
        {{128, 128, 128}, lightPalette, kDarkPaper}, // mid grey: whichever reads better
    };
    for (const Case &c : cases) {
        const Rgb paper = paperFor(c.text, c.palette);
        EXPECT_EQ(paper, c.paper) << c.text.red << "," << c.text.green << "," << c.text.blue;
        EXPECT_GE(contrast(c.text, paper), 3.0);
    }
}

TEST(EditorColours, EverySyntaxColourReadsOnItsPaper)
{
    // Light and dark papers of the common desktop themes.
    const Rgb lightPapers[] = {{255, 255, 255}, {252, 252, 252}, {246, 245, 244}};
    const Rgb darkPapers[] = {kDarkPaper, {42, 46, 50}, {54, 54, 54}};
    for (int r = 0; r <= static_cast<int>(SyntaxRole::Markup); ++r) {
        const auto role = static_cast<SyntaxRole>(r);
        for (const Rgb &paper : lightPapers) {
            EXPECT_FALSE(isDarkPaper(paper));
            EXPECT_GE(contrast(syntaxColour(role, false), paper), kReadableContrast) << r;
        }
        for (const Rgb &paper : darkPapers) {
            EXPECT_TRUE(isDarkPaper(paper));
            EXPECT_GE(contrast(syntaxColour(role, true), paper), kReadableContrast) << r;
        }
    }
}
