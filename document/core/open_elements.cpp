/*
 * Keeps a stack of open elements while walkTags goes through the text, and completes typed end
 * tags from what is left on it. A start tag first closes the elements it ends by implication and
 * is then pushed, unless it is void or self-closing; an end tag takes its element off the stack
 * with everything inside it. The implied ends come from a table of rules, turned once into bit
 * masks per name so that each tag needs one lookup. The stack holds views into the text, and the
 * results are copied out as strings.
 */
#include "document/core/open_elements.h"

#include "document/core/markup_walk.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>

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

// The position of a rule here is its bit in ElementRules, so the 32-bit masks hold at most 32
// rules. Names must be in lower case, because rulesOf lowers a tag's name before it looks it up.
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

// What a name does under the rules above: one bit per rule.
struct ElementRules
{
    std::uint32_t opens = 0;
    std::uint32_t closes = 0;
    std::uint32_t bounds = 0;
    // Not part of the table: rulesOf sets it on each lookup.
    bool isVoid = false;
};

// Names are looked up once per tag, lower-cased: a page has thousands of tags before the caret.
ElementRules rulesOf(std::string_view name)
{
    // Built on the first call and shared by later ones. One name can have several roles: "li"
    // opens and closes its own rule and also opens the one for "p".
    static const std::unordered_map<std::string, ElementRules> table = [] {
        std::unordered_map<std::string, ElementRules> rules;
        std::uint32_t bit = 1;
        for (const ImpliedEnd &rule : kImpliedEnds) {
            for (std::string_view n : rule.openers)
                rules[std::string(n)].opens |= bit;
            for (std::string_view n : rule.closes)
                rules[std::string(n)].closes |= bit;
            for (std::string_view n : rule.bounds)
                rules[std::string(n)].bounds |= bit;
            bit <<= 1;
        }
        return rules;
    }();
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    const auto found = table.find(lower);
    // Names outside the rules, such as "span", get empty masks, so they neither close nor bound
    // anything.
    ElementRules rules = found == table.end() ? ElementRules{} : found->second;
    rules.isVoid = isVoidElement(name);
    return rules;
}

struct OpenElement
{
    std::string_view name;
    ElementRules rules;
};
using OpenNames = std::vector<OpenElement>;

// Ends are looked for among the innermost open elements only: a page with many unclosed
// elements (a <table> never closed) would otherwise cost a search of them all per tag.
constexpr std::ptrdiff_t kImpliedEndReach = 16;
// End tags look further out than implied ends; one without a match within this reach is ignored.
constexpr std::ptrdiff_t kEndTagReach = 256;

// With table, thead, tr and td open, a <tbody> closes td, then tr, then thead, each by its own
// rule, and leaves only table.
void closeImplied(OpenNames &open, const ElementRules &opener)
{
    // Takes the rules one by one from the lowest bit up: rule & -rule is the lowest set bit and
    // rule & (rule - 1) clears it. A "tr" has 32 + 128 = 160, so it runs rule 32 and then rule
    // 128.
    for (std::uint32_t rule = opener.opens; rule != 0; rule &= rule - 1) {
        const std::uint32_t bit = rule & -rule;
        // Worked out anew for each rule, since an erase for the one before shortens the stack and
        // makes its iterators invalid.
        const auto last =
            open.rbegin() + std::min<std::ptrdiff_t>(kImpliedEndReach, std::ssize(open));
        for (auto it = open.rbegin(); it != last; ++it) {
            // A bound shields what lies outside it: an <li> in a nested <ul> meets that "ul" first
            // and leaves the outer "li" open.
            if (it->rules.bounds & bit)
                break;
            if (it->rules.closes & bit) {
                // std::next(it).base() points at the very element that it refers to, so this
                // removes the element and all that is open inside it. The break is needed because
                // it is no longer valid.
                open.erase(std::next(it).base(), open.end());
                break;
            }
        }
    }
}

// With div, p and b open, "</p>" closes b and p and leaves div.
void closeNamed(OpenNames &open, std::string_view name)
{
    const auto last = open.rbegin() + std::min<std::ptrdiff_t>(kEndTagReach, std::ssize(open));
    const auto it = std::find_if(open.rbegin(), last,
                                 [name](const OpenElement &e) { return sameName(e.name, name); });
    if (it != last)
        open.erase(std::next(it).base(), open.end());
}

} // namespace

OpenElements openElementsAt(std::string_view text)
{
    OpenElements result;
    OpenNames open;
    const WalkEnd end = walkTags(text, 0, [&open](const Tag &tag) {
        if (tag.end) {
            closeNamed(open, tag.name);
            return true;
        }
        const ElementRules rules = rulesOf(tag.name);
        // Comes before the test for void elements, because a void one can end others too: <hr>
        // closes an open <p>.
        closeImplied(open, rules);
        if (!tag.selfClosing && !rules.isVoid)
            open.push_back({tag.name, rules});
        return true;
    });
    for (const OpenElement &element : open)
        result.names.emplace_back(element.name);
    result.inText = end.place == MarkupPlace::Text;
    result.inAttributeValue = end.place == MarkupPlace::AttributeValue;
    // A start tag that the text breaks off in was never passed to the callback, so it is not among
    // the names.
    if (end.place == MarkupPlace::StartTag)
        result.startTag = std::string(end.tagName);
    return result;
}

std::optional<std::string> innermostOpenElement(std::string_view text)
{
    OpenElements open = openElementsAt(text);
    // Inside a comment, a script or a tag the names are still filled in, so inText has to be
    // checked as well.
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
        // After "<ul><li>a<" a typed "/" becomes "/li>", with the caret behind it.
        return TypedCompletion{"/" + *name + ">", 0};
    }
    // A "/" just before makes this the end of a self-closing tag, which needs no end tag.
    if (typed == ">" && closeStartTags && !before.ends_with('/')) {
        const OpenElements open = openElementsAt(before);
        // startTag is also unset inside a quoted value, so a ">" typed there completes nothing.
        if (!open.startTag || open.startTag->empty() || isVoidElement(*open.startTag))
            return std::nullopt;
        const std::string endTag = "</" + *open.startTag + ">";
        // After "<p" the text is "></p>" and caretBack is 4, which puts the caret between the two
        // tags.
        return TypedCompletion{">" + endTag, endTag.size()};
    }
    return std::nullopt;
}

} // namespace kivet
