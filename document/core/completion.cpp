/*
 * Finds out which kind of word is being typed at the caret and lists the words that fit.
 * completionPlace steps back over the typed name and lets the character before it choose the kind;
 * openElementsAt then confirms that such a word can stand there. completionWords takes that place
 * and filters the matching vocabulary by its prefix.
 */
#include "document/core/completion.h"

#include "document/core/html_vocabulary.h"
#include "document/core/markup_walk.h"
#include "document/core/open_elements.h"

#include <algorithm>

namespace kivet {
namespace {

// How far back a start tag is looked for before an attribute's name.
constexpr std::size_t kTagReach = 4096;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool startsWithFolded(std::string_view word, std::string_view prefix)
{
    return word.size() >= prefix.size() && sameName(word.substr(0, prefix.size()), prefix);
}

// Whether the nearest "<" or ">" before end is the "<" of a start tag: a cheap look before
// the walk that tells for sure, so that typing words in text costs nothing.
bool mayBeInStartTag(std::string_view before)
{
    // A start tag whose "<" lies more than kTagReach bytes back is not found, and no attributes
    // are offered.
    const std::size_t from = before.size() > kTagReach ? before.size() - kTagReach : 0;
    const std::size_t mark = before.substr(from).find_last_of("<>");
    if (mark == std::string_view::npos)
        return false;
    // mark counts from the cut: with 5000 bytes before the caret, from is 904 and a mark of 10
    // means index 914. The letter test then turns away "</" and "<!".
    const std::size_t at = from + mark;
    return before[at] == '<' && at + 1 < before.size() && isLetter(before[at + 1]);
}

void addWords(std::vector<CompletionWord> &words, std::string_view list, std::string_view prefix)
{
    for (std::size_t at = 0; at < list.size();) {
        std::size_t end = list.find(' ', at);
        if (end == std::string_view::npos)
            end = list.size();
        const std::string_view word = list.substr(at, end - at);
        if (startsWithFolded(word, prefix))
            words.push_back({word, {}});
        // After the last word end is list.size(), so this steps past the size and ends the loop.
        at = end + 1;
    }
}

} // namespace

std::optional<CompletionPlace> completionPlace(std::string_view before)
{
    std::size_t start = before.size();
    while (start > 0 && isNameCharacter(before[start - 1]))
        --start;
    // There must be a character before the word to choose the kind, and a word that begins with a
    // letter. For "<p cla" start is 3, the prefix "cla", the mark a space and earlier "<p".
    if (start == 0 || start == before.size() || !isLetter(before[start]))
        return std::nullopt;
    const std::string prefix(before.substr(start));
    const char mark = before[start - 1];
    const std::string_view earlier = before.substr(0, start - 1);
    if (mark == '<') {
        // The walk gets the text without the "<", so it tells whether that "<" was typed in plain
        // text.
        if (!openElementsAt(earlier).inText)
            return std::nullopt;
        return CompletionPlace{CompletionKind::Element, prefix, {}};
    }
    if (mark == '&') {
        const OpenElements open = openElementsAt(earlier);
        // Character references also work inside attribute values, unlike elements.
        if (!open.inText && !open.inAttributeValue)
            return std::nullopt;
        return CompletionPlace{CompletionKind::CharacterReference, prefix, {}};
    }
    if (isSpace(mark) && mayBeInStartTag(earlier)) {
        // Here the space stays in the text that is walked, and only the unfinished name is left
        // out.
        const OpenElements open = openElementsAt(before.substr(0, start));
        if (!open.startTag)
            return std::nullopt;
        return CompletionPlace{CompletionKind::Attribute, prefix, *open.startTag};
    }
    return std::nullopt;
}

std::vector<CompletionWord> completionWords(const CompletionPlace &place)
{
    std::vector<CompletionWord> words;
    switch (place.kind) {
    case CompletionKind::Element:
        for (const ElementWords &element : htmlElements()) {
            if (startsWithFolded(element.name, place.prefix))
                words.push_back({element.name, {}});
        }
        break;
    case CompletionKind::Attribute:
        // An element that is not in the vocabulary still gets the global attributes.
        if (const ElementWords *element = findElement(place.element))
            addWords(words, element->attributes, place.prefix);
        addWords(words, globalAttributes(), place.prefix);
        // Two lists were appended one after the other, so they are sorted into one; the other
        // kinds keep the order of their tables.
        std::sort(words.begin(), words.end(),
                  [](const CompletionWord &a, const CompletionWord &b) { return a.word < b.word; });
        break;
    case CompletionKind::CharacterReference:
        for (const CharacterReference &reference : characterReferences()) {
            // Case counts here because "&Eacute;" and "&eacute;" are different characters.
            if (reference.name.starts_with(place.prefix))
                words.push_back({reference.name, reference.utf8});
        }
        break;
    }
    return words;
}

} // namespace kivet
