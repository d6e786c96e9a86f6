#include "converters/core/rtf_reader.h"

#include "document/core/charset.h"
#include "document/core/code_pages.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kivet {

namespace {

enum class Action {
    Paragraph,   // \par, \line, \row: a line break
    Section,     // \page, \column, \sect: a line break unless one stands right before
    CodePage,    // \ansicpgN: the document's code page of its 8-bit characters
    FontTable,   // \fonttbl: skipped, but its character sets are read
    Font,        // \fN: a font table entry, or the font of the text that follows
    Charset,     // \fcharsetN: the character set of the font table entry
    DefaultFont, // \deffN: the font of text that names none
    Tab,         // \tab, \cell
    Bold,
    Italic,
    Plain,    // character formatting back to its defaults
    Unicode,  // \uN with its fallback characters
    Fallback, // \ucN: how many fallback characters follow a \uN
    Binary,   // \binN: N raw bytes follow
    Skip,     // a destination that carries no text of the document
    Symbol,   // a named character
};

struct ControlWord
{
    std::string_view name;
    Action action;
    unsigned char symbol = 0;
};

// Sorted by name. Words not listed (font names, sizes, colours, paragraph settings such as \pard,
// \listtext and the like) change nothing that the import keeps.
constexpr ControlWord kControlWords[] = {
    {"annotation", Action::Skip},
    {"ansicpg", Action::CodePage},
    {"atnauthor", Action::Skip},
    {"atnid", Action::Skip},
    {"b", Action::Bold},
    {"bin", Action::Binary},
    {"bkmkend", Action::Skip},
    {"bkmkstart", Action::Skip},
    {"bullet", Action::Symbol, 0x95},
    {"cell", Action::Tab},
    {"colorschememapping", Action::Skip},
    {"colortbl", Action::Skip},
    {"column", Action::Section},
    {"datastore", Action::Skip},
    {"deff", Action::DefaultFont},
    {"docvar", Action::Skip},
    {"emdash", Action::Symbol, 0x97},
    {"emspace", Action::Symbol, ' '},
    {"endash", Action::Symbol, 0x96},
    {"enspace", Action::Symbol, ' '},
    {"f", Action::Font},
    {"fcharset", Action::Charset},
    {"filetbl", Action::Skip},
    {"fldinst", Action::Skip},
    {"fonttbl", Action::FontTable},
    {"footer", Action::Skip},
    {"footerf", Action::Skip},
    {"footerl", Action::Skip},
    {"footerr", Action::Skip},
    {"footnote", Action::Skip},
    {"generator", Action::Skip},
    {"header", Action::Skip},
    {"headerf", Action::Skip},
    {"headerl", Action::Skip},
    {"headerr", Action::Skip},
    {"i", Action::Italic},
    {"info", Action::Skip},
    {"latentstyles", Action::Skip},
    {"ldblquote", Action::Symbol, 0x93},
    {"line", Action::Paragraph},
    {"listoverridetable", Action::Skip},
    {"listtable", Action::Skip},
    {"lquote", Action::Symbol, 0x91},
    {"nonshppict", Action::Skip},
    {"objdata", Action::Skip},
    {"page", Action::Section},
    {"par", Action::Paragraph},
    {"pict", Action::Skip},
    {"plain", Action::Plain},
    {"pn", Action::Skip},
    {"private", Action::Skip},
    {"qmspace", Action::Symbol, ' '},
    {"rdblquote", Action::Symbol, 0x94},
    {"revtbl", Action::Skip},
    {"row", Action::Paragraph},
    {"rquote", Action::Symbol, 0x92},
    {"rsidtbl", Action::Skip},
    {"sect", Action::Section},
    {"stylesheet", Action::Skip},
    {"tab", Action::Tab},
    {"tc", Action::Skip},
    {"template", Action::Skip},
    {"themedata", Action::Skip},
    {"txe", Action::Skip},
    {"u", Action::Unicode},
    {"uc", Action::Fallback},
    {"userprops", Action::Skip},
    {"xe", Action::Skip},
    {"xmlnstbl", Action::Skip},
};

// The Windows character sets that fonts name, with the code page of their 8-bit characters; only
// those whose table the importer has. A font of another set (symbol 2, Mac 77, Shift-JIS 128,
// Hangul 129, GB2312 134, Big5 136, OEM 255) leaves the document's code page in force.
struct CharsetCodePage
{
    int64_t charset;
    int codePage;
};
constexpr CharsetCodePage kCharsetCodePages[] = {
    {0, 1252},   // ANSI
    {161, 1253}, // Greek
    {162, 1254}, // Turkish
    {163, 1258}, // Vietnamese
    {177, 1255}, // Hebrew
    {178, 1256}, // Arabic
    {186, 1257}, // Baltic
    {204, 1251}, // Russian
    {222, 874},  // Thai
    {238, 1250}, // Eastern European
};

// The upper half of a character set's code page (null for Windows-1252: bytes as they are), or
// nullopt for a set the importer cannot convert.
std::optional<const UpperHalf *> charsetUpperHalf(int64_t charset)
{
    for (const CharsetCodePage &entry : kCharsetCodePages) {
        if (entry.charset == charset)
            return codePageUpperHalf(entry.codePage);
    }
    return std::nullopt;
}

const ControlWord *findControlWord(std::string_view name)
{
    const auto it = std::lower_bound(
        std::begin(kControlWords), std::end(kControlWords), name,
        [](const ControlWord &word, std::string_view key) { return word.name < key; });
    return it != std::end(kControlWords) && it->name == name ? it : nullptr;
}

// Deeper groups than this share the formatting of the deepest kept one; skipping destinations
// still works at any depth, since it needs only the depth count.
constexpr size_t kMaxKeptGroups = 4096;
// Parameters are 16- or 32-bit numbers; longer digit runs are clamped, not wrapped.
constexpr int64_t kMaxParameter = 2147483647;

struct Format
{
    bool bold = false;
    bool italic = false;
    int64_t fallbackCount = 1;
    std::optional<int64_t> font; // \fN; none: the default font

