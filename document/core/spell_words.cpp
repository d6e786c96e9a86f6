/*
 * Finds the next word of prose in an HTML page by one forward scan that carries no state from call
 * to call. nextWord steps over markup and character references, then reads a word to its end and
 * decides whether it can be checked or belongs to an address. Characters answers what stands at a
 * byte offset in the document's encoding, so the scan itself needs no branch for UTF-8. A length
 * of 0 means that the thing asked for is not there.
 */
#include "document/core/spell_words.h"

#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/core/single_byte.h"
#include "document/core/unicode_letter_table.h"

#include <algorithm>
#include <span>

namespace kivet {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Reads the text one character at a time: a byte in a single-byte encoding, a code point in
// UTF-8.
class Characters
{
public:
    Characters(std::string_view text, Encoding encoding)
        : m_text(text), m_encoding(encoding),
          m_code(isSingleByte(encoding) ? &singleByteCode(encoding) : nullptr)
    {}

    std::size_t size() const { return m_text.size(); }
    std::size_t next(std::size_t at) const { return nextCharacter(m_text, at, m_encoding); }

    // The length of the letter, apostrophe or blank at `at`, or 0 when it is something else.
    std::size_t letter(std::size_t at) const
    {
        // The scan looks for a letter after an apostrophe, which may be the last character, so an
        // offset at the end is allowed here. The methods below need one inside the text.
        if (at >= m_text.size())
            return 0;
        if (m_code)
            return isUnicodeLetter(character(at)) ? 1 : 0;
        std::size_t length = 0;
        return isUnicodeLetter(decodeUtf8(m_text, at, &length)) ? length : 0;
    }
    std::size_t apostrophe(std::size_t at) const
    {
        if (m_text[at] == '\'')
            return 1;
        if (m_code)
            return character(at) == U'\u2019' ? 1 : 0;
        return m_text.compare(at, 3, "\xE2\x80\x99") == 0 ? 3 : 0;
    }
    std::size_t blank(std::size_t at) const
    {
        if (isAsciiBlank(m_text[at]))
            return 1;
        if (m_code)
            return character(at) == U'\u00A0' ? 1 : 0;
        return m_text.compare(at, 2, "\xC2\xA0") == 0 ? 2 : 0;
    }
    bool wordCharacter(std::size_t at) const
    {
        return letter(at) > 0 || isDigit(m_text[at]) || m_text[at] == '_';
    }

private:
    char32_t character(std::size_t at) const
    {
        return m_code->character(static_cast<unsigned char>(m_text[at]));
    }

    std::string_view m_text;
    Encoding m_encoding;
    const SingleByteCode *m_code; // none for UTF-8
};

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    // Only the text is folded, so the prefix has to be in lower case. An offset past the end would
    // make the subtraction wrap.
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (toLower1252(static_cast<unsigned char>(text[at + i])) !=
            static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// The length of the character reference at `at` ("&amp;", "&#233;", "&#xE9;"), or 0.
std::size_t referenceLength(std::string_view text, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;
        const std::size_t digits = i;
        while (i < text.size() && (hex ? hexDigitValue(text[i]) >= 0 : isDigit(text[i])))
            ++i;
        if (i == digits)
            return 0;
    } else {
        if (i >= text.size() || !isAsciiLetter(text[i]))
            return 0;
        while (i < text.size() && (isAsciiLetter(text[i]) || isDigit(text[i])))
            ++i;
    }
    // The semicolon is required, so the "&" in "R&D" is an ordinary character and not the start of
    // a reference.
    return i < text.size() && text[i] == ';' ? i + 1 - at : 0;
}

// Whether the reference of that length at `at` stands for a letter, so it belongs to a word.
bool isLetterReference(std::string_view text, std::size_t at, std::size_t length)
{
    if (text[at + 1] == '#') {
        const bool hex = text[at + 2] == 'x' || text[at + 2] == 'X';
        unsigned long value = 0;
        // The semicolon is left out, and the bound on value stops a long number before it can
        // overflow. For "&#xE9;" the digits give 14 * 16 + 9 = 233, a letter.
        for (std::size_t i = at + (hex ? 3 : 2); i < at + length - 1 && value <= 0x10FFFF; ++i)
            value = value * (hex ? 16 : 10) + static_cast<unsigned long>(hexDigitValue(text[i]));
        // As in HTML, 0x80-0x9F stand for the Windows-1252 characters of those bytes.
        if (value >= 0x80 && value <= 0x9F)
            value = cp1252ToUnicode(static_cast<unsigned char>(value));
        return value <= 0x10FFFF && isUnicodeLetter(static_cast<char32_t>(value));
    }
    // The names have to be sorted for the binary search. Taking two off the length drops the "&"
    // and the ";", so the eight bytes of "&eacute;" are looked up as "eacute".
    const std::span<const std::string_view> names = letterReferenceNames();
    return std::binary_search(names.begin(), names.end(), text.substr(at + 1, length - 2));
}

// The end of the tag that starts at `at`: after its ">", passing over quoted attribute values.
std::size_t tagEnd(std::string_view text, const Characters &chars, std::size_t at)
{
    char previous = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>')
            return i + 1;
        // A quote opens a value only after "=", blanks between them ignored, so in title="a > b"
        // the inner ">" does not end the tag. An unclosed quote takes the rest of the text.
        if ((c == '"' || c == '\'') && previous == '=') {
            const std::size_t close = text.find(c, i + 1);
            if (close == npos)
                return text.size();
            i = close;
        }
        if (chars.blank(i) == 0)
            previous = c;
    }
    return text.size();
}

