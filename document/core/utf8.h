#pragma once

// The program's one UTF-8 decoder and encoder. Decoding is strict: overlong forms, surrogates,
// values past U+10FFFF and stray or cut-off bytes are never taken for characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace kivet {

// Decodes the UTF-8 sequence at text[at] and sets *length to its bytes. A malformed byte
// decodes alone, as kMalformedByte plus its value, so that it never equals a character.
inline constexpr char32_t kMalformedByte = 0x110000;
char32_t decodeUtf8(std::string_view text, std::size_t at, std::size_t *length);
// Writes a code point; a malformed byte as decodeUtf8 gives it goes back as that byte.
void appendUtf8(std::string &out, char32_t codePoint);

// The end of the run of ASCII bytes that starts at `at`: pages are mostly ASCII, and the
// conversions copy such runs whole.
std::size_t asciiRunEnd(std::string_view text, std::size_t at);

} // namespace kivet
