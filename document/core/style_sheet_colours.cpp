/*
 * Splits the style sheets of a page into parts to colour, in two stages. styleSheetParts walks the
 * tags to find where a sheet begins and ends, and styleSheetPartsOf reads one sheet character by
 * character, closing a run of text at each separator outside a string and taking its role from the
 * brace depth and whether a colon has been passed.
 */
#include "document/core/style_sheet_colours.h"

#include "document/core/markup_walk.h"

#include <algorithm>
#include <cctype>

namespace kivet {

bool mayHoldStyleSheet(std::string_view text)
{
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        if (sameName(text.substr(at + 1, 5), "style"))
            return true;
    }
    return false;
}

std::vector<StyleSheetPart> styleSheetPartsOf(std::string_view css)
{
    std::vector<StyleSheetPart> parts;
    int depth = 0;       // of braces
    bool value = false;  // after a property's ":", up to its ";" or "}"
    std::size_t run = 0; // the start of the selector, property or value being read
    // Blanks are trimmed at both ends, and a run of nothing else adds no part.
    const auto close = [&](std::size_t end, StyleSheetRole role) {
        while (run < end && std::isspace(static_cast<unsigned char>(css[run])))
            ++run;
        std::size_t last = end;
        while (last > run && std::isspace(static_cast<unsigned char>(css[last - 1])))
            --last;
        if (last > run)
            parts.push_back({run, last - run, role});
    };
    const auto current = [&] {
        return depth == 0 ? StyleSheetRole::Selector
                          : (value ? StyleSheetRole::Value : StyleSheetRole::Property);
    };
    for (std::size_t at = 0; at < css.size(); ++at) {
        const char c = css[at];
        if (c == '/' && at + 1 < css.size() && css[at + 1] == '*') {
            close(at, current());
            const std::size_t end = css.find("*/", at + 2);
            const std::size_t stop = end == std::string_view::npos ? css.size() : end + 2;
            parts.push_back({at, stop - at, StyleSheetRole::Comment});
            // The loop's own step adds back the one taken off here.
            at = stop - 1;
            run = stop;
        } else if (c == '"' || c == '\'') {
            // Separators inside a string belong to the run, so the ";" in content: "a;b" does not
            // end the value.
            const std::size_t end = css.find(c, at + 1);
            at = end == std::string_view::npos ? css.size() - 1 : end;
        } else if (c == '{' || c == '}' || c == ';' || (c == ':' && depth > 0 && !value)) {
            // What a brace opens is a selector, inside an @media block too.
            close(at, c == '{' ? StyleSheetRole::Selector : current());
            if (c == '{')
                ++depth;
            else if (c == '}')
                depth = std::max(0, depth - 1);
            // A colon counts only inside braces and before a value: "a:hover { color: red }" gives
            // the selector "a:hover", the property "color" and the value "red".
            value = c == ':';
            run = at + 1;
        }
    }
    close(css.size(), current());
    return parts;
}

std::vector<StyleSheetPart> styleSheetParts(std::string_view text, std::size_t from, std::size_t to)
{
    std::vector<StyleSheetPart> parts;
    if (!mayHoldStyleSheet(text))
        return parts;
    std::size_t sheetStart = std::string_view::npos;
    const auto addSheet = [&](std::size_t end) {
        if (end <= from)
            return;
        // The sheet is read from its beginning even when `from` lies inside it, as a role depends
        // on the braces before it.
        for (StyleSheetPart part : styleSheetPartsOf(text.substr(sheetStart, end - sheetStart))) {
            part.start += sheetStart;
            if (part.start < to && part.start + part.length > from)
                parts.push_back(part);
        }
    };
    const WalkEnd end = walkTags(text, 0, [&](const Tag &tag) {
        if (!sameName(tag.name, "style"))
            return tag.start < to;
        if (!tag.end && !tag.selfClosing)
            sheetStart = tag.close;
        else if (tag.end && sheetStart != std::string_view::npos) {
            // This tag may lie at or after `to`, so its sheet is added before the result is worked
            // out.
            addSheet(tag.start);
            sheetStart = std::string_view::npos;
        }
        return tag.start < to;
    });
    // The text may stop inside a style element, so the open sheet is read up to the end of the
    // text.
    if (end.place == MarkupPlace::RawText && sheetStart != std::string_view::npos)
        addSheet(text.size());
    return parts;
}

} // namespace kivet