// Where the markup starting with the "<" at `at` ends, or `at` when this "<" is prose.
std::size_t markupEnd(std::string_view text, const Characters &chars, std::size_t at)
{
    if (text.compare(at, 4, "<!--") == 0) {
        const std::size_t close = text.find("-->", at + 4);
        return close == npos ? text.size() : close + 3;
    }
    if (at + 1 >= text.size())
        return at;
    const char next = text[at + 1];
    // A blank or a digit after "<" leaves it prose, as in "a < b".
    if (!isAsciiLetter(next) && next != '/' && next != '!' && next != '?')
        return at;
    const std::size_t end = tagEnd(text, chars, at);
    // Scripts and style sheets are code, not prose: skip to their end tag.
    for (const std::string_view element : {"script", "style"}) {
        // The name has to end here, or a longer name that begins with "script" would be taken for
        // a script and the prose after it lost.
        const std::size_t nameEnd = at + 1 + element.size();
        if (startsWithNoCase(text, at + 1, element) &&
            (nameEnd >= text.size() || !chars.wordCharacter(nameEnd)) && text[end - 1] == '>' &&
            text[end - 2] != '/') {
            // The "<" of the end tag is returned so that nextWord passes that tag by itself.
            // Without an end tag the rest of the text is skipped.
            for (std::size_t i = text.find("</", end); i != npos; i = text.find("</", i + 2)) {
                if (startsWithNoCase(text, i + 2, element))
                    return i;
            }
            return text.size();
        }
    }
    return end;
}

// The end of the blank-delimited run at `at`: a URL or an address is passed over whole.
std::size_t runEnd(std::string_view text, const Characters &chars, std::size_t at)
{
    while (at < text.size() && chars.blank(at) == 0 && text[at] != '<' && text[at] != '"')
        at = chars.next(at);
    return at;
}

} // namespace

std::optional<WordSpan> nextWord(std::string_view text, std::size_t from, Encoding encoding)
{
    const Characters chars(text, encoding);
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t end = markupEnd(text, chars, i);
            // markupEnd gives back the same offset for prose, so one byte is added or the loop
            // would stand still.
            i = end == i ? i + 1 : end;
            continue;
        }
        const std::size_t reference = c == '&' ? referenceLength(text, i) : 0;
        const bool startsWord =
            chars.wordCharacter(i) || (reference > 0 && isLetterReference(text, i, reference));
        if (!startsWord) {
            // A reference is passed whole, or the "amp" in "&amp;" would be read as a word.
            i = reference > 0 ? i + reference : chars.next(i);
            continue;
        }
        const std::size_t start = i;
        // A word that cannot be checked is still read to its end, so that a piece of it is not
        // taken for a word: "mp3s" is passed as one, not offered as "mp".
        bool checkable = true;
        while (i < text.size()) {
            const char w = text[i];
            if (const std::size_t letter = chars.letter(i); letter > 0) {
                i += letter;
            } else if (isDigit(w) || w == '_') {
                checkable = false;
                ++i;
            } else if (const std::size_t mark = chars.apostrophe(i);
                       mark > 0 && i > start && chars.letter(i + mark) > 0) {
                // A letter has to follow, so "don't" is one word while "dogs'" ends before its
                // apostrophe.
                i += mark;
            } else if (const std::size_t n = w == '&' ? referenceLength(text, i) : 0;
                       n > 0 && isLetterReference(text, i, n)) {
                checkable = false;
                i += n;
            } else {
                break;
            }
        }
        const char after = i < text.size() ? text[i] : '\0';
        // A word is read before it is known to be an address: "http" is given up once "://"
        // follows, "www" once a "." does. runEnd goes on from i, which already lies after the
        // word, so the loop moves forward even when the run is empty.
        const bool address =
            after == '@' || (start > 0 && text[start - 1] == '@') ||
            (after == ':' && text.compare(i, 3, "://") == 0) ||
            (after == ':' && startsWithNoCase(text, start, "mailto:")) ||
            (after == '.' && i - start == 3 && startsWithNoCase(text, start, "www"));
        if (address) {
            i = runEnd(text, chars, i);
            continue;
        }
        if (checkable)
            return WordSpan{start, i - start};
    }
    return std::nullopt;
}

} // namespace kivet
