/*
 * Turns a byte position into a tag name and looks for the name of its partner. The name is found
 * by scanning name characters both ways, and the bytes just before it tell a start tag from an end
 * tag. From a start tag the tags are walked forward with a depth count; from an end tag they are
 * walked from the beginning of the text with a stack of open names.
 */
#include "document/core/tag_match.h"

#include "document/core/markup_walk.h"

#include <vector>

namespace kivet {
namespace {

// The walk begins at the start tag itself, which raises depth to 1. In "<b><b></b></b>" the depth
// runs 1, 2, 1, 0, so the last end tag is the partner.
std::optional<NameRange> endTagOf(std::string_view text, std::size_t tagStart,
                                  std::string_view name)
{
    std::optional<NameRange> partner;
    int depth = 0;
    walkTags(text, tagStart, [&](const Tag &tag) {
        if (!sameName(tag.name, name) || (!tag.end && tag.selfClosing))
            return true;
        depth += tag.end ? -1 : 1;
        if (depth > 0)
            return true;
        if (tag.end)
            partner = NameRange{tag.nameStart, tag.name.size()};
        return false;
    });
    return partner;
}

std::optional<NameRange> startTagOf(std::string_view text, std::size_t tagStart,
                                    std::string_view name)
{
    std::optional<NameRange> partner;
    std::vector<std::size_t> open;
    walkTags(text, 0, [&](const Tag &tag) {
        if (!sameName(tag.name, name) || (!tag.end && tag.selfClosing))
            return tag.start < tagStart;
        if (!tag.end) {
            open.push_back(tag.nameStart);
            return true;
        }
        // This test comes before the pop below, so the top of the stack is still the innermost
        // unclosed start tag.
        if (tag.start == tagStart) {
            if (!open.empty())
                partner = NameRange{open.back(), name.size()};
            return false;
        }
        // An end tag that closes nothing is ignored, so it cannot upset the pairs after it.
        if (!open.empty())
            open.pop_back();
        return tag.start < tagStart;
    });
    return partner;
}

} // namespace

std::optional<TagPartners> matchingTag(std::string_view text, std::size_t position)
{
    if (position > text.size())
        return std::nullopt;
    std::size_t start = position;
    while (start > 0 && isNameCharacter(text[start - 1]))
        --start;
    std::size_t end = position;
    while (end < text.size() && isNameCharacter(text[end]))
        ++end;
    if (start == end || start == 0)
        return std::nullopt;
    // Without the length check, start - 2 would wrap round for a name at byte 1.
    const bool endTag = start >= 2 && text.substr(start - 2, 2) == "</";
    if (!endTag && text[start - 1] != '<')
        return std::nullopt;
    const std::string_view name = text.substr(start, end - start);
    TagPartners found{{start, end - start}, std::nullopt};
    if (endTag)
        found.partner = startTagOf(text, start - 2, name);
    else if (!isVoidElement(name))
        found.partner = endTagOf(text, start - 1, name);
    return found;
}

} // namespace kivet
