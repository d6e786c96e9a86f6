/*
 * Walks the text from one "<" to the next and decides from the characters after it whether a
 * comment, a declaration, an end tag, a start tag or plain text follows. Whole start and end tags
 * go to onTag in text order, and the returned WalkEnd tells what the text broke off in. After the
 * start tag of a script or style the walk jumps to the matching end tag, so nothing in between is
 * taken for markup. Tag names are views into the caller's text, which must outlive them.
 */
#include "document/core/markup_walk.h"

#include "document/core/html_vocabulary.h"

#include <algorithm>

namespace kivet {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Folds ASCII letters only, so the result doesn't depend on the locale and bytes from 0x80 up stay
// as they are.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t nameEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && isNameCharacter(text[at]))
        ++at;
    return at;
}

// The next "</name" from `from` on, whatever its case; npos when there is none.
std::size_t findEndTag(std::string_view text, std::size_t from, std::string_view name)
{
    for (std::size_t at = text.find("</", from); at != std::string_view::npos;
         at = text.find("</", at + 2)) {
        // The name is read to its end before it is compared, so "</scripts" doesn't end a script.
        const std::size_t end = nameEnd(text, at + 2);
        if (sameName(text.substr(at + 2, end - at - 2), name))
            return at;
    }
    return std::string_view::npos;
}

} // namespace

bool isNameCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// A name that the vocabulary doesn't know counts as not void.
bool isVoidElement(std::string_view name)
{
    const ElementWords *element = findElement(name);
    return element && element->isVoid;
}

bool isRawTextElement(std::string_view name)
{
    return sameName(name, "script") || sameName(name, "style");
}

WalkEnd walkTags(std::string_view text, std::size_t from,
                 const std::function<bool(const Tag &)> &onTag)
{
    constexpr auto npos = std::string_view::npos;
    std::size_t at = text.find('<', from);
    while (at != npos) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = text.find("-->", at + 4);
            if (end == npos)
                return {MarkupPlace::Comment, {}, false};
            at = text.find('<', end + 3);
            continue;
        }
        // A "<" as the very last character gets '\0' here and so passes for plain text.
        const char next = rest.size() > 1 ? rest[1] : '\0';
        const bool end = next == '/' && rest.size() > 2 && isAsciiLetter(rest[2]);
        // An end tag, a declaration and a processing instruction all run to the first ">", since
        // quotes have no meaning in them here. Only the end tag is reported.
        if (next == '!' || next == '?' || end) {
            const std::size_t close = text.find('>', at + 1);
            if (close == npos)
                return {MarkupPlace::OtherTag, {}, false};
            if (end) {
                Tag tag{true, false, {}, at, at + 2, close + 1};
                tag.name = text.substr(at + 2, nameEnd(text, at + 2) - at - 2);
                if (!onTag(tag))
                    return {MarkupPlace::Text, {}, true};
            }
            at = text.find('<', close + 1);
            continue;
        }
        // A "<" before anything else is plain text, as in "a < b", and the search goes on just
        // after it.
        if (!isAsciiLetter(next)) {
            at = text.find('<', at + 1);
            continue;
        }
        Tag tag{false, false, {}, at, at + 1, 0};
        std::size_t scan = nameEnd(text, at + 1);
        tag.name = text.substr(at + 1, scan - at - 1);
        // A quote opens a value only right after "=", as in <a title=x"y>.
        char quote = 0;
        // The last character that was not a space, so that a quote also opens a value in title =
        // "x". After a closing quote it holds that quote, and a further quote right behind opens
        // nothing.
        char lastMark = 0;
        for (; scan < text.size(); ++scan) {
            const char c = text[scan];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '>') {
                break;
            } else if ((c == '"' || c == '\'') && lastMark == '=') {
                quote = c;
            }
            if (!isSpace(c))
                lastMark = c;
        }
        // The ">" never came. An open quote means the text ends in a value, even if a ">" stands
        // somewhere inside it.
        if (scan == text.size())
            return {quote ? MarkupPlace::AttributeValue : MarkupPlace::StartTag, tag.name, false};
        // The name has at least one letter, so the character before the ">" belongs to this tag.
        tag.selfClosing = text[scan - 1] == '/';
        tag.close = scan + 1;
        if (!onTag(tag))
            return {MarkupPlace::Text, {}, true};
        at = tag.close;
        // at is left on the "</" of the end tag, so the next round reports it like any other. A
        // self-closing script or style is taken to have no contents to skip.
        if (isRawTextElement(tag.name) && !tag.selfClosing) {
            at = findEndTag(text, tag.close, tag.name);
            if (at == npos)
                return {MarkupPlace::RawText, tag.name, false};
            continue;
        }
        at = text.find('<', at);
    }
    return {};
}

} // namespace kivet