    unsigned char flags() const
    {
        return static_cast<unsigned char>((bold ? FormattedText::Bold : 0) |
                                          (italic ? FormattedText::Italic : 0));
    }
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class RtfReader
{
public:
    explicit RtfReader(std::string_view bytes) : m_in(bytes) {}

    FormattedText read()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                if (!closeGroup())
                    break;
            } else if (c == '\\') {
                controlSequence();
                continue;
            } else if (c != '\r' && c != '\n') {
                putCodePageChar(c);
            }
            ++m_pos;
        }
        flushSurrogate();
        return std::move(m_out);
    }

private:
    bool skipping() const { return m_skipFrom != 0; }
    bool readingFontTable() const { return m_fontTableFrom != 0 && m_skipFrom == m_fontTableFrom; }

    // The code page of the text's 8-bit characters: its font's character set where the
    // importer can convert it, else the document's.
    const UpperHalf *upperHalf() const
    {
        const auto it = m_fontUpperHalves.find(m_format.font.value_or(m_defaultFont));
        return it != m_fontUpperHalves.end() ? it->second : m_upperHalf;
    }

    void openGroup()
    {
        m_pendingFallback = 0;
        if (!skipping() && m_depth < kMaxKeptGroups)
            m_kept.push_back(m_format);
        ++m_depth;
    }

    // False once the outermost group has closed: what follows it is not part of the document.
    bool closeGroup()
    {
        m_pendingFallback = 0;
        if (skipping() && m_depth > m_skipFrom) {
            --m_depth;
            return true;
        }
        if (m_skipFrom == m_depth) {
            m_skipFrom = 0;
            m_fontTableFrom = 0;
        }
        if (m_depth <= kMaxKeptGroups && !m_kept.empty()) {
            m_format = m_kept.back();
            m_kept.pop_back();
        }
        if (m_depth > 0)
            --m_depth;
        return m_depth > 0;
    }

    void controlSequence()
    {
        const size_t start = m_pos + 1;
        if (start >= m_in.size()) {
            m_pos = start;
            return;
        }
        const char c = m_in[start];
        if (isLetter(c)) {
            controlWord(start);
            return;
        }
        m_pos = start + 1;
        switch (c) {
        case '\'':
            hexEscape();
            return;
        case '\\':
        case '{':
        case '}':
            putChar(c);
            return;
        case '~':
            putChar('\xa0');
            return;
        case '_':
            putChar('-');
            return;
        case '\r':
        case '\n':
            lineBreak();
            return;
        default:
            break;
        }
        if (consumeFallback())
            return;
        if (c == '*' && !skipping())
            m_skipFrom = m_depth;
    }

    void hexEscape()
    {
        const int high = m_pos < m_in.size() ? hexDigitValue(m_in[m_pos]) : -1;
        const int low = m_pos + 1 < m_in.size() ? hexDigitValue(m_in[m_pos + 1]) : -1;
        if (high < 0 || low < 0) {
            m_pos += high < 0 ? 0 : 1;
            return;
        }
        m_pos += 2;
        putCodePageChar(static_cast<char>(high * 16 + low));
    }

    void controlWord(size_t start)
    {
        size_t end = start;
        while (end < m_in.size() && isLetter(m_in[end]))
            ++end;
        const std::string_view name = m_in.substr(start, end - start);
        bool negative = false;
        if (end < m_in.size() && m_in[end] == '-' && end + 1 < m_in.size() &&
            isDigit(m_in[end + 1])) {
            negative = true;
            ++end;
        }
        bool hasParameter = false;
        int64_t parameter = 0;
        while (end < m_in.size() && isDigit(m_in[end])) {
            hasParameter = true;
            parameter = std::min(kMaxParameter, parameter * 10 + (m_in[end] - '0'));
            ++end;
        }
        if (negative)
            parameter = -parameter;
        if (end < m_in.size() && m_in[end] == ' ')
            ++end;
        m_pos = end;

        const ControlWord *word = findControlWord(name);
        if (word && word->action == Action::Binary) {
            // The raw bytes may hold braces and backslashes: they must never be parsed.
            const auto count = static_cast<size_t>(std::max<int64_t>(parameter, 0));
            m_pos += std::min(count, m_in.size() - m_pos);
            consumeFallback();
            return;
        }
        if (consumeFallback() || !word)
            return;
        applyWord(*word, hasParameter, parameter);
    }

    void applyWord(const ControlWord &word, bool hasParameter, int64_t parameter)
    {
        const bool on = !hasParameter || parameter != 0;
        switch (word.action) {
        case Action::Paragraph:
            lineBreak();
            break;
        case Action::Section:
            sectionBreak();
            break;
        case Action::CodePage:
            if (hasParameter && !skipping())
                m_upperHalf = codePageUpperHalf(static_cast<int>(parameter));
            break;
        case Action::FontTable:
            if (!skipping()) {
                m_skipFrom = m_depth;
                m_fontTableFrom = m_depth;
            }
            break;
        case Action::Font:
            if (hasParameter && readingFontTable())
                m_tableFont = parameter;
            else if (hasParameter && !skipping())
                m_format.font = parameter;
            break;
        case Action::Charset:
            if (hasParameter && readingFontTable() && m_tableFont) {
                if (const auto table = charsetUpperHalf(parameter))
                    m_fontUpperHalves[*m_tableFont] = *table;
                else
                    m_fontUpperHalves.erase(*m_tableFont);
            }
            break;
        case Action::DefaultFont:
            if (hasParameter && !skipping())
                m_defaultFont = parameter;
            break;
        case Action::Tab:
            putChar('\t');
            break;
        case Action::Bold:
            m_format.bold = on;
            break;
        case Action::Italic:
            m_format.italic = on;
            break;
        case Action::Plain:
            m_format.bold = false;
            m_format.italic = false;
            m_format.font.reset();
            break;
        case Action::Unicode:
            if (hasParameter)
                unicodeChar(parameter);
            break;
        case Action::Fallback:
            m_format.fallbackCount = std::max<int64_t>(parameter, 0);
            break;
        case Action::Skip:
            if (!skipping())
                m_skipFrom = m_depth;
            break;
        case Action::Symbol:
            putChar(static_cast<char>(word.symbol));
            break;
        case Action::Binary:
            break;
        }
    }

    // The characters after a \uN stand in for it in readers without Unicode: they are dropped.
    bool consumeFallback()
    {
        if (m_pendingFallback == 0)
            return false;
        --m_pendingFallback;
        return true;
    }

    void unicodeChar(int64_t value)
    {
        // The parameter is a signed 16-bit number; some writers give larger code points as is.
        if (value < 0)
            value += 65536;
        char32_t cp = value < 0 || value > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(value);
        if (m_highSurrogate != 0 && cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (cp - 0xDC00);
            m_highSurrogate = 0;
        }
        flushSurrogate();
        if (cp >= 0xD800 && cp <= 0xDBFF && !skipping()) {
            m_highSurrogate = cp;
            m_surrogateFlags = m_format.flags();
        } else {
            putCodePoint(cp);
        }
        m_pendingFallback = m_format.fallbackCount;
    }

    void putCodePoint(char32_t cp)
    {
        if (skipping())
            return;
        const int byte = unicodeToCp1252(cp);
        if (byte >= 0)
            putText(static_cast<char>(byte));
        else
            m_out.append("&#" + std::to_string(static_cast<uint32_t>(cp)) + ";", m_format.flags());
    }

    void flushSurrogate()
    {
        if (m_highSurrogate == 0)
            return;
        m_out.append("&#" + std::to_string(static_cast<uint32_t>(m_highSurrogate)) + ";",
                     m_surrogateFlags);
        m_highSurrogate = 0;
    }

    // A character of the text in the file's code page: another code page's letters become
    // Windows-1252 bytes where it has them and references otherwise, never other letters.
    void putCodePageChar(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        const UpperHalf *upper = byte < 0x80 ? nullptr : upperHalf();
        if (!upper) {
            putChar(c);
            return;
        }
        if (consumeFallback() || skipping())
            return;
        flushSurrogate();
        const char16_t cp = (*upper)[byte - 0x80];
        putCodePoint(cp != 0 ? cp : U'\uFFFD');
    }

    void putChar(char c)
    {
        if (consumeFallback() || skipping())
            return;
        flushSurrogate();
        putText(c);
    }

    // Line breaks come from paragraph words only, and NUL is no text.
    void putText(char c)
    {
        if (c == '\r' || c == '\n' || c == '\0')
            return;
        m_out.append(c, m_format.flags());
    }

    void lineBreak()
    {
        if (consumeFallback() || skipping())
            return;
        flushSurrogate();
        m_out.append("\r\n", m_format.flags());
    }

    // A page, column or section ends the paragraph that runs into it, so its last word does not
    // run into the next one; after a paragraph end it adds nothing.
    void sectionBreak()
    {
        if (consumeFallback() || skipping())
            return;
        flushSurrogate();
        if (!m_out.chars.empty() && !m_out.chars.ends_with("\r\n"))
            m_out.append("\r\n", m_format.flags());
    }

    std::string_view m_in;
    size_t m_pos = 0;
    size_t m_depth = 0;
    size_t m_skipFrom = 0; // depth of the destination being skipped; 0 when reading text
    int64_t m_pendingFallback = 0;
    char32_t m_highSurrogate = 0;
    unsigned char m_surrogateFlags = 0;
    Format m_format;
    const UpperHalf *m_upperHalf = nullptr; // \ansicpg's; null: Windows-1252 bytes as they are
    size_t m_fontTableFrom = 0;             // depth of the font table while it is read
    std::optional<int64_t> m_tableFont;     // the font table entry being read
    int64_t m_defaultFont = 0;              // \deffN; font 0 when the file names none
    std::map<int64_t, const UpperHalf *> m_fontUpperHalves; // fonts of a set the importer knows
    std::vector<Format> m_kept;
    FormattedText m_out;
};

// A text control reading plain text makes every line a paragraph, whatever ends it.
FormattedText readPlainText(std::string_view bytes)
{
    FormattedText out;
    out.chars.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out.chars += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out.chars += c;
        }
    }
    out.flags.assign(out.chars.size(), 0);
    return out;
}

} // namespace

FormattedText readRtf(std::string_view bytes)
{
    if (!bytes.starts_with("{\\rtf"))
        return readPlainText(bytes);
    return RtfReader(bytes).read();
}

} // namespace kivet
