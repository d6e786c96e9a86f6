#pragma once

// The settings file in the common initialisation layout: "[Section]" lines and "Key=Value"
// lines. Names are found without regard to letter case; every line the program does not
// know (other sections, other keys, comments, stray text) is written back as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kivet {

class SettingsFile
{
public:
    SettingsFile() = default;
    explicit SettingsFile(std::string_view bytes);

    // The file as it stands; a missing one is empty. nullopt, with *error telling why, when it
    // exists but cannot be read whole (no permission, a folder or a device, over kMaxFileSize):
    // such a file must never be written over.
    static std::optional<SettingsFile> read(const std::string &path, std::string *error = nullptr);
    // For reading the settings: a file that cannot be read gives every key its default.
    static SettingsFile load(const std::string &path);
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

    // The value of the first key of that name in the first section of that name.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    std::string readString(std::string_view section, std::string_view key,
                           const std::string &fallback) const;
    // Decimal or "0x"/"0X" hexadecimal; anything else, an overflow included, gives fallback.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    // An integer as above: 0 is false, any other number true.
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // Replaces the value in place, or appends the key to its section, or appends the section.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    struct Entry
    {
        std::string section;
        std::string key;
        std::string value;
    };
    // Every key of the file in file order, with the name of its section.
    std::vector<Entry> entries() const;

    // The whole file: each line read ends as it ended in the file (a damaged file's lone "\r"
    // included); lines the program adds end with the file's line break ("\r\n" for a new file).
    std::string bytes() const;

    // Writes atomically: on failure the old file stays as it was and *error tells why. Only a
    // regular file (or a new one) is written; a folder, a device or a pipe is left alone.
    bool save(const std::string &path, std::string *error = nullptr) const;

private:
    struct Line
    {
        std::string text; // as read, or rebuilt after a write
        bool isKey = false;
        std::string key;
        std::string value;
        std::string end; // the line's break as read; "" for the file's last, unended line
    };
    struct Section
    {
        std::string name;
        bool hasHeader = false; // false only for the lines before the first header
        std::vector<Line> lines;
        // Each key, its letters lowered, to its first line: a file with many keys is read and
        // written in time that grows with its length, not its square.
        std::unordered_map<std::string, std::size_t> keys;

        void add(Line line);
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::string lineBreak() const { return m_lfOnly ? "\n" : "\r\n"; }
    std::size_t findSection(std::string_view name) const;
    static std::size_t findKey(const Section &section, std::string_view key);

    std::vector<Section> m_sections;
    bool m_lfOnly = false;
};

// A decimal or "0x" hexadecimal integer as the settings file holds it; nullopt when the text
// is no number or does not fit 32 bits (hexadecimal up to 0xFFFFFFFF, taken as its bit pattern).
std::optional<int> parseSettingsInteger(std::string_view text);

} // namespace kivet
