/*
 * Chooses a paper colour on which text stays readable, and syntax colours to suit light or dark
 * paper. The paper decisions rest on luminance, computed from linearised colour channels, and on
 * the contrast ratio of two luminances.
 */
#include "document/core/editor_colours.h"

#include <algorithm>
#include <cmath>

namespace kivet {
namespace {

// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct SyntaxColours
{
    SyntaxRole role;
    Rgb onLight;
    Rgb onDark;
};

constexpr SyntaxColours kSyntax[] = {
    {SyntaxRole::Tag, {0, 70, 160}, {120, 175, 255}},
    {SyntaxRole::Attribute, {130, 40, 150}, {215, 160, 240}},
    {SyntaxRole::Value, {0, 110, 40}, {140, 215, 145}},
    {SyntaxRole::Number, {0, 110, 110}, {110, 210, 200}},
    {SyntaxRole::Comment, {100, 100, 100}, {160, 160, 160}},
    {SyntaxRole::Entity, {160, 70, 0}, {245, 170, 100}},
    {SyntaxRole::Keyword, {0, 50, 200}, {130, 170, 255}},
    {SyntaxRole::Markup, {150, 30, 30}, {255, 140, 130}},
};

} // namespace

double luminance(Rgb colour)
{
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) +
           0.0722 * channel(colour.blue);
}

double contrast(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger luminance goes on top, so argument order does not matter. Black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb paperFor(Rgb text, Rgb palettePaper)
{
    if (contrast(text, palettePaper) >= kReadableContrast)
        return palettePaper;
    // If both papers contrast equally, white wins.
    return contrast(text, kWhitePaper) >= contrast(text, kDarkPaper) ? kWhitePaper : kDarkPaper;
}

bool isDarkPaper(Rgb paper)
{
    // Past this, dark text reads worse than light text.
    return luminance(paper) < 0.18;
}

Rgb syntaxColour(SyntaxRole role, bool darkPaper)
{
    for (const SyntaxColours &row : kSyntax) {
        if (row.role == role)
            return darkPaper ? row.onDark : row.onLight;
    }
    // Reached only for a role without a row in kSyntax.
    return darkPaper ? kWhitePaper : Rgb{};
}

} // namespace kivet
