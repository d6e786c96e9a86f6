#pragma once

// The editor's colours: the paper behind the screen font's colour, and the colours of the
// HTML syntax, one set for light paper and one for dark, all readable on their paper.

#include <cstdint>

namespace kivet {

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(Rgb colour);
double contrast(Rgb a, Rgb b);

inline constexpr double kReadableContrast = 4.5;
inline constexpr Rgb kWhitePaper{255, 255, 255};
inline constexpr Rgb kDarkPaper{30, 30, 30};

// The paper for text in a colour the screen font names: the palette's own paper when the text
// reads on it, else white or a near-black, whichever sets the text off better.
Rgb paperFor(Rgb text, Rgb palettePaper);
bool isDarkPaper(Rgb paper);

enum class SyntaxRole { Tag, Attribute, Value, Number, Comment, Entity, Keyword, Markup };

Rgb syntaxColour(SyntaxRole role, bool darkPaper);

} // namespace kivet
