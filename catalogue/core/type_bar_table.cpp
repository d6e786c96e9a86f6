/*
 * Holds the constant table behind the type bar's tag buttons and hands it out as a read-only span.
 * Each row gives a control name, a caption, a hint, a shape and the texts that go before and after
 * the selection. TypeBar makes a button from each row, and a click passes that same row to
 * runInsert, which builds the replacement from the shape, the two texts and the selected text.
 * Texts marked with KIVET_TEXT name the context "TypeBar", the one the bar translates them in, so
 * the two must stay the same.
 */
#include "catalogue/core/type_bar_table.h"

#include "shared/core/translate.h"

namespace kivet {
namespace {

using enum InsertShape;

// The hints show "~" where the selection goes; the paragraph hints quote a value that the
// inserted tag leaves unquoted.
constexpr InsertRow kTypeBarRows[] = {
    {"ktypeh1", "<h1>", "<h1>~</h1>", Wrap, "<h1>", "</h1>"},
    {"ktypeh2", "<h2>", "<h2>~</h2>", Wrap, "<h2>", "</h2>"},
    {"ktypeh3", "<h3>", "<h3>~</h3>", Wrap, "<h3>", "</h3>"},
    {"ktypeh4", "<h4>", "<h4>~</h4>", Wrap, "<h4>", "</h4>"},
    {"ktypefminus1", "-1", "<font size=-1>~</font>", Wrap, "<font size=-1>", "</font>"},
    {"ktypef1", "+1", "<font size=+1>~</font>", Wrap, "<font size=+1>", "</font>"},
    {"ktypef2", "+2", "<font size=+2>~</font>", Wrap, "<font size=+2>", "</font>"},
    {"ktypef3", "+3", "<font size=+3>~</font>", Wrap, "<font size=+3>", "</font>"},
    {"ktypef4", "+4", "<font size=+4>~</font>", Wrap, "<font size=+4>", "</font>"},
    {"ktypeblockquote", "<blockquote>", "<blockquote>~</blockquote>", Wrap, "<blockquote>",
     "</blockquote>"},
    {"ktypepre", "<pre>", "<pre>~</pre>", Wrap, "<pre>", "</pre>"},
    {"ktypecite", "<cite>", "<cite>~</cite>", Wrap, "<cite>", "</cite>"},
    {"ktypekbd", "<kbd>", "<kbd>~</kbd>", Wrap, "<kbd>", "</kbd>"},
    {"ktypevar", "<var>", "<var>~</var>", Wrap, "<var>", "</var>"},
    {"ktypecode", "<code>", "<code>~</code>", Wrap, "<code>", "</code>"},
    {"ktypett", "<tt>", "<tt>~</tt>", Wrap, "<tt>", "</tt>"},
    {"ktypespace", KIVET_TEXT("TypeBar", "space"),
     KIVET_TEXT("TypeBar", "Insert non-breaking space tag"), Fixed, "&nbsp;", ""},
    {"ktypeol", "<ol><li></ol>", "<ol><li></ol>", Wrap, "<ol>\r\n<li>", "\r\n</ol>\r\n"},
    {"ktypeli", "<li>", "<li>", Lead, "<li>", ""},
    {"ktypeul", "<ul><li></ul>", "<ul><li></ul>", Wrap, "<ul>\r\n<li>", "\r\n</ul>\r\n"},
    {"ktypepleft", "<p left>", "<p align=\"left\">", Lead, "<p align=left>", ""},
    {"ktypepcenter", "<p center>", "<p align=\"center\">", Lead, "<p align=center>", ""},
    {"ktypepright", "<p right>", "<p align=\"right\">", Lead, "<p align=right>", ""},
    {"ktypemailto", "<mailto:>", "<a href=\"mailto:~\">~</a>", Mailto, "", ""},
    {"ktypeStrong", "<strong>", "<strong>~</strong>", Wrap, "<strong>", "</strong>"},
    {"ktypeItalic", "<i>", "<i>~</i>", Wrap, "<i>", "</i>"},
    {"ktypeAName", "<a name=>", "<a name=\"~\"></a>", Wrap, "<a name=\"", "\"></a>"},
    {"ktypehrefanchor", "<a href=#>", "<a href=\"#\">~</a>", Wrap, "<a href=\"#\">", "</a>"},
    {"ktypespacerh", "<spacer  horizontal>", "<spacer type=horizontal size=>", Fixed,
     "<spacer type=horizontal size=>", ""},
    {"ktypespacerv", "<spacer vertical>", "<spacer type=vertical size=>", Fixed,
     "<spacer type=vertical size=>", ""},
    {"ktypemulticol", "<multicol >", "<multicol cols=2 gutter=10 width=100%>~</multicol>", Wrap,
     "\r\n<multicol cols=2 gutter=10 width=100%>", "</multicol>\r\n"},
};

} // namespace

// The array converts to a span that carries its length, so a new row reaches the bar without a
// count to update. The rows have static storage, and the click handlers rely on that: they keep a
// reference to their row for as long as the button lives.
std::span<const InsertRow> typeBarRows()
{
    // Row order is the array's order. The mailto row has empty before and after texts, so its
    // markup comes from its shape and not from the row.
    return kTypeBarRows;
}

} // namespace kivet
