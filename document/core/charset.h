#pragma once

// Document text is Windows-1252 bytes. These tables are the only place where those bytes
// meet Unicode, and the only case mapping of the program, so every command agrees on them.

#include <cstddef>
#include <string>
#include <string_view>

namespace kivet {

// The code point that a Windows-1252 byte stands for. The five bytes that the code page
// leaves undefined map to the C1 controls of the same value, so all 256 bytes round-trip.
char32_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte for a code point, or -1 when the code page cannot hold it.
int unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// Code points that Windows-1252 cannot hold become decimal character references ("&#337;"),
// so nothing typed or pasted is lost on save; `references`, when given, counts them. The
// decoding is strict: every byte that is no part of a well-formed sequence (an overlong form,
// a surrogate, a stray or cut-off byte) becomes U+FFFD's reference on its own.
std::string utf8ToCp1252(std::string_view utf8, std::size_t *references = nullptr);

// Case mapping by the Windows-1252 letters: A-Z, the accented letters of the upper half and
// the pairs 8A/9A, 8C/9C, 8E/9E, 9F/FF. Independent of the locale.
unsigned char toLower1252(unsigned char byte);
unsigned char toUpper1252(unsigned char byte);
std::string lower1252(std::string_view text);
std::string upper1252(std::string_view text);

// The value of a hexadecimal digit of either case, or -1 for any other character.
int hexDigitValue(char c);

} // namespace kivet
