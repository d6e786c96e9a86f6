/*
 * Passes texts through one process-wide look-up, null until it is installed, and fills numbered
 * places in patterns.
 */
#include "shared/core/translate.h"

namespace kivet {
namespace {

TranslationLookup g_lookup = nullptr;

} // namespace

void setTranslationLookup(TranslationLookup lookup)
{
    g_lookup = lookup;
}

std::string translate(const char *context, const char *text)
{
    return g_lookup ? g_lookup(context, text) : std::string(text);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number without a value is copied as written: with two values, "%3" stays. Just one
            // digit is read, so "%10" is the first value followed by "0".
            if (number < values.size()) {
                filled += values.begin()[number];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

} // namespace kivet
