#include "catalogue/core/type_bar_table.h"

namespace kivet {
namespace {

using enum InsertShape;

// The hints show "~" where the selection goes; the paragraph hints quote a value that the
// inserted tag leaves unquoted.
constexpr InsertRow kTypeBarRows[] = {
    {"ktypeh1", "<h1>", "<h1>~</h1>", "ktypeh1Click", Wrap, "<h1>", "</h1>"},
    {"ktypeh2", "<h2>", "<h2>~</h2>", "ktypeh2Click", Wrap, "<h2>", "</h2>"},
    {"ktypeh3", "<h3>", "<h3>~</h3>", "ktypeh3Click", Wrap, "<h3>", "</h3>"},
    {"ktypeh4", "<h4>", "<h4>~</h4>", "ktypeh4Click", Wrap, "<h4>", "</h4>"},
    {"ktypefminus1", "-1", "<font size=-1>~</font>", "ktypefminus1Click", Wrap, "<font size=-1>",
     "</font>"},
    {"ktypef1", "+1", "<font size=+1>~</font>", "ktypef1Click", Wrap, "<font size=+1>", "</font>"},
    {"ktypef2", "+2", "<font size=+2>~</font>", "ktypef2Click", Wrap, "<font size=+2>", "</font>"},
    {"ktypef3", "+3", "<font size=+3>~</font>", "ktypef3Click", Wrap, "<font size=+3>", "</font>"},
    {"ktypef4", "+4", "<font size=+4>~</font>", "ktypef4Click", Wrap, "<font size=+4>", "</font>"},
    {"ktypeblockquote", "<blockquote>", "<blockquote>~</blockquote>", "ktypeblockquoteClick", Wrap,
     "<blockquote>", "</blockquote>"},
    {"ktypepre", "<pre>", "<pre>~</pre>", "ktypepreClick", Wrap, "<pre>", "</pre>"},
    {"ktypecite", "<cite>", "<cite>~</cite>", "ktypeciteClick", Wrap, "<cite>", "</cite>"},
    {"ktypekbd", "<kbd>", "<kbd>~</kbd>", "ktypekbdClick", Wrap, "<kbd>", "</kbd>"},
    {"ktypevar", "<var>", "<var>~</var>", "ktypevarClick", Wrap, "<var>", "</var>"},
    {"ktypecode", "<code>", "<code>~</code>", "ktypecodeClick", Wrap, "<code>", "</code>"},
    {"ktypett", "<tt>", "<tt>~</tt>", "ktypettClick", Wrap, "<tt>", "</tt>"},
    {"ktypespace", "space", "Insert non-breaking space tag", "ktypespaceClick", Fixed, "&nbsp;",
     ""},
    {"ktypeol", "<ol><li></ol>", "<ol><li></ol>", "ktypeolClick", Wrap, "<ol>\r\n<li>",
     "\r\n</ol>\r\n"},
    {"ktypeli", "<li>", "<li>", "ktypeliClick", Lead, "<li>", ""},
    {"ktypeul", "<ul><li></ul>", "<ul><li></ul>", "ktypeulClick", Wrap, "<ul>\r\n<li>",
     "\r\n</ul>\r\n"},
    {"ktypepleft", "<p left>", "<p align=\"left\">", "ktypepleftClick", Lead, "<p align=left>", ""},
    {"ktypepcenter", "<p center>", "<p align=\"center\">", "ktypepcenterClick", Lead,
     "<p align=center>", ""},
    {"ktypepright", "<p right>", "<p align=\"right\">", "ktypeprightClick", Lead, "<p align=right>",
     ""},
    {"ktypemailto", "<mailto:>", "<a href=\"mailto:~\">~</a>", "ktypemailtoClick", Mailto, "", ""},
    {"ktypeStrong", "<strong>", "<strong>~</strong>", "ktypeStrongClick", Wrap, "<strong>",
     "</strong>"},
    {"ktypeItalic", "<i>", "<i>~</i>", "ktypeItalicClick", Wrap, "<i>", "</i>"},
    {"ktypeAName", "<a name=>", "<a name=\"~\"></a>", "ktypeANameClick", Wrap, "<a name=\"",
     "\"></a>"},
    {"ktypehrefanchor", "<a href=#>", "<a href=\"#\">~</a>", "ktypehrefanchorClick", Wrap,
     "<a href=\"#\">", "</a>"},
    {"ktypespacerh", "<spacer  horizontal>", "<spacer type=horizontal size=>", "ktypespacerhClick",
     Fixed, "<spacer type=horizontal size=>", ""},
    {"ktypespacerv", "<spacer vertical>", "<spacer type=vertical size=>", "ktypespacervClick",
     Fixed, "<spacer type=vertical size=>", ""},
    {"ktypemulticol", "<multicol >", "<multicol cols=2 gutter=10 width=100%>~</multicol>",
     "ktypemulticolClick", Wrap, "\r\n<multicol cols=2 gutter=10 width=100%>", "</multicol>\r\n"},
};

} // namespace

std::span<const InsertRow> typeBarRows()
{
    return kTypeBarRows;
}

} // namespace kivet
