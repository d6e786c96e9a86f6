#pragma once

// The program's texts in the user's language. The English text is the key: the Qt side installs
// the look-up at start; before that, and for a text without a translation, the English comes
// back unchanged.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text in a table; it is translated where it is shown, with the same context.
#define KIVET_TEXT(context, text) text

namespace kivet {

using TranslationLookup = std::string (*)(const char *context, const char *text);

void setTranslationLookup(TranslationLookup lookup);

// The text in the user's language, UTF-8.
std::string translate(const char *context, const char *text);

// The pattern with %1 ... %9 replaced by the values in one pass: a value that holds "%2" stays
// as it is. A translation may put the numbers in another order.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace kivet
