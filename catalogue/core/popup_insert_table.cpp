#include "catalogue/core/popup_insert_table.h"

namespace kivet {
namespace {

using enum InsertShape;

// Menu items have no hint. The paragraph-break caption is the pilcrow, byte B6.
constexpr InsertRow kPopupInsertRows[] = {
    {"insertp", "<p>", "", "insertpClick", Fixed, "<p>", ""},
    {"insertbr", "<br>", "", "insertbrClick", Fixed, "<br>", ""},
    {"insertcenter", "<center>~</>", "", "insertcenterClick", Wrap, "<center>", "</center>"},
    {"insertstrong", "<strong>~</>", "", "insertstrongClick", Wrap, "<strong>", "</strong>"},
    {"insertitalics", "<i>~</i>", "", "insertitalicsClick", Wrap, "<i>", "</i>"},
    {"insertquot", "&&quot; ~&&quot;", "", "insertquotClick", Quote, "&quot;", "&quot;"},
    {"inserthref", "<a href=\"\">~</a>", "", "inserthrefClick", Wrap, "<a href=\"\">", "</a>"},
    {"insertimg", "<img src=\"~\">", "", "insertimgClick", Wrap, "<img align=bottom src=\"",
     "\" vspace=0 hspace=0 border=0>"},
    {"insertfontsize", "<font size=+1>~</>", "", "insertfontsizeClick", Wrap, "<font size=+1>",
     "</font>"},
    {"inserttabletop", "<table ...><tr>", "", "inserttabletopClick", Fixed,
     "<table border=0 cellpadding=0 cellspacing=0 width= height= >\r\n<tr>\r\n", ""},
    {"inserttablerow", "<td>~</td>", "", "inserttablerowClick", Wrap,
     "<td colspan=1 rowspan=1 valign=top align=left>\r\n", "\r\n</td>\r\n"},
    {"inserttdtrtr", "</tr><tr>", "", "inserttdtrtrClick", Fixed, "</tr>\r\n<tr>\r\n", ""},
    {"insertendtable", "</tr></table>", "", "insertendtableClick", Fixed, "</tr>\r\n</table>\r\n",
     ""},
    {"insertamp", "&&amp;", "", "insertampClick", Fixed, "&amp;", ""},
    {"inserthr", "<hr>", "", "inserthrClick", Fixed, "<hr>", ""},
    {"insertline", "\xB6", "", "insertlineClick", Fixed, "\r\n", ""},
    {"insertcomment", "<!-- ~ -->", "", "insertcommentClick", Wrap, "<!-- ", " -->"},
};

} // namespace

std::span<const InsertRow> popupInsertRows()
{
    return kPopupInsertRows;
}

} // namespace kivet
