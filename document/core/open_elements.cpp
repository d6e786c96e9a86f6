#include "document/core/open_elements.h"

#include "document/core/markup_walk.h"

#include <algorithm>
#include <initializer_list>

namespace kivet {
namespace {

// A start tag of one of `openers` ends the nearest open element of `closes`, unless one of
// `bounds` is open inside it.
struct ImpliedEnd
{
    std::initializer_list<std::string_view> openers;
    std::initializer_list<std::string_view> closes;
    std::initializer_list<std::string_view> bounds;
};

const ImpliedEnd kImpliedEnds[] = {
    {{"address",  "article",    "aside",  "blockquote", "details", "div", "dl",   "dd",   "dt",
      "fieldset", "figcaption", "figure", "footer",     "form",    "h1",  "h2",   "h3",   "h4",
      "h5",       "h6",         "header", "hgroup",     "hr",      "li",  "main", "menu", "nav",
      "ol",       "p",          "pre",    "section",    "table",   "ul"},
     {"p"},
     {"button", "td", "th", "caption", "object", "table", "div", "li", "dd", "dt", "section",
      "article", "blockquote", "form", "body", "html"}},
    {{"li"}, {"li"}, {"ul", "ol", "menu"}},
    {{"dt", "dd"}, {"dt", "dd"}, {"dl"}},
    {{"option", "optgroup"}, {"option"}, {"select", "datalist", "optgroup"}},
    {{"optgroup"}, {"optgroup"}, {"select"}},
    {{"tr", "tbody", "thead", "tfoot"}, {"td", "th"}, {"table"}},
    {{"td", "th"}, {"td", "th"}, {"tr", "table"}},
    {{"tr", "tbody", "thead", "tfoot"}, {"tr"}, {"table"}},
    {{"tbody", "thead", "tfoot"}, {"tbody", "thead", "tfoot"}, {"table"}},
};

bool listed(std::initializer_list<std::string_view> names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](std::string_view n) { return sameName(n, name); });
}

void closeImplied(std::vector<std::string> &open, std::string_view opener)
{
    for (const ImpliedEnd &rule : kImpliedEnds) {
        if (!listed(rule.openers, opener))
            continue;
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (listed(rule.bounds, *it))
                break;
            if (listed(rule.closes, *it)) {
                open.erase(std::next(it).base(), open.end());
                break;
            }
        }
    }
}

void closeNamed(std::vector<std::string> &open, std::string_view name)
{
    const auto it = std::find_if(open.rbegin(), open.rend(),
                                 [name](const std::string &n) { return sameName(n, name); });
    if (it != open.rend())
        open.erase(std::next(it).base(), open.end());
}

} // namespace

OpenElements openElementsAt(std::string_view text)
{
    OpenElements result;
    const WalkEnd end = walkTags(text, 0, [&result](const Tag &tag) {
        std::vector<std::string> &open = result.names;
        if (tag.end) {
            closeNamed(open, tag.name);
            return true;
        }
        closeImplied(open, tag.name);
        if (!tag.selfClosing && !isVoidElement(tag.name))
            open.emplace_back(tag.name);
        return true;
    });
    result.inText = end.place == MarkupPlace::Text;
    if (end.place == MarkupPlace::StartTag)
        result.startTag = std::string(end.tagName);
    return result;
}

std::optional<std::string> innermostOpenElement(std::string_view text)
{
    OpenElements open = openElementsAt(text);
    if (!open.inText || open.names.empty())
        return std::nullopt;
    return std::move(open.names.back());
}

std::optional<TypedCompletion> completeTyped(std::string_view before, std::string_view typed,
                                             bool closeStartTags)
{
    if (typed == "/" && before.ends_with('<')) {
        const auto name = innermostOpenElement(before.substr(0, before.size() - 1));
        if (!name)
            return std::nullopt;
        return TypedCompletion{"/" + *name + ">", 0};
    }
    if (typed == ">" && closeStartTags && !before.ends_with('/')) {
        const OpenElements open = openElementsAt(before);
        if (!open.startTag || open.startTag->empty() || isVoidElement(*open.startTag))
            return std::nullopt;
        const std::string endTag = "</" + *open.startTag + ">";
        return TypedCompletion{">" + endTag, endTag.size()};
    }
    return std::nullopt;
}

} // namespace kivet
