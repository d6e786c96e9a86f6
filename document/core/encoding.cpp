/*
 * Recognises a file's encoding, converts its text and measures or changes it by character.
 * Recognition scans the bytes as UTF-8 first and looks for a declaration only when that scan does
 * not settle the matter. Conversions between encodings go through UTF-8, with single-byte work
 * left to the encoding's SingleByteCode. Case changes use a byte table for single-byte text and
 * decoded code points for UTF-8, where the mappings come from sorted runs.
 */
#include "document/core/encoding.h"

#include "document/core/charset.h"
#include "document/core/single_byte.h"
#include "document/core/unicode_case_table.h"
#include "shared/core/translate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace kivet {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kDeclarationWindow = 4096;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

struct Utf8Scan
{
    bool valid = true;
    bool multiByte = false; // at least one valid sequence of two or more bytes
};

Utf8Scan scanUtf8(std::string_view bytes)
{
    Utf8Scan scan;
    std::size_t i = 0;
    while (true) {
        i = asciiRunEnd(bytes, i);
        if (i >= bytes.size())
            return scan;
        std::size_t length = 0;
        // Values from kMalformedByte up mark a byte that belongs to no valid sequence.
        if (decodeUtf8(bytes, i, &length) >= kMalformedByte)
            scan.valid = false;
        else
            scan.multiByte = true;
        // Both answers are final here, since valid never turns true again nor multiByte false, so
        // the rest need not be read.
        if (!scan.valid && scan.multiByte)
            return scan;
        i += length;
    }
}

// Capitals are missing because the text searched is already lowered. The colon is needed for
// labels such as "iso_8859-1:1987".
bool isLabelCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

std::size_t skipBlanks(std::string_view s, std::size_t at)
{
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\r' || s[at] == '\n'))
        ++at;
    return at;
}

// After `name`, an "=", an optional quote and the name of an encoding.
std::optional<Encoding> encodingNamedAfter(std::string_view lowered, std::size_t at)
{
    at = skipBlanks(lowered, at);
    if (at >= lowered.size() || lowered[at] != '=')
        return std::nullopt;
    at = skipBlanks(lowered, at + 1);
    if (at < lowered.size() && (lowered[at] == '"' || lowered[at] == '\''))
        ++at;
    std::size_t end = at;
    while (end < lowered.size() && isLabelCharacter(lowered[end]))
        ++end;
    // When no label character follows, the label is empty and encodingOfLabel gives nullopt.
    return encodingOfLabel(lowered.substr(at, end - at));
}

// A declaration inside one tag: "charset" in a meta tag (its own attribute or inside a
// Content-Type value) or "encoding" in an XML declaration.
std::optional<Encoding> encodingInTag(std::string_view tag, std::string_view attribute)
{
    // A match that leads to no known encoding does not end the search. In <meta name="charset"
    // content="text/html; charset=koi8-r"> the first "charset" is followed by a quote instead of
    // "=", and the second gives KOI8-R.
    for (std::size_t at = tag.find(attribute); at != std::string_view::npos;
         at = tag.find(attribute, at + 1)) {
        if (const auto named = encodingNamedAfter(tag, at + attribute.size()))
            return named;
    }
    return std::nullopt;
}

bool holdsHighControls(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F;
    });
}

// Browsers read a page declared ISO-8859-1 or -9 as the Windows code page that extends it;
// bytes 0x80-0x9F in such a page are that code page's characters, not C1 controls.
Encoding asBrowsersRead(Encoding declared, std::string_view bytes)
{
    constexpr std::pair<Encoding, Encoding> kExtendedBy[] = {
        {Encoding::Iso8859_1, Encoding::Windows1252},
        {Encoding::Iso8859_9, Encoding::Windows1254},
    };
    for (const auto &[iso, windows] : kExtendedBy) {
        // A page declared ISO-8859-1 that holds byte 0x93 becomes Windows-1252; without any byte
        // from 0x80 to 0x9F it keeps the declared encoding.
        if (declared == iso && holdsHighControls(bytes))
            return windows;
    }
    return declared;
}

// The runs must be sorted by first and must not overlap: the last run that starts at or before cp
// is then the only one that can hold it. A run from 0x100 with step 2 and delta 1 would map 0x102
// to 0x103 and leave 0x101 as it is. A code point outside the runs comes back unchanged.
char32_t runMapping(std::span<const CaseRun> runs, char32_t cp)
{
    const auto it = std::upper_bound(runs.begin(), runs.end(), cp,
                                     [](char32_t c, const CaseRun &run) { return c < run.first; });
    if (it == runs.begin())
        return cp;
    const CaseRun &run = *(it - 1);
    if (cp > run.last || (cp - run.first) % run.step != 0)
        return cp;
    // Signed 64-bit arithmetic lets a negative delta lead to a lower code point.
    return static_cast<char32_t>(static_cast<std::int64_t>(cp) + run.delta);
}

