/*
 * Searches a text through matchers that report the next match from a byte on, and layers whole
 * words, direction and replacement over them. findForward asks the matcher again until a match
 * stands alone, and findBackward repeats findForward from the start of the text. The text given to
 * these functions must be the one the matcher was made for, since spans are byte offsets into it.
 */
#include "document/core/text_matcher.h"

#include "document/core/search.h"
#include "document/core/single_byte.h"
#include "document/core/unicode_letter_table.h"
#include "document/core/utf8.h"

#include <algorithm>

namespace kivet {

namespace {

class FoldedMatcher : public TextMatcher
{
public:
    FoldedMatcher(std::string_view needle, std::string_view text, Encoding encoding)
        : m_search(needle, encoding), m_text(text)
    {}
    std::optional<TextMatch> find(std::size_t from) const override
    {
        const FoldedMatch match = m_search.find(m_text, from);
        if (!match.found())
            return std::nullopt;
        return TextMatch{{match.at, match.length}, {}};
    }

private:
    FoldedSearch m_search;
    // Only a view is kept, so the searched text must outlive the matcher.
    std::string_view m_text;
};

// Exact bytes are exact characters in either encoding.
class ExactMatcher : public TextMatcher
{
public:
    ExactMatcher(std::string_view needle, std::string_view text) : m_needle(needle), m_text(text) {}
    std::optional<TextMatch> find(std::size_t from) const override
    {
        // An empty needle would match at every byte, so it finds nothing instead.
        if (m_needle.empty() || from > m_text.size())
            return std::nullopt;
        const std::size_t at = m_text.find(m_needle, from);
        if (at == std::string_view::npos)
            return std::nullopt;
        return TextMatch{{at, m_needle.size()}, {}};
    }

private:
    std::string m_needle;
    std::string_view m_text;
};

bool isWordCodePoint(char32_t c)
{
    return isUnicodeLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

bool isWordCharacterAt(std::string_view text, std::size_t at, Encoding encoding)
{
    // The end of the text counts as no word character, so a word there can stand alone.
    if (at >= text.size())
        return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (isSingleByte(encoding))
        return isWordCodePoint(singleByteCode(encoding).character(byte));
    std::size_t length = 0;
    return isWordCodePoint(decodeUtf8(text, at, &length));
}

// In UTF-8 the start of the previous character has to be found first, by stepping back over
// continuation bytes (10xxxxxx) for at most four bytes in all.
bool isWordCharacterBefore(std::string_view text, std::size_t at, Encoding encoding)
{
    if (at == 0)
        return false;
    if (isSingleByte(encoding))
        return isWordCharacterAt(text, at - 1, encoding);
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    std::size_t length = 0;
    const char32_t c = decodeUtf8(text, start, &length);
    // The decoded character must end exactly at `at`. For the bytes C3 A9 and at = 2, start goes
    // back to 0 and the length is 2, so it counts; with another continuation byte after them and
    // at = 3 the sum is still 2, and it does not.
    return start + length == at && isWordCodePoint(c);
}

bool standsAlone(std::string_view text, const ByteSpan &span, Encoding encoding)
{
    return !isWordCharacterBefore(text, span.at, encoding) &&
           !isWordCharacterAt(text, span.end(), encoding);
}

} // namespace

std::unique_ptr<TextMatcher> literalMatcher(std::string_view needle, std::string_view text,
                                            Encoding encoding, bool matchCase)
{
    if (matchCase)
        return std::make_unique<ExactMatcher>(needle, text);
    return std::make_unique<FoldedMatcher>(needle, text, encoding);
}

// A rejected match is followed by a search from the character after its start, not from its end,
// so overlapping candidates are kept. In "xa a a" the needle "a a" is rejected at 1 because of the
// x, and accepted at 3.
std::optional<TextMatch> findForward(const TextMatcher &matcher, std::string_view text,
                                     std::size_t from, Encoding encoding, bool wholeWords)
{
    std::optional<TextMatch> match = matcher.find(from);
    while (wholeWords && match && !standsAlone(text, match->span, encoding)) {
        // An empty match at the end of the text has no next character to go on from.
        if (match->span.at >= text.size())
            return std::nullopt;
        match = matcher.find(nextCharacter(text, match->span.at, encoding));
    }
    return match;
}

// Matchers only search forward, so every match from byte 0 on is visited and the latest one kept;
// the cost grows with the text before the limit. Overlapping matches count: "aa" in "aaa" with
// before = 3 gives the match at 1. Only the start is compared with the limit, so a match may reach
// past it.
std::optional<TextMatch> findBackward(const TextMatcher &matcher, std::string_view text,
                                      std::size_t before, Encoding encoding, bool wholeWords)
{
    std::optional<TextMatch> last;
    for (auto match = findForward(matcher, text, 0, encoding, wholeWords);
         match && match->span.at < before;) {
        const std::size_t at = match->span.at;
        last = std::move(match);
        if (at >= text.size())
            break;
        match = findForward(matcher, text, nextCharacter(text, at, encoding), encoding, wholeWords);
    }
    return last;
}

std::string expandReplacement(std::string_view replacement, std::string_view text,
                              const TextMatch &match)
{
    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    const std::size_t groups = match.groups.size();
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        // A backslash that ends the replacement has nothing to escape and stays as it is.
        if (c != '\\' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const char next = replacement[i + 1];
        if (next == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        // Only the backslash is written here; the next turn of the loop copies the character after
        // it.
        if (!isDigit(next)) {
            out += c;
            continue;
        }
        std::size_t number = static_cast<std::size_t>(next - '0');
        std::size_t digits = 1;
        if (i + 2 < replacement.size() && isDigit(replacement[i + 2])) {
            const std::size_t two =
                number * 10 + static_cast<std::size_t>(replacement[i + 2] - '0');
            // Two digits are read as one number only if there are that many groups. With 12 groups
            // "\12" is group 12; with 5 it is group 1 followed by a plain "2".
            if (two <= groups) {
                number = two;
                digits = 2;
            }
        }
        // A number without a group stays as written: with 3 groups, "\7" comes out as "\7".
        if (number > groups) {
            out += c;
            continue;
        }
        const std::optional<ByteSpan> span =
            number == 0 ? std::optional<ByteSpan>(match.span) : match.groups[number - 1];
        if (span)
            out.append(text.substr(span->at, span->length));
        // This skips the digits; the loop's own step skips the backslash.
        i += digits;
    }
    return out;
}

} // namespace kivet
