/*
 * Supplies two things for editing a page: the blocks of HTML comments that remind the user of a
 * tag's options, and the place just after the end of the title. The blocks are constant texts,
 * reached through a table of Fixed rows, so using one replaces the selection. The title search is
 * separate from the table: it reads the text it is given, changes nothing and reports an offset or
 * nothing at all. Neither part keeps any state.
 */
#include "catalogue/core/option_comments.h"

#include "document/core/charset.h"

#include <algorithm>

namespace kivet {
namespace {

using enum InsertShape;

// Each option is a complete comment on its own line, so a browser shows nothing of the block, and
// a line can be deleted without breaking its neighbours. The first break ends the line the cursor
// is in and the last one adds an empty line: inserted between ab and cd, the block leaves ab above
// it, then an empty line below it, then cd.
constexpr std::string_view kFormOptions = "\r\n"
                                          "<!-- form tag options begins -->\r\n"
                                          "<!-- input type=\"text\" -->\r\n"
                                          "<!-- input type=\"checkbox\" -->\r\n"
                                          "<!-- input type=\"radio\" -->\r\n"
                                          "<!-- input type=\"password\" -->\r\n"
                                          "<!-- input type=\"image\" -->\r\n"
                                          "<!-- input type=\"submit\" -->\r\n"
                                          "<!-- input type=\"reset\" -->\r\n"
                                          "<!-- input type=\"hidden\" -->\r\n"
                                          "<!-- input maxlength=\"\" -->\r\n"
                                          "<!-- textarea wrap=\"off\" -->\r\n"
                                          "<!-- textarea wrap=\"physical\" -->\r\n"
                                          "<!-- textarea wrap=\"virtual\" -->\r\n"
                                          "<!-- form tag options ends -->\r\n"
                                          "\r\n";

// The note in brackets on the noresize line is part of the comment text and reaches the document
// with it. HTML comments do not nest, so any wording added here must not contain the closing sign
// of a comment.
constexpr std::string_view kFrameOptions =
    "\r\n"
    "<!-- frame tag options begins -->\r\n"
    "<!-- frameborder=yes -->\r\n"
    "<!-- frameborder=no -->\r\n"
    "<!-- marginwidth= -->\r\n"
    "<!-- marginheight= -->\r\n"
    "<!-- scrolling=yes -->\r\n"
    "<!-- scrolling=no -->\r\n"
    "<!-- scrolling=auto -->\r\n"
    "<!-- noresize (delete from tag to make frame resizeable) -->\r\n"
    "<!-- frame tag options ends -->\r\n"
    "\r\n";

// An option with a few fixed values gets one line per value, as align does here; one that takes a
// free value, such as size or width, ends at the equals sign for the user to fill in.
constexpr std::string_view kRuleOptions = "\r\n"
                                          "<!-- horizontal rule options begins -->\r\n"
                                          "<!-- size= -->\r\n"
                                          "<!-- width= -->\r\n"
                                          "<!-- align=left -->\r\n"
                                          "<!-- align=center -->\r\n"
                                          "<!-- align=right -->\r\n"
                                          "<!-- noshade -->\r\n"
                                          "<!-- horizontal rule options ends -->\r\n"
                                          "\r\n";

// The empty lines inside the block part the overall options from the cell options. The three align
// lines appear in both groups, once for the table and once for a cell, so they are no accidental
// repeat.
constexpr std::string_view kTableOptions = "\r\n"
                                           "<!-- table options -->\r\n"
                                           "\r\n"
                                           "<!-- table overall options begins -->\r\n"
                                           "<!-- align=left -->\r\n"
                                           "<!-- align=center -->\r\n"
                                           "<!-- align=right -->\r\n"
                                           "<!-- border= -->\r\n"
                                           "<!-- height= -->\r\n"
                                           "<!-- width= -->\r\n"
                                           "\r\n"
                                           "<!-- table cell options -->\r\n"
                                           "<!-- rowspan= -->\r\n"
                                           "<!-- colspan= -->\r\n"
                                           "<!-- cellpadding= -->\r\n"
                                           "<!-- cellspacing= -->\r\n"
                                           "<!-- valign=top -->\r\n"
                                           "<!-- valign=middle -->\r\n"
                                           "<!-- valign=bottom -->\r\n"
                                           "<!-- align=left -->\r\n"
                                           "<!-- align=center -->\r\n"
                                           "<!-- align=right -->\r\n"
                                           "<!-- bgcolor= -->\r\n"
                                           "\r\n"
                                           "<!-- end table options -->\r\n"
                                           "\r\n";

// Four groups: each kind of list, followed by its items. The ol and li groups share the same five
// types and differ in the last line, start for the list and value for a single item. Case carries
// meaning here, since a and A, or i and I, number the list in different ways, so these lines must
// keep their letters as written.
constexpr std::string_view kListOptions = "\r\n"
                                          "<!-- list options begins -->\r\n"
                                          "<!-- ul options -->\r\n"
                                          "<!-- type=disc -->\r\n"
                                          "<!-- type=circle -->\r\n"
                                          "<!-- type=square -->\r\n"
                                          "\r\n"
                                          "<!-- ul li options -->\r\n"
                                          "<!-- type=disc -->\r\n"
                                          "<!-- type=circle -->\r\n"
                                          "<!-- type=square -->\r\n"
                                          "\r\n"
                                          "<!-- ol options -->\r\n"
                                          "<!-- type=a -->\r\n"
                                          "<!-- type=A -->\r\n"
                                          "<!-- type=i -->\r\n"
                                          "<!-- type=I -->\r\n"
                                          "<!-- type=1 -->\r\n"
                                          "<!-- start= -->\r\n"
                                          "\r\n"
                                          "<!-- ol li options -->\r\n"
                                          "<!-- type=a -->\r\n"
                                          "<!-- type=A -->\r\n"
                                          "<!-- type=i -->\r\n"
                                          "<!-- type=I -->\r\n"
                                          "<!-- type=1 -->\r\n"
                                          "<!-- value= -->\r\n"
                                          "\r\n"
                                          "<!-- list options ends -->\r\n"
                                          "\r\n";

// The only block without a closing empty line.
constexpr std::string_view kImageOptions = "\r\n"
                                           "<!-- img options begins -->\r\n"
                                           "<!-- lowsrc=\"*.jpg|gif\" -->\r\n"
                                           "<!-- ismap -->\r\n"
                                           "<!-- usemap=\"#*\" -->\r\n"
                                           "<!-- img options ends -->\r\n";

// Only the captions go through KIVET_TEXT; the blocks themselves are plain literals, so the
// inserted comments are the same whatever language the menu shows. The hint is empty in each row,
// and so is the after-text, which a Fixed row does not use.
constexpr InsertRow kOptionRows[] = {
    {"kOptionsForms", KIVET_TEXT("OptionsMenu", "<! form options >"), "", Fixed, kFormOptions, ""},
    {"kOptinonsFrames", KIVET_TEXT("OptionsMenu", "<! frame options >"), "", Fixed, kFrameOptions,
     ""},
    {"kOptionshr", KIVET_TEXT("OptionsMenu", "<! hr options>"), "", Fixed, kRuleOptions, ""},
    {"kOptionsTables", KIVET_TEXT("OptionsMenu", "<! table options>"), "", Fixed, kTableOptions,
     ""},
    {"kOptionslist", KIVET_TEXT("OptionsMenu", "<! ol ul options>"), "", Fixed, kListOptions, ""},
    {"kOptionsImg", KIVET_TEXT("OptionsMenu", "<! img options>"), "", Fixed, kImageOptions, ""},
};

// Must stay in upper case: the search raises only the document's side before comparing, so a small
// letter here would never match.
constexpr std::string_view kTitleEnd = "</TITLE>";

} // namespace

std::span<const InsertRow> optionCommentRows()
{
    // A view of static data: nothing is copied, and the caller may keep the span as long as it
    // likes.
    return kOptionRows;
}

// Tries each "<" in turn and returns the offset just past the first end tag that matches in any
// mix of cases. In "<html></title>" the "<" at 0 fails, the one at 6 matches, and the result is 6
// + 8 = 14. That equals the length of the text, so the caller must accept an offset at the very
// end.
std::optional<std::size_t> metaInsertOffset(std::string_view text)
{
    // "<" has no other case, so a plain byte search finds the candidates.
    for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        // Near the end of the text substr gives fewer than eight bytes instead of failing, and the
        // start is always in range because find has just returned it.
        const auto candidate = text.substr(at, kTitleEnd.size());
        // Passing both ends of both ranges makes a shorter candidate compare unequal, so a tag cut
        // off by the end of the text is no match and nothing is read past it.
        if (std::equal(candidate.begin(), candidate.end(), kTitleEnd.begin(), kTitleEnd.end(),
                       [](char a, char b) {
                           // The casts keep bytes above 127 from turning negative where char is
                           // signed, so both sides are compared as values from 0 to 255.
                           return toUpper1252(static_cast<unsigned char>(a)) ==
                                  static_cast<unsigned char>(b);
                       }))
            return at + kTitleEnd.size();
    }
    // Also the answer for an empty text. It is distinct from offset 0, which a match can never
    // give, as the smallest possible result is 8.
    return std::nullopt;
}

} // namespace kivet