// A letter that Windows-1252 holds changes case by the code page's table, which leaves a few
// Unicode mappings out (the micro sign, the f with hook).
char32_t mappedCodePoint(char32_t cp, std::span<const CaseRun> runs,
                         unsigned char (*table1252)(unsigned char))
{
    if (cp < 0x80)
        return table1252(static_cast<unsigned char>(cp));
    const char32_t mapped = runMapping(runs, cp);
    if (mapped == cp)
        return cp;
    // The runs only decide whether there is another case at all. For a character the code page
    // holds, the table has the last word, and where it maps the byte to itself the character
    // stays.
    const int byte = unicodeToCp1252(cp);
    return byte >= 0 ? cp1252ToUnicode(table1252(static_cast<unsigned char>(byte))) : mapped;
}

// Applies map to each character. It must send ASCII to ASCII, because those results are stored as
// one char. Malformed bytes reach map too, as values from kMalformedByte up, so map decides
// whether they are kept or replaced.
template <typename Map> std::string mapUtf8(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t run = asciiRunEnd(text, i);
        for (; i < run; ++i)
            out += static_cast<char>(map(static_cast<unsigned char>(text[i])));
        if (i == text.size())
            break;
        std::size_t length = 0;
        appendUtf8(out, map(decodeUtf8(text, i, &length)));
        i += length;
    }
    return out;
}

std::string mapBytes(std::string_view text, const std::array<unsigned char, 256> &table)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    return scanUtf8(bytes).valid;
}

std::optional<Encoding> declaredEncoding(std::string_view bytes)
{
    // Lowering the window once lets the tag names, attributes and labels below be compared as
    // plain lower-case text.
    const std::string lowered = asciiLowered(bytes.substr(0, kDeclarationWindow));
    const std::string_view text = lowered;
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        // A tag without ">" inside the window is read up to the window's end.
        const std::size_t end = std::min(text.find('>', at), text.size());
        const std::string_view tag = text.substr(at, end - at);
        std::optional<Encoding> named;
        if (tag.starts_with("<meta"))
            named = encodingInTag(tag, "charset");
        else if (tag.starts_with("<?xml"))
            named = encodingInTag(tag, "encoding");
        // A tag that names no known encoding is passed over, so a later declaration can still
        // count.
        if (named)
            return named;
    }
    return std::nullopt;
}

// The returned text is a view into bytes, which must outlive it.
RecognisedFile recogniseFile(std::string_view bytes)
{
    const bool mark = bytes.starts_with(kByteOrderMark);
    // The mark is left out of the scan because it is itself a multi-byte sequence and would set
    // multiByte for a file that is otherwise ASCII.
    const Utf8Scan scan = scanUtf8(mark ? bytes.substr(kByteOrderMark.size()) : bytes);
    if (scan.valid && mark)
        return {{Encoding::Utf8, true, false}, bytes.substr(kByteOrderMark.size())};
    if (scan.valid && scan.multiByte)
        return {{Encoding::Utf8, false, false}, bytes};
    const std::optional<Encoding> declared = declaredEncoding(bytes);
    // A valid scan that gets this far means pure ASCII, so any declared encoding fits. With
    // invalid bytes only a single-byte declaration is followed, since the text could not be held
    // as UTF-8.
    if (declared && (scan.valid || isSingleByte(*declared)))
        return {{asBrowsersRead(*declared, bytes), false, false}, bytes};
    // The last flag needs a sign of UTF-8 beside the invalid bytes. C3 A9 FF sets it, because C3
    // A9 is a good sequence; a lone E9 does not, and is plain Windows-1252.
    return {{Encoding::Windows1252, false, !scan.valid && (mark || scan.multiByte)}, bytes};
}

std::optional<RecognisedFile> readFileAs(std::string_view bytes, Encoding encoding)
{
    if (isSingleByte(encoding))
        return RecognisedFile{{encoding, false, false}, bytes};
    // The mark is valid UTF-8 itself, so it can stay in place for this test.
    if (!isValidUtf8(bytes))
        return std::nullopt;
    const bool mark = bytes.starts_with(kByteOrderMark);
    return RecognisedFile{{Encoding::Utf8, mark, false},
                          mark ? bytes.substr(kByteOrderMark.size()) : bytes};
}

std::string fileBytes(std::string_view text, const FileFormat &format)
{
    std::string out;
    // In a single-byte format the byteOrderMark flag has no effect.
    const bool mark = format.encoding == Encoding::Utf8 && format.byteOrderMark;
    out.reserve(text.size() + (mark ? kByteOrderMark.size() : 0));
    if (mark)
        out += kByteOrderMark;
    out += text;
    return out;
}

std::string_view formatName(const FileFormat &format)
{
    if (format.encoding == Encoding::Utf8)
        return format.byteOrderMark ? KIVET_TEXT("FileFormat", "UTF-8 with BOM") : "UTF-8";
    if (format.invalidUtf8)
        return KIVET_TEXT("FileFormat", "Windows-1252 (not valid UTF-8)");
    return encodingName(format.encoding);
}

std::string toUtf8(std::string_view text, Encoding encoding)
{
    // Whatever a caller hands in, a UTF-8 document only ever holds valid UTF-8.
    if (encoding == Encoding::Utf8)
        return fromUtf8(text, encoding);
    return singleByteCode(encoding).toUtf8(text);
}

