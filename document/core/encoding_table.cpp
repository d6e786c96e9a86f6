/*
 * Holds one table of the supported encodings and answers lookups in it, by enum value for an entry
 * or its name, and by label for the encoding a page declares. Labels are kept in one string per
 * entry, separated by single spaces and in lower case. A label asked for is lowered first and then
 * compared with each of them in turn. Every lookup is a linear search, which is enough for a table
 * this small.
 */
#include "document/core/encoding_table.h"

#include <algorithm>
#include <string>

namespace kivet {
namespace {

// The labels are those browsers accept for each encoding, so that a page declaring any of them
// opens as a browser shows it.
constexpr EncodingEntry kEncodings[] = {
    {Encoding::Utf8, "UTF-8", "", "utf-8 utf8 unicode-1-1-utf-8"},
    {Encoding::Iso8859_1, "ISO-8859-1", "ISO-8859-1",
     "iso-8859-1 iso8859-1 iso88591 iso_8859-1 iso_8859-1:1987 latin1 l1 iso-ir-100 cp819 "
     "ibm819 csisolatin1"},
    {Encoding::Iso8859_2, "ISO-8859-2", "ISO-8859-2",
     "iso-8859-2 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 latin2 l2 iso-ir-101 csisolatin2"},
    {Encoding::Iso8859_3, "ISO-8859-3", "ISO-8859-3",
     "iso-8859-3 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 latin3 l3 iso-ir-109 csisolatin3"},
    {Encoding::Iso8859_4, "ISO-8859-4", "ISO-8859-4",
     "iso-8859-4 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 latin4 l4 iso-ir-110 csisolatin4"},
    {Encoding::Iso8859_5, "ISO-8859-5", "ISO-8859-5",
     "iso-8859-5 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988 cyrillic iso-ir-144 "
     "csisolatincyrillic"},
    {Encoding::Iso8859_6, "ISO-8859-6", "ISO-8859-6",
     "iso-8859-6 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987 iso-8859-6-e iso-8859-6-i arabic "
     "asmo-708 ecma-114 iso-ir-127 csisolatinarabic csiso88596e csiso88596i"},
    {Encoding::Iso8859_7, "ISO-8859-7", "ISO-8859-7",
     "iso-8859-7 iso8859-7 iso88597 iso_8859-7 iso_8859-7:1987 greek greek8 elot_928 ecma-118 "
     "iso-ir-126 sun_eu_greek csisolatingreek"},
    {Encoding::Iso8859_8, "ISO-8859-8", "ISO-8859-8",
     "iso-8859-8 iso8859-8 iso88598 iso_8859-8 iso_8859-8:1988 iso-8859-8-e iso-8859-8-i hebrew "
     "visual logical iso-ir-138 csisolatinhebrew csiso88598e csiso88598i"},
    {Encoding::Iso8859_9, "ISO-8859-9", "ISO-8859-9",
     "iso-8859-9 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 latin5 l5 iso-ir-148 csisolatin5"},
    {Encoding::Iso8859_10, "ISO-8859-10", "ISO-8859-10",
     "iso-8859-10 iso8859-10 iso885910 iso_8859-10 latin6 l6 iso-ir-157 csisolatin6"},
    {Encoding::Iso8859_11, "ISO-8859-11", "ISO-8859-11",
     "iso-8859-11 iso8859-11 iso885911 iso_8859-11"},
    {Encoding::Iso8859_13, "ISO-8859-13", "ISO-8859-13",
     "iso-8859-13 iso8859-13 iso885913 iso_8859-13 latin7 l7"},
    {Encoding::Iso8859_14, "ISO-8859-14", "ISO-8859-14",
     "iso-8859-14 iso8859-14 iso885914 iso_8859-14 latin8 l8 iso-ir-199 iso-celtic"},
    {Encoding::Iso8859_15, "ISO-8859-15", "ISO-8859-15",
     "iso-8859-15 iso8859-15 iso885915 iso_8859-15 latin9 latin-9 l9 csisolatin9"},
    {Encoding::Iso8859_16, "ISO-8859-16", "ISO-8859-16",
     "iso-8859-16 iso8859-16 iso885916 iso_8859-16 latin10 l10 iso-ir-226"},
    {Encoding::Koi8R, "KOI8-R", "KOI8-R", "koi8-r koi8_r koi8 koi cskoi8r"},
    {Encoding::Koi8U, "KOI8-U", "KOI8-U", "koi8-u koi8-ru"},
    {Encoding::Windows1250, "Windows-1250", "CP1250", "windows-1250 cp1250 x-cp1250"},
    {Encoding::Windows1251, "Windows-1251", "CP1251", "windows-1251 cp1251 x-cp1251"},
    {Encoding::Windows1252, "Windows-1252", "", "windows-1252 cp1252 x-cp1252"},
    {Encoding::Windows1253, "Windows-1253", "CP1253", "windows-1253 cp1253 x-cp1253"},
    {Encoding::Windows1254, "Windows-1254", "CP1254", "windows-1254 cp1254 x-cp1254"},
    {Encoding::Windows1255, "Windows-1255", "CP1255", "windows-1255 cp1255 x-cp1255"},
    {Encoding::Windows1256, "Windows-1256", "CP1256", "windows-1256 cp1256 x-cp1256"},
    {Encoding::Windows1257, "Windows-1257", "CP1257", "windows-1257 cp1257 x-cp1257"},
    {Encoding::Windows1258, "Windows-1258", "CP1258", "windows-1258 cp1258 x-cp1258"},
};

// Compares whole labels, not parts of the string: "l1" is not found in "latin10 l10 iso-ir-226",
// though the characters occur there, because the pieces compared are "latin10", "l10" and
// "iso-ir-226".
bool listsLabel(std::string_view labels, std::string_view label)
{
    for (std::size_t at = 0; at < labels.size();) {
        // No space follows the last label, so find gives npos and the minimum turns it into the
        // string's end. The next start then lies past the end and stops the loop.
        const std::size_t end = std::min(labels.find(' ', at), labels.size());
        if (labels.substr(at, end - at) == label)
            return true;
        at = end + 1;
    }
    return false;
}

} // namespace

std::span<const EncodingEntry> encodingEntries()
{
    // The span points into the constant table, so it stays valid for the whole run and keeps the
    // table's order.
    return kEncodings;
}

const EncodingEntry &encodingEntry(Encoding encoding)
{
    // The result of the search is dereferenced without a test, so every Encoding value must have
    // an entry in kEncodings. A new value needs its row there before anything asks for its name.
    return *std::find_if(
        std::begin(kEncodings), std::end(kEncodings),
        [encoding](const EncodingEntry &entry) { return entry.encoding == encoding; });
}

std::string_view encodingName(Encoding encoding)
{
    return encodingEntry(encoding).name;
}

std::optional<Encoding> encodingOfLabel(std::string_view label)
{
    const std::string lowered = asciiLowered(label);
    // Spaces separate the labels in the table, so a label that is empty or holds a space can name
    // no encoding. Blanks around a label are not trimmed: " utf-8" is refused, and the caller has
    // to strip them.
    if (lowered.empty() || lowered.find(' ') != std::string::npos)
        return std::nullopt;
    for (const EncodingEntry &entry : kEncodings) {
        // Only the label asked for has been lowered, so a capital letter in the table's labels
        // would make that label impossible to find.
        if (listsLabel(entry.labels, lowered))
            return entry.encoding;
    }
    return std::nullopt;
}

std::string asciiLowered(std::string_view text)
{
    std::string lowered(text);
    // Only A to Z change, by the fixed distance of 32 and whatever the locale. Bytes from 0x80 up
    // stay as they are, so the length and any multi-byte sequences are kept: "UTF-8" becomes
    // "utf-8", while "É" (C3 89) is left alone.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lowered;
}

} // namespace kivet
