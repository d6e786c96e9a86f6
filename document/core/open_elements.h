#pragma once

// Which elements are still open at the end of a text, and the end tags that typing completes
// from that.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct OpenElements
{
    // True where the text ends in plain text, outside comments, scripts, styles and tags.
    bool inText = true;
    // The elements open at the end, outermost first, named as their start tags write them.
    std::vector<std::string> names;
    // Where the text ends inside a start tag (not in a quoted value): its name.
    std::optional<std::string> startTag;
    bool inAttributeValue = false; // a quoted one
};

// The end tags and the start tags that close an element without an end tag (a second <li>,
// a <div> after an open <p>) are followed; void and self-closing elements never open.
OpenElements openElementsAt(std::string_view text);

// The innermost element still open at the end of text, if the end is in plain text.
std::optional<std::string> innermostOpenElement(std::string_view text);

// What goes in, in place of a typed text, where typing it ends an end tag or a start tag.
struct TypedCompletion
{
    std::string text;
    std::size_t caretBack = 0; // characters from the end of text back to the caret
};

// "/" after "<" completes the innermost open element's end tag; with closeStartTags, the ">"
// of a start tag brings its end tag after the caret. before is the text before the caret,
// which may start anywhere in the page: the callers pass a bounded part of it.
std::optional<TypedCompletion> completeTyped(std::string_view before, std::string_view typed,
                                             bool closeStartTags);

} // namespace kivet
