/*
 * Supplies the pop-up menu's inserts as constant rows that insertedText turns into text. A Wrap
 * row keeps the selection: with a.gif selected, insertimg gives <img align=bottom src="a.gif"
 * vspace=0 hspace=0 border=0>. A Fixed row replaces it, so insertline puts one line break in place
 * of the selected text. The insertquot row's two texts only document the result, because the Quote
 * shape writes its own.
 */
#include "catalogue/core/popup_insert_table.h"

namespace kivet {
namespace {

using enum InsertShape;

// Menu items have no hint. The paragraph-break caption is the pilcrow, byte B6.
constexpr InsertRow kPopupInsertRows[] = {
    {"insertp", "<p>", "", Fixed, "<p>", ""},
    {"insertbr", "<br>", "", Fixed, "<br>", ""},
    {"insertcenter", "<center>~</>", "", Wrap, "<center>", "</center>"},
    {"insertstrong", "<strong>~</>", "", Wrap, "<strong>", "</strong>"},
    {"insertitalics", "<i>~</i>", "", Wrap, "<i>", "</i>"},
    {"insertquot", "&&quot; ~&&quot;", "", Quote, "&quot;", "&quot;"},
    {"inserthref", "<a href=\"\">~</a>", "", Wrap, "<a href=\"\">", "</a>"},
    {"insertimg", "<img src=\"~\">", "", Wrap, "<img align=bottom src=\"",
     "\" vspace=0 hspace=0 border=0>"},
    {"insertfontsize", "<font size=+1>~</>", "", Wrap, "<font size=+1>", "</font>"},
    {"inserttabletop", "<table ...><tr>", "", Fixed,
     "<table border=0 cellpadding=0 cellspacing=0 width= height= >\r\n<tr>\r\n", ""},
    {"inserttablerow", "<td>~</td>", "", Wrap, "<td colspan=1 rowspan=1 valign=top align=left>\r\n",
     "\r\n</td>\r\n"},
    {"inserttdtrtr", "</tr><tr>", "", Fixed, "</tr>\r\n<tr>\r\n", ""},
    {"insertendtable", "</tr></table>", "", Fixed, "</tr>\r\n</table>\r\n", ""},
    {"insertamp", "&&amp;", "", Fixed, "&amp;", ""},
    {"inserthr", "<hr>", "", Fixed, "<hr>", ""},
    {"insertline", "\xB6", "", Fixed, "\r\n", ""},
    {"insertcomment", "<!-- ~ -->", "", Wrap, "<!-- ", " -->"},
};

} // namespace

// Rows come in table order, so moving a row moves its menu item. The table is never destroyed
// while the program runs, and references to rows stay valid.
std::span<const InsertRow> popupInsertRows()
{
    return kPopupInsertRows;
}

} // namespace kivet
