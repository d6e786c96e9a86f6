/*
 * Turns the environment's locale settings into an ordered list of languages without repeats. The
 * variables are read through the function passed in, and addLanguage cuts each entry down and
 * appends what the list does not hold yet.
 */
#include "shared/core/user_languages.h"

#include <algorithm>
#include <string_view>

namespace kivet {
namespace {

void addLanguage(std::string_view entry, std::vector<std::string> &languages)
{
    // "de_AT.UTF-8@euro": the codeset and the modifier say nothing about the language.
    entry = entry.substr(0, entry.find_first_of(".@"));
    if (entry.empty())
        return;
    // The codeset is already gone here, so "C.UTF-8" also becomes "en".
    const std::string full = entry == "C" || entry == "POSIX" ? "en" : std::string(entry);
    const std::string bare = full.substr(0, full.find('_'));
    for (const std::string &language : {full, bare}) {
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(language);
    }
}

} // namespace

std::vector<std::string> userLanguages(const std::function<const char *(const char *)> &variable)
{
    std::vector<std::string> languages;
    if (const char *list = variable("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            addLanguage(rest.substr(0, colon), languages);
            // An empty entry, as in "de::fr", reaches addLanguage and is ignored there.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = variable(name);
        // A variable set to an empty text counts as unset, so the next one is tried.
        if (value && *value) {
            addLanguage(value, languages);
            break;
        }
    }
    return languages;
}

} // namespace kivet
