/*
 * Spells out the expected page twice, with the designer's comments and without them. Tests compare
 * a finished document with these texts byte for byte, so an empty string in a list is a real empty
 * line, and the three leading blanks of the inner tags count. kFrame stands once for row 1 and
 * twice for row 2, since the frames all show the same test document.
 */
#pragma once

// The frames designer's example page: the new-document template after the frameset of a
// grid with row 1 at 20% (one frame) and row 2 at 80% (frames of 25% and 75%), test.htm.

#include "tests/generators/test_lines.h"

#include <string>
#include <string_view>

namespace frameset_example {

inline constexpr std::string_view kFrame = "   <frame scrolling=yes name=\"_blank\" "
                                           "marginwidth=0 marginheight=0 noresize "
                                           "src=\"test.htm\">";
inline constexpr std::string_view kNested =
    "   <frameset frameborder=yes border=0 bordercolor=\"#000000\" cols=\"25%,75%\">";

inline std::string withComments()
{
    return joinLines({
        "<html>",
        "<head>",
        "<title></title>",
        "</head>",
        "",
        "<!-- frame starts -->",
        "<frameset rows=\"20%,80%\">",
        "<!-- row 1 : 1 column -->",
        kFrame,
        "<!-- row 2 : 2 columns -->",
        kNested,
        kFrame,
        kFrame,
        "   </frameset>",
        "",
        "</frameset>",
        "<!-- frame tags end, begin noframes body -->",
        "<noframes>",
        "",
        "<body>",
        "",
        "</body>",
        "",
        "<!-- noframes body ends -->",
        "</noframes>",
        "",
        "</html>",
    });
}

// The comment after the outer frameset leaves an empty line in its place, while the other comments
// disappear together with their line breaks.
inline std::string withoutComments()
{
    return joinLines({
        "<html>",
        "<head>",
        "<title></title>",
        "</head>",
        "",
        "<frameset rows=\"20%,80%\">",
        kFrame,
        kNested,
        kFrame,
        kFrame,
        "   </frameset>",
        "",
        "</frameset>",
        "",
        "<noframes>",
        "",
        "<body>",
        "",
        "</body>",
        "",
        "</noframes>",
        "",
        "</html>",
    });
}

} // namespace frameset_example
