#pragma once

// The encodings a document can be kept in, by name: what the status line and the menus show,
// how a recovery copy names them, and the names a page may declare its charset by.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kivet {

enum class Encoding {
    Windows1252,
    Utf8,
    Iso8859_1,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_9,
    Iso8859_10,
    Iso8859_11,
    Iso8859_13,
    Iso8859_14,
    Iso8859_15,
    Iso8859_16,
    Koi8R,
    Koi8U,
    Windows1250,
    Windows1251,
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
};

struct EncodingEntry
{
    Encoding encoding;
    std::string_view name;      // "ISO-8859-2", as the status line and the menus show it
    std::string_view tableName; // the generated code page table's; empty for UTF-8, Windows-1252
    std::string_view labels;    // lower-case names a page may declare, separated by blanks
};

// In the order the menus list them: UTF-8, the ISO 8859 family, KOI8, the Windows code pages.
std::span<const EncodingEntry> encodingEntries();
const EncodingEntry &encodingEntry(Encoding encoding);
std::string_view encodingName(Encoding encoding);
// The encoding a declared charset names ("latin2", "windows-1251"), matched without regard to
// ASCII case; nothing for a name not known here.
std::optional<Encoding> encodingOfLabel(std::string_view label);

// The text with its ASCII capitals made small and every other byte kept, as charset names and
// the markup around them compare.
std::string asciiLowered(std::string_view text);

} // namespace kivet
