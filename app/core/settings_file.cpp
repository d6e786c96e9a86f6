/*
 * Holds a settings file as sections of lines, each line with its original text and break, so that
 * whatever is not written to comes out of bytes() unchanged. The constructor splits the text and
 * indexes the keys of each section; lookups go through findSection and then findKey. Writes alter
 * or insert single lines in memory, and nothing reaches the disk before save. The typed readers
 * and writers all rest on value and writeString, where the quoting rules of encodedValue and
 * decodedValue meet.
 */
#include "app/core/settings_file.h"

#include "document/core/charset.h"
#include "document/core/file_io.h"
#include "document/core/text_rules.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/stat.h>

namespace kivet {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Compares byte by byte with the lowering that the key index also uses, so sections and keys
// follow the same idea of letter case.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toLower1252(static_cast<unsigned char>(a[i])) !=
            toLower1252(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool inQuotes(std::string_view text)
{
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// Blanks around a value are layout, and one pair of enclosing double quotes protects a value
// that begins or ends with blanks or quotes, so every value reads back as it was written.
std::string_view decodedValue(std::string_view raw)
{
    // The result is a view into raw and lives no longer than it. Blanks outside the quotes go and
    // those inside stay; a second pair of quotes further in is part of the value.
    const std::string_view value = trimmed(raw);
    return inQuotes(value) ? value.substr(1, value.size() - 2) : value;
}

// A line break inside a value would start a new line of the file (another key or section),
// so it is written as a blank.
std::string encodedValue(std::string_view value)
{
    std::string text(value);
    for (char &c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    // A value that is itself in quotes gets a second pair, since decodedValue would otherwise
    // strip its own: "x" is stored as ""x"". A quote at one end alone needs no protection.
    const bool needsQuotes =
        !text.empty() && (isBlank(text.front()) || isBlank(text.back()) || inQuotes(text));
    return needsQuotes ? '"' + text + '"' : text;
}

} // namespace

std::optional<int> parseSettingsInteger(std::string_view text)
{
    text = trimmed(text);
    // A bare "0x" is too short for this branch and fails in the decimal loop at the x. So does a
    // signed form such as "-0x10", because the sign comes first.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t value = 0;
        for (const char c : text.substr(2)) {
            const int digit = hexDigitValue(c);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Checked after each digit, so the 64-bit value cannot overflow however long the text
            // is; leading zeros do no harm.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        // Goes through 32 unsigned bits to keep the pattern: 0xFFFFFFFF becomes -1.
        return static_cast<int>(static_cast<std::uint32_t>(value));
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches empty text and a sign with nothing after it, which the loop below would take as 0.
    if (text.empty())
        return std::nullopt;
    // The negative side reaches one further: -2147483648 is accepted while 2147483648 is not. The
    // sign is applied in 64 bits, where that value can still be negated.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

void SettingsFile::Section::add(Line line)
{
    // emplace leaves an existing entry alone, so of two keys with the same name the first one is
    // found. The index is taken before the line is appended, when the size equals the line's
    // future position.
    if (line.isKey)
        keys.emplace(lower1252(line.key), lines.size());
    lines.push_back(std::move(line));
}

SettingsFile::SettingsFile(std::string_view bytes)
{
    m_lfOnly = detectLineBreak(bytes) == LineBreak::Lf;
    // Lines ahead of the first header need a section to go to; it has no name and no header.
    m_sections.push_back(Section{});
    std::size_t start = 0;
    // "\r\n", "\n" and a lone "\r" all end a line, so no value ever holds a line break.
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view text = bytes.substr(start, end - start);
        // On a last line without a break, end is already the size of the text; the bound keeps
        // next there and the ending comes out empty.
        std::size_t next = std::min(end + 1, bytes.size());
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++next;
        const std::string ending(bytes.substr(end, next - end));
        start = next;

        const std::string_view content = trimmed(text);
        const std::size_t close = content.find(']');
        // Text after the bracket does not count for the name but stays in the line: "[ Editor ] x"
        // opens the section Editor. A line with "[" and no "]" is tried as a key below.
        if (!content.empty() && content.front() == '[' && close != std::string_view::npos) {
            m_sections.push_back(
                Section{std::string(trimmed(content.substr(1, close - 1))), true, {}, {}});
            // The header is stored as the section's first line, which is how bytes() gets to write
            // it back.
            m_sections.back().add(Line{std::string(text), false, {}, {}, ending});
            continue;
        }
        Line line{std::string(text), false, {}, {}, ending};
        const std::size_t equals = content.find('=');
        // A commented-out setting such as ";Zoom=3" contains an equals sign too, and must not be
        // found as a key.
        const bool comment = !content.empty() && (content.front() == ';' || content.front() == '#');
        if (!comment && equals != std::string_view::npos) {
            line.isKey = true;
            // The first equals sign divides the line, so "a=b=c" is the key a with the value
            // "b=c".
            line.key = trimmed(content.substr(0, equals));
            line.value = decodedValue(content.substr(equals + 1));
        }
        m_sections.back().add(std::move(line));
    }
}

std::optional<SettingsFile> SettingsFile::read(const std::string &path, std::string *error)
{
    struct stat st
    {
    };
    // Just these two errors mean that there is no file. Any other failure of stat goes on to the
    // read, which must not be mistaken for an empty file.
    if (stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return SettingsFile();
    const auto bytes = readFileBytes(path, error, kMaxFileSize);
    if (!bytes)
        return std::nullopt;
    return SettingsFile(*bytes);
}

SettingsFile SettingsFile::load(const std::string &path)
{
    // An unreadable file looks like an empty one from here on, so a caller that means to save
    // needs read instead, where the two differ.
    return read(path).value_or(SettingsFile());
}

std::size_t SettingsFile::findSection(std::string_view name) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        // The header test keeps an empty name from matching the lines before the first header.
        if (m_sections[i].hasHeader && sameName(m_sections[i].name, name))
            return i;
    }
    return kNone;
}

std::size_t SettingsFile::findKey(const Section &section, std::string_view key)
{
    // The index holds lowered names, so the key looked for is lowered the same way.
    const auto found = section.keys.find(lower1252(key));
    return found == section.keys.end() ? kNone : found->second;
}

std::optional<std::string> SettingsFile::value(std::string_view section, std::string_view key) const
{
    const std::size_t s = findSection(section);
    if (s == kNone)
        return std::nullopt;
    const std::size_t k = findKey(m_sections[s], key);
    if (k == kNone)
        return std::nullopt;
    return m_sections[s].lines[k].value;
}

std::string SettingsFile::readString(std::string_view section, std::string_view key,
                                     const std::string &fallback) const
{
    return value(section, key).value_or(fallback);
}

int SettingsFile::readInteger(std::string_view section, std::string_view key, int fallback) const
{
    const auto text = value(section, key);
    if (!text)
        return fallback;
    return parseSettingsInteger(*text).value_or(fallback);
}

bool SettingsFile::readBool(std::string_view section, std::string_view key, bool fallback) const
{
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void SettingsFile::writeString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    std::size_t s = findSection(section);
    if (s == kNone) {
        // The new section gets its header line at once; without it bytes() would put the keys
        // under the section before.
        m_sections.push_back(Section{std::string(section), true, {}, {}});
        m_sections.back().add(Line{"[" + std::string(section) + "]", false, {}, {}, lineBreak()});
        s = m_sections.size() - 1;
    }
    Section &target = m_sections[s];
    const std::string encoded = encodedValue(value);
    const std::size_t k = findKey(target, key);
    if (k != kNone) {
        Line &line = target.lines[k];
        // The line keeps the key's spelling from the file and its own break. Blanks around the
        // equals sign are not kept.
        line.text = line.key + "=" + encoded;
        // Decoded from the encoded text, so a read now gives what a later load of the saved file
        // would: a line break in the value already reads as a blank.
        line.value = decodedValue(encoded);
        return;
    }
    // A new key goes after the section's last non-blank line, ahead of blank lines that
    // separate it from the next section: no key stands after it to be moved on.
    auto position = target.lines.end();
    while (position != target.lines.begin() && trimmed((position - 1)->text).empty())
        --position;
    // The index is worked out before the insert, which invalidates position. With the lines
    // "[Editor]", "Zoom=3" and a blank one, the new key gets index 2 and the blank line moves to
    // 3.
    target.keys.emplace(lower1252(key), static_cast<std::size_t>(position - target.lines.begin()));
    target.lines.insert(position, Line{std::string(key) + "=" + encoded, true, std::string(key),
                                       std::string(decodedValue(encoded)), lineBreak()});
}

void SettingsFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void SettingsFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

std::vector<SettingsFile::Entry> SettingsFile::entries() const
{
    std::vector<Entry> result;
    // Walks the lines and not the key index, which keeps the file's order and lists repeated keys
    // each time they occur.
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            if (line.isKey)
                result.push_back(Entry{section.name, line.key, line.value});
        }
    }
    return result;
}

std::string SettingsFile::bytes() const
{
    std::string out;
    bool unended = false; // the line before had no break: the file's last line, now followed
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            // A file ending in "Zoom=3" without a break would otherwise run into the line added
            // after it. The break is added just when something follows, so an untouched file keeps
            // its unended last line.
            if (unended)
                out += lineBreak();
            out += line.text;
            out += line.end;
            unended = line.end.empty();
        }
    }
    return out;
}

bool SettingsFile::save(const std::string &path, std::string *error) const
{
    return writeFileAtomically(path, bytes(), error);
}

} // namespace kivet
