#include "catalogue/core/colour_table.h"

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
// is drawn in black).
constexpr ColourValueRow kValueRows[] = {
    {{"kBlack", "black", "black", Fixed, "\"#000000\"", ""}, std::nullopt},
    {{"kWhite", "white", "white", Fixed, "\"#ffffff\"", ""}, std::nullopt},
    {{"kdarkred", "maroon", "maroon", Fixed, "\"#820000\"", ""}, 0x800000},
    {{"kred", "red", "red", Fixed, "\"#ff0000\"", ""}, 0xFF0000},
    {{"kdarkgreen", "green", "green", Fixed, "\"#008200\"", ""}, 0x008000},
    {{"kgreen", "lime", "lime", Fixed, "\"#00ff00\"", ""}, 0x00FF00},
    {{"knavy", "navy", "navy", Fixed, "\"#000082\"", ""}, 0x000080},
    {{"kblue", "blue", "blue", Fixed, "\"#0000ff\"", ""}, 0x0000FF},
    {{"kolive", "olive", "olive", Fixed, "\"#828200\"", ""}, 0x808000},
    {{"kyellow", "yellow", "yellow", Fixed, "\"#ffff00\"", ""}, 0xFFFF00},
    {{"kgrey", "grey", "grey", Fixed, "\"#828282\"", ""}, 0x000000},
    {{"klightgrey", "silver", "silver", Fixed, "\"#c0c0c0\"", ""}, 0x808080},
    {{"kteal", "teal", "teal", Fixed, "\"#008282\"", ""}, 0x008080},
    {{"kaqua", "aqua", "aqua", Fixed, "\"#00ffff\"", ""}, 0x00FFFF},
    {{"kpurple", "fuchsia", "fuchsia", Fixed, "\"#8200ff\"", ""}, 0xFF00FF},
    {{"kmaroon", "purple", "purple", Fixed, "\"#820082\"", ""}, 0x800080},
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
