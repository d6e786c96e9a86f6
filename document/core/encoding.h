#pragma once

// A document is UTF-8 or in a single-byte encoding (Windows-1252, the ISO 8859 family, KOI8, the
// other Windows code pages). Every rule that depends on which one lives here: how a file is
// recognised, how its text meets Unicode, what one character is, which letters change case.
// Commands pass the document's encoding along and never look at bytes themselves.

#include "document/core/encoding_table.h"
#include "document/core/utf8.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

// How a file was read, and so how it is written back.
struct FileFormat
{
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false; // UTF-8 that began with EF BB BF; the mark goes back on save
    bool invalidUtf8 = false;   // looks like UTF-8 but holds a sequence UTF-8 forbids
    bool operator==(const FileFormat &) const = default;
};

struct RecognisedFile
{
    FileFormat format;
    std::string_view text; // the file's bytes without the byte-order mark
};

// UTF-8 when the file starts with a byte-order mark, or is valid UTF-8 with at least one
// multi-byte sequence, or is pure ASCII that declares UTF-8 in its first 4 KB. Otherwise the
// single-byte encoding it declares there, else Windows-1252. A file with a mark but an invalid
// sequence is single-byte, mark included, so that no byte changes.
RecognisedFile recogniseFile(std::string_view bytes);

// The file read as the user says it is, for Reload as: nothing when it is not valid UTF-8 and
// UTF-8 was asked for (its text could not be held without loss).
std::optional<RecognisedFile> readFileAs(std::string_view bytes, Encoding encoding);

// The encoding that the first charset declaration in the first 4 KB names, when it is one of
// these.
std::optional<Encoding> declaredEncoding(std::string_view bytes);

// The bytes that a save writes for a document's text.
std::string fileBytes(std::string_view text, const FileFormat &format);

// What the status line shows: "UTF-8", "UTF-8 with BOM", the encoding's name ("ISO-8859-2")
// and, for a file that was nearly UTF-8, "Windows-1252 (not valid UTF-8)"; in English,
// translated with the context "FileFormat" where it is shown.
std::string_view formatName(const FileFormat &format);

bool isValidUtf8(std::string_view bytes);

// Document text to the UTF-8 that Unicode text (the control, captions, fields) uses.
std::string toUtf8(std::string_view text, Encoding encoding);
// Unicode text to document text: in a single-byte encoding a character it cannot hold becomes
// "&#N;"; in UTF-8 a malformed sequence becomes U+FFFD, so the document stays valid UTF-8.
std::string fromUtf8(std::string_view utf8, Encoding encoding);
// The program's own texts are Windows-1252; this is how they go into a document.
std::string fromProgramText(std::string_view windows1252, Encoding encoding);

struct ConvertedText
{
    std::string text;
    std::size_t references = 0; // characters written as "&#N;"
};

// A document's whole text in another encoding: every character the target holds stays as it
// is, the others are written as "&#N;".
ConvertedText convertText(std::string_view text, Encoding from, Encoding to);

// Offsets that the program calls characters: bytes in a single-byte encoding, code points in
// UTF-8.
std::size_t characterCount(std::string_view text, Encoding encoding);
// The byte offset of a character offset; the text's size for one past its end.
std::size_t byteOffsetOf(std::string_view text, std::size_t character, Encoding encoding);
std::size_t characterOffsetOf(std::string_view text, std::size_t byteOffset, Encoding encoding);
// The byte offset after the character that starts at `at`.
std::size_t nextCharacter(std::string_view text, std::size_t at, Encoding encoding);

// Letter case: the Windows-1252 letters by their own table in Windows-1252 and UTF-8; in UTF-8
// also every other letter with a simple Unicode case mapping, in the other single-byte encodings
// each letter whose other case the code page holds. Characters are never added or removed,
// though a UTF-8 character may change its byte length.
std::string lowerText(std::string_view text, Encoding encoding);
std::string upperText(std::string_view text, Encoding encoding);

// One UTF-8 code point by the same rules. A value above U+10FFFF (a malformed byte, as
// decodeUtf8 gives it) stays as it is.
char32_t lowerCodePoint(char32_t codePoint);
char32_t upperCodePoint(char32_t codePoint);

// Unicode's simple case folding (CaseFolding.txt, statuses C and S), by which a search ignores
// case: "ς" and "σ", "µ" and "μ", "K" (Kelvin) and "k" are one. One code point to one, so a
// match has as many characters as the text searched for. A malformed byte stays as it is.
char32_t foldCodePoint(char32_t codePoint);
// Every code point that folds to `folded` (itself included when it is its own folding): the
// characters that a case-insensitive search for it must accept.
std::vector<char32_t> codePointsFoldingTo(char32_t folded);

} // namespace kivet
