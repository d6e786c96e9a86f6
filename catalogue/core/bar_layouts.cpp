/*
 * Turns a bar's width and height into a list of named rectangles, relative to the bar's top-left
 * corner. Each public function derives its unit width and line height by integer division, appends
 * the controls line by line or column by column, and ends with a small square close button.
 * placeRow and closeAt append to the layout they are given and return a place, which callers use
 * to position later controls. The names must equal those in the button tables, which use the same
 * strings. Nothing is clamped, so a tiny bar gives zero widths.
 */
#include "catalogue/core/bar_layouts.h"

#include "catalogue/core/character_table.h"

#include <initializer_list>

namespace kivet {

namespace {

constexpr int kCloseSize = 16;
// Every bar starts its first control here.
constexpr int kLeft = 7;
constexpr int kTop = 5;

// One control of a line, before its place is known. placeRow ignores the gap of its first cell,
// and the column helper in formsBarLayout ignores the gap of every cell.
struct Cell
{
    std::string_view name;
    int width;
    int gap; // from the previous control's right edge
};

// Places the cells left to right on one line; returns the last one's place.
Rect placeRow(BarLayout &l, int left, int top, int height, std::initializer_list<Cell> cells)
{
    // An empty list returns this zero-width place and adds nothing to the layout.
    Rect last{left, top, 0, height};
    bool first = true;
    for (const Cell &cell : cells) {
        // The first cell sits at left itself; each later one starts from the rectangle just
        // placed, so widths and gaps add up. With left 7, two widths of 32 and a gap of 2, the
        // cells start at 7 and 41.
        last = {first ? left : last.right() + cell.gap, top, cell.width, height};
        first = false;
        l.push_back({std::string(cell.name), last});
    }
    return last;
}

Rect closeAt(BarLayout &l, std::string_view name, int left, int top)
{
    const Rect close{left, top, kCloseSize, kCloseSize};
    l.push_back({std::string(name), close});
    return close;
}

} // namespace

BarLayout typeBarLayout(int barWidth, int barHeight)
{
    // Worked for a bar of 640 by 120: u is 32, v is 40, w3 is 10 + 64 = 74 and h is 20. The lines
    // then start at 5, 29, 53 and 79, the last one after a gap of 6 instead of 4.
    const int u = barWidth / 20;
    const int h = barHeight / 6;
    const int v = barWidth / 16;
    const int w3 = u / 3 + 2 * u;
    const int top2 = kTop + h + 4;
    const int top3 = top2 + h + 4;
    const int top4 = top3 + h + 6;
    BarLayout l;
    placeRow(l, kLeft, kTop, h,
             {{"ktypeh1", u, 0},
              {"ktypeh2", u, 2},
              {"ktypeh3", u, 2},
              {"ktypeh4", u, 2},
              {"ktypefminus1", u, 6},
              {"ktypef1", u, 2},
              {"ktypef2", u, 2},
              {"ktypef3", u, 2},
              {"ktypef4", u, 2},
              {"ktypeStrong", 2 * u, 4},
              {"ktypeItalic", u, 2},
              {"ktypepleft", 2 * u, 2},
              {"ktypepcenter", 2 * u, 2},
              {"ktypepright", 2 * u, 2}});
    // The place of the last control, ktypeul, sets the width of both spacer buttons and the left
    // edge of the close button, so a control added after it would shift them.
    const Rect ul = placeRow(l, kLeft, top2, h,
                             {{"ktypeblockquote", 3 * u, 0},
                              {"ktypepre", v, 2},
                              {"ktypecite", v, 2},
                              {"ktypekbd", v, 2},
                              {"ktypevar", v, 2},
                              {"ktypecode", v, 2},
                              {"ktypett", v, 2},
                              {"ktypeol", 3 * u, 6},
                              {"ktypeli", v, 2},
                              {"ktypeul", 3 * u, 2}});
    const Rect mailto = placeRow(l, kLeft, top3, h,
                                 {{"ktypelowcase", w3, 0},
                                  {"ktypeupcase", w3, 2},
                                  {"ktypetitle", w3, 2},
                                  {"ktypespace", w3, 2},
                                  {"ktypehrefanchor", w3, 2},
                                  {"ktypeAName", w3, 2},
                                  {"ktypemailto", w3, 2}});
    const int spacer = ul.width + u / 2;
    placeRow(l, kLeft, top4, h,
             {{"ktypeface", w3, 0},
              {"ktypefaceCombo", 2 * w3, 2},
              {"ktypespacerh", spacer, 4},
              {"ktypespacerv", spacer, 2},
              {"ktypemulticol", mailto.width, 2}});
    // The close button hangs below the fourth line, to the right of ktypeul: in a bar of 640 by
    // 120 it starts at 615, 99 and ends at 115 vertically.
    closeAt(l, "kcloseType", ul.right() + 18, top4 + h);
    return l;
}

BarLayout colourBarLayout(int barWidth, int barHeight)
{
    const int u = barWidth / 12;
    const int h = barHeight / 4;
    const int top2 = kTop + h + 4;
    const int top3 = top2 + h + 4;
    BarLayout l;
    placeRow(l, kLeft, kTop, h,
             {{"kColor", u, 0},
              {"kbColor", u, 2},
              {"kfcolor", u + 8, 2},
              {"kText", u, 2},
              {"kLink", u, 2},
              {"kaLink", u, 2},
              {"kvLink", u, 2},
              {"kbackg", u + u / 3 + 2, 2}});
    placeRow(l, kLeft, top2, h,
             {{"kBlack", u, 0},
              {"kWhite", u, 2},
              {"kdarkred", u, 2},
              {"kred", u, 2},
              {"kdarkgreen", u, 2},
              {"kgreen", u, 2},
              {"knavy", u, 2},
              {"kblue", u, 2}});
    // placeRow returns the last cell, so purple is the place of kmaroon, the button captioned
    // "purple", and not that of kpurple.
    const Rect purple = placeRow(l, kLeft, top3, h,
                                 {{"kolive", u, 0},
                                  {"kyellow", u, 2},
                                  {"kgrey", u, 2},
                                  {"klightgrey", u, 2},
                                  {"kteal", u, 2},
                                  {"kaqua", u, 2},
                                  {"kpurple", u, 2},
                                  {"kmaroon", u, 2}});
    // The 16 is the close button's own size, so its right edge falls four and a half units past
    // the left edge of kmaroon. It has to change together with kCloseSize.
    closeAt(l, "kcloseColor", purple.left + 4 * u + u / 2 - 16, purple.top + 1);
    return l;
}

BarLayout characterBarLayout(int barWidth, int barHeight)
{
    constexpr int kPerRow = 33;
    const int u = barWidth / 35;
    const int h = barHeight / 4 + 2;
    BarLayout l;
    Rect last;
    // The codes fill rows of 33 from the left: 161 to 193, 194 to 226 and 227 to 259. Code 200 has
    // index 39, which gives row 1 and column 6.
    for (int code = kFirstCharacterButton; code <= kLastCharacterButton; ++code) {
        const int index = code - kFirstCharacterButton;
        const int row = index / kPerRow;
        const int column = index % kPerRow;
        last = {kLeft + column * (u + 1), kTop + row * (h + 1), u, h};
        l.push_back({"kISOBut" + std::to_string(code), last});
    }
    // After the loop, last is the place of button 259 at the end of the third row.
    closeAt(l, "kcloseChar", last.right() + 1, last.top + 1);
    return l;
}

BarLayout formsBarLayout(int barWidth, int barHeight)
{
    const int u = barWidth / 7;
    const int h = barHeight / 4;
    const int wide = u + u / 2;
    // There are three lines, so the column helper below takes at most three cells; a fourth would
    // read past the end of this array.
    const int tops[] = {kTop, kTop + h + 4, kTop + 2 * h + 8};
    const int left2 = kLeft + u + 4;
    const int left3 = left2 + wide + 4;
    const int left4 = left3 + wide + 4;
    BarLayout l;
    const auto column = [&](int left, std::initializer_list<Cell> cells) {
        int row = 0;
        for (const Cell &cell : cells)
            l.push_back({std::string(cell.name), {left, tops[row++], cell.width, h}});
    };
    column(kLeft, {{"kFormBody", u, 0}, {"kFormTextLine", u, 0}, {"kFormTextBox", u, 0}});
    column(left2, {{"kFormRadioT", wide, 0}, {"kFormRadio", u, 0}, {"kFormRadioChecked", u, 0}});
    column(
        left3,
        {{"kFormCheckT", wide, 0}, {"kFormCheck", u, 0}, {"kFormCheckChecked", wide - u / 7, 0}});
    column(left4, {{"kFormListSingle", wide, 0}, {"kFormListMultiple", wide, 0}});
    // This line holds two buttons side by side, which the column helper cannot place. In a bar 700
    // wide, u is 100 and left4 is 419, so kFormOption starts at 419 + 125 + 2 = 546 and the close
    // button at 650.
    const Rect option = placeRow(l, left4, tops[2], h,
                                 {{"kFormOptionSelected", u + u / 4, 0}, {"kFormOption", u, 2}});
    closeAt(l, "kformclosebut", option.right() + 4, option.top + 1);
    return l;
}

} // namespace kivet
