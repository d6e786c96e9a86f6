#pragma once

// A forward walk over the tags of an HTML text, the way an author reads it: comments,
// declarations and the contents of scripts and styles hold no tags, and a quoted attribute
// value may hold ">". Any bytes are taken; names are ASCII.

#include <cstddef>
#include <functional>
#include <string_view>

namespace kivet {

struct Tag
{
    bool end = false;         // "</name ...>"
    bool selfClosing = false; // "<name ... />"
    std::string_view name;    // as written
    std::size_t start = 0;    // the "<"
    std::size_t nameStart = 0;
    std::size_t close = 0; // just after the ">"
};

// Where the walk stopped: in plain text, or inside something that the text ends in.
enum class MarkupPlace {
    Text,
    Comment,
    RawText,        // the contents of a script or style
    StartTag,       // between the name of a start tag and its ">"
    AttributeValue, // inside a quoted attribute value of a start tag
    OtherTag,       // inside an end tag, a declaration or a processing instruction
};

struct WalkEnd
{
    MarkupPlace place = MarkupPlace::Text;
    std::string_view tagName; // of the start tag the text ends in
    bool stopped = false;     // onTag asked to stop
};

// Calls onTag for each whole tag from `from` on, until it returns false or the text ends.
WalkEnd walkTags(std::string_view text, std::size_t from,
                 const std::function<bool(const Tag &)> &onTag);

bool sameName(std::string_view a, std::string_view b);
bool isNameCharacter(char c);
bool isVoidElement(std::string_view name);
// Elements whose contents are not markup.
bool isRawTextElement(std::string_view name);

} // namespace kivet
