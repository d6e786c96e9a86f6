#include "catalogue/core/colour_table.h"

namespace kivet {
namespace {

using enum InsertShape;

// In the order of the bar's first row.
constexpr InsertRow kAttributeRows[] = {
    {"kColor", "color=", "color=", "kColorClick", Fixed, " color=", ""},
    {"kbColor", "bgcolor=", "bgcolor=", "kbColorClick", Fixed, " bgcolor=", ""},
    {"kfcolor", "font color=", "<font color=>~</font>", "kfcolorClick", Wrap, "<font color=>",
     "</font>"},
    {"kText", "text=", "text=", "kTextClick", Fixed, " text=", ""},
    {"kLink", "link=", "link=", "kLinkClick", Fixed, " link=", ""},
    {"kaLink", "alink=", "alink=", "kaLinkClick", Fixed, " alink=", ""},
    {"kvLink", "vlink=", "vlink=", "kvLinkClick", Fixed, " vlink=", ""},
    {"kbackg", "background=", "background=\"~\"", "kbackgClick", Wrap, " background=\"", "\" "},
};

// In the order of the bar's second and third rows. The half-intensity component is 82, not 80, and
// "fuchsia" is #8200ff: the program's own palette. The caption colours are a separate set ("grey"
// is drawn in black).
constexpr ColourValueRow kValueRows[] = {
    {{"kBlack", "black", "black", "kBlackClick", Fixed, "\"#000000\"", ""}, std::nullopt},
    {{"kWhite", "white", "white", "kWhiteClick", Fixed, "\"#ffffff\"", ""}, std::nullopt},
    {{"kdarkred", "maroon", "maroon", "kdarkredClick", Fixed, "\"#820000\"", ""}, 0x800000},
    {{"kred", "red", "red", "kredClick", Fixed, "\"#ff0000\"", ""}, 0xFF0000},
    {{"kdarkgreen", "green", "green", "kdarkgreenClick", Fixed, "\"#008200\"", ""}, 0x008000},
    {{"kgreen", "lime", "lime", "kgreenClick", Fixed, "\"#00ff00\"", ""}, 0x00FF00},
    {{"knavy", "navy", "navy", "knavyClick", Fixed, "\"#000082\"", ""}, 0x000080},
    {{"kblue", "blue", "blue", "kblueClick", Fixed, "\"#0000ff\"", ""}, 0x0000FF},
    {{"kolive", "olive", "olive", "koliveClick", Fixed, "\"#828200\"", ""}, 0x808000},
    {{"kyellow", "yellow", "yellow", "kyellowClick", Fixed, "\"#ffff00\"", ""}, 0xFFFF00},
    {{"kgrey", "grey", "grey", "kgreyClick", Fixed, "\"#828282\"", ""}, 0x000000},
    {{"klightgrey", "silver", "silver", "klightgreyClick", Fixed, "\"#c0c0c0\"", ""}, 0x808080},
    {{"kteal", "teal", "teal", "ktealClick", Fixed, "\"#008282\"", ""}, 0x008080},
    {{"kaqua", "aqua", "aqua", "kaquaClick", Fixed, "\"#00ffff\"", ""}, 0x00FFFF},
    {{"kpurple", "fuchsia", "fuchsia", "kpurpleClick", Fixed, "\"#8200ff\"", ""}, 0xFF00FF},
    {{"kmaroon", "purple", "purple", "kmaroonClick", Fixed, "\"#820082\"", ""}, 0x800080},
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
