#include "catalogue/core/colour_table.h"

#include "shared/core/translate.h"

namespace kivet {
namespace {

using enum InsertShape;

// In the order of the bar's first row.
constexpr InsertRow kAttributeRows[] = {
    {"kColor", "color=", "color=", Fixed, " color=", ""},
    {"kbColor", "bgcolor=", "bgcolor=", Fixed, " bgcolor=", ""},
    {"kfcolor", "font color=", "<font color=>~</font>", Wrap, "<font color=>", "</font>"},
    {"kText", "text=", "text=", Fixed, " text=", ""},
    {"kLink", "link=", "link=", Fixed, " link=", ""},
    {"kaLink", "alink=", "alink=", Fixed, " alink=", ""},
    {"kvLink", "vlink=", "vlink=", Fixed, " vlink=", ""},
    {"kbackg", "background=", "background=\"~\"", Wrap, " background=\"", "\" "},
};

// In the order of the bar's second and third rows. The half-intensity component is 82, not 80, and
// "fuchsia" is #8200ff: the program's own palette. The caption colours are a separate set ("grey"
// is drawn in black). Each hint is the colour's caption, so the caption's translation serves both.
constexpr ColourValueRow kValueRows[] = {
    {{"kBlack", KIVET_TEXT("ColourBar", "black"), "black", Fixed, "\"#000000\"", ""}, std::nullopt},
    {{"kWhite", KIVET_TEXT("ColourBar", "white"), "white", Fixed, "\"#ffffff\"", ""}, std::nullopt},
    {{"kdarkred", KIVET_TEXT("ColourBar", "maroon"), "maroon", Fixed, "\"#820000\"", ""}, 0x800000},
    {{"kred", KIVET_TEXT("ColourBar", "red"), "red", Fixed, "\"#ff0000\"", ""}, 0xFF0000},
    {{"kdarkgreen", KIVET_TEXT("ColourBar", "green"), "green", Fixed, "\"#008200\"", ""}, 0x008000},
    {{"kgreen", KIVET_TEXT("ColourBar", "lime"), "lime", Fixed, "\"#00ff00\"", ""}, 0x00FF00},
    {{"knavy", KIVET_TEXT("ColourBar", "navy"), "navy", Fixed, "\"#000082\"", ""}, 0x000080},
    {{"kblue", KIVET_TEXT("ColourBar", "blue"), "blue", Fixed, "\"#0000ff\"", ""}, 0x0000FF},
    {{"kolive", KIVET_TEXT("ColourBar", "olive"), "olive", Fixed, "\"#828200\"", ""}, 0x808000},
    {{"kyellow", KIVET_TEXT("ColourBar", "yellow"), "yellow", Fixed, "\"#ffff00\"", ""}, 0xFFFF00},
    {{"kgrey", KIVET_TEXT("ColourBar", "grey"), "grey", Fixed, "\"#828282\"", ""}, 0x000000},
    {{"klightgrey", KIVET_TEXT("ColourBar", "silver"), "silver", Fixed, "\"#c0c0c0\"", ""},
     0x808080},
    {{"kteal", KIVET_TEXT("ColourBar", "teal"), "teal", Fixed, "\"#008282\"", ""}, 0x008080},
    {{"kaqua", KIVET_TEXT("ColourBar", "aqua"), "aqua", Fixed, "\"#00ffff\"", ""}, 0x00FFFF},
    {{"kpurple", KIVET_TEXT("ColourBar", "fuchsia"), "fuchsia", Fixed, "\"#8200ff\"", ""},
     0xFF00FF},
    {{"kmaroon", KIVET_TEXT("ColourBar", "purple"), "purple", Fixed, "\"#820082\"", ""}, 0x800080},
};

} // namespace

std::span<const InsertRow> colourAttributeRows()
{
    return kAttributeRows;
}

std::span<const ColourValueRow> colourValueRows()
{
    return kValueRows;
}

} // namespace kivet