std::string fromUtf8(std::string_view utf8, Encoding encoding)
{
    if (isSingleByte(encoding))
        return singleByteCode(encoding).fromUtf8(utf8);
    // Valid text, the usual case, is copied whole; only text with a malformed sequence is rebuilt
    // character by character.
    if (isValidUtf8(utf8))
        return std::string(utf8);
    return mapUtf8(utf8, [](char32_t cp) { return cp >= kMalformedByte ? U'\uFFFD' : cp; });
}

std::string fromProgramText(std::string_view windows1252, Encoding encoding)
{
    return convertText(windows1252, Encoding::Windows1252, encoding).text;
}

ConvertedText convertText(std::string_view text, Encoding from, Encoding to)
{
    if (from == to)
        return {std::string(text), 0};
    // UTF-8 can hold every character, so no references are written and the count is 0.
    if (to == Encoding::Utf8)
        return {toUtf8(text, from), 0};
    const SingleByteCode &code = singleByteCode(to);
    ConvertedText out;
    // From one single-byte encoding to another the text takes the way through UTF-8, and fromUtf8
    // counts the references as it writes them.
    out.text = from == Encoding::Utf8 ? code.fromUtf8(text, &out.references)
                                      : code.fromUtf8(toUtf8(text, from), &out.references);
    return out;
}

std::size_t characterCount(std::string_view text, Encoding encoding)
{
    if (isSingleByte(encoding))
        return text.size();
    // Each character has exactly one byte that is not a continuation byte, so "aé" (61 C3 A9)
    // counts as 2.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !isContinuation(static_cast<unsigned char>(c));
    }));
}

std::size_t byteOffsetOf(std::string_view text, std::size_t character, Encoding encoding)
{
    if (isSingleByte(encoding))
        return std::min(character, text.size());
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        // seen goes up only at bytes that start a character, because && skips the increment for
        // the others. In "aéb" (61 C3 A9 62) characters start at 0, 1 and 3, so character 2 gives
        // offset 3.
        if (!isContinuation(static_cast<unsigned char>(text[i])) && seen++ == character)
            return i;
    }
    return text.size();
}

std::size_t characterOffsetOf(std::string_view text, std::size_t byteOffset, Encoding encoding)
{
    // An offset inside a character counts that character as well: in "aé" both 2 and 3 give 2.
    return characterCount(text.substr(0, std::min(byteOffset, text.size())), encoding);
}

std::size_t nextCharacter(std::string_view text, std::size_t at, Encoding encoding)
{
    // At or past the end the result is the text's size, so a loop that steps through the text can
    // stop there.
    if (at >= text.size())
        return text.size();
    if (isSingleByte(encoding))
        return at + 1;
    std::size_t length = 0;
    decodeUtf8(text, at, &length);
    return at + length;
}

char32_t lowerCodePoint(char32_t cp)
{
    return mappedCodePoint(cp, lowerCaseRuns(), toLower1252);
}

char32_t upperCodePoint(char32_t cp)
{
    return mappedCodePoint(cp, upperCaseRuns(), toUpper1252);
}

char32_t foldCodePoint(char32_t cp)
{
    // The Windows-1252 table is left out on purpose: it would keep the micro sign apart from the
    // Greek mu, which folding has to join.
    return runMapping(foldCaseRuns(), cp);
}

std::vector<char32_t> codePointsFoldingTo(char32_t folded)
{
    // Sorted by folding: every character that changes when folded, beside what it folds to.
    static const std::vector<std::pair<char32_t, char32_t>> byFolding = [] {
        // Built on the first call and kept for the rest of the run; C++ makes this initialisation
        // happen once even with several threads.
        std::vector<std::pair<char32_t, char32_t>> pairs;
        for (const CaseRun &run : foldCaseRuns()) {
            for (char32_t cp = run.first; cp <= run.last; cp += run.step)
                pairs.emplace_back(foldCodePoint(cp), cp);
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    std::vector<char32_t> out;
    // For "σ" the list starts with "σ" itself, then the pairs add "Σ" (U+03A3) and "ς" (U+03C2). A
    // character that folds to something else, such as "K", is not the folding of anything, so its
    // list is empty.
    if (foldCodePoint(folded) == folded)
        out.push_back(folded);
    // Code point 0 makes this the smallest possible pair for folded, so the search lands on the
    // first of its group.
    auto it = std::lower_bound(byFolding.begin(), byFolding.end(), std::pair{folded, char32_t(0)});
    for (; it != byFolding.end() && it->first == folded; ++it)
        out.push_back(it->second);
    return out;
}

std::string lowerText(std::string_view text, Encoding encoding)
{
    // The table maps byte to byte, so the text keeps its length here, which the UTF-8 branch does
    // not promise.
    if (isSingleByte(encoding))
        return mapBytes(text, singleByteCode(encoding).lowerBytes());
    return mapUtf8(text, lowerCodePoint);
}

std::string upperText(std::string_view text, Encoding encoding)
{
    if (isSingleByte(encoding))
        return mapBytes(text, singleByteCode(encoding).upperBytes());
    return mapUtf8(text, upperCodePoint);
}

} // namespace kivet
