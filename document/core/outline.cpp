#include "document/core/outline.h"

#include "document/core/markup_walk.h"

#include <optional>

namespace kivet {
namespace {

// A heading's words as a list shows them: long ones are cut.
constexpr std::size_t kLongestText = 200;

std::optional<int> headingLevel(std::string_view name)
{
    if (sameName(name, "title"))
        return 0;
    if (name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6')
        return name[1] - '0';
    return std::nullopt;
}

// The words of contents, whose tags have been walked past already.
std::string wordsOf(std::string_view contents)
{
    std::string words;
    bool inTag = false;
    bool space = false;
    for (const char c : contents) {
        if (words.size() >= kLongestText)
            break;
        if (c == '<' || c == '>') {
            inTag = c == '<';
            continue;
        }
        if (inTag)
            continue;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
            space = !words.empty();
            continue;
        }
        if (space)
            words += ' ';
        space = false;
        words += c;
    }
    return words;
}

} // namespace

std::vector<Heading> headings(std::string_view page)
{
    std::vector<Heading> found;
    std::optional<std::size_t> open; // the heading whose end tag is still to come
    std::size_t contentsStart = 0;
    walkTags(page, 0, [&](const Tag &tag) {
        const auto level = headingLevel(tag.name);
        if (!level)
            return true;
        if (tag.end) {
            if (open && found[*open].level == *level) {
                found[*open].text = wordsOf(page.substr(contentsStart, tag.start - contentsStart));
                open.reset();
            }
            return true;
        }
        if (open) // a heading left open ends where the next one starts
            found[*open].text = wordsOf(page.substr(contentsStart, tag.start - contentsStart));
        found.push_back({*level, tag.start, {}});
        open = found.size() - 1;
        contentsStart = tag.close;
        return true;
    });
    if (open)
        found[*open].text = wordsOf(page.substr(contentsStart));
    return found;
}

} // namespace kivet
