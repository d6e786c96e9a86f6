/*
 * Checks how messages are filled in, how a translation lookup is installed and removed, and how
 * the environment becomes an ordered list of languages. The first and last are run from tables;
 * the lookup is state shared by the whole process, so its test must leave none behind.
 */
#include "shared/core/translate.h"
#include "shared/core/user_languages.h"

#include <gtest/gtest.h>
#include <map>

TEST(FillIn, PutsEachValueInItsPlaceOnce)
{
    // A place without a value, such as %3 with one value given, stays in the text, as does a
    // percent sign that no digit follows.
    const struct
    {
        const char *pattern;
        std::initializer_list<std::string_view> values;
        const char *filled;
    } cases[] = {
        {"Cannot open file %1\r\n%2",
         {"a.htm", "No such file"},
         "Cannot open file a.htm\r\nNo such file"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1", {"%2"}, "%2"}, // a value is never filled in again
        {"100% of %1", {"it"}, "100% of it"},
        {"%3 is missing", {"a"}, "%3 is missing"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kivet::fillIn(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(Translate, GivesTheEnglishUntilALookUpIsSetAndAfterItIsTakenAway)
{
    EXPECT_EQ(kivet::translate("Menus", "&File"), "&File");
    kivet::setTranslationLookup([](const char *, const char *text) {
        return std::string(text) == "&File" ? std::string("&Datei") : std::string(text);
    });
    EXPECT_EQ(kivet::translate("Menus", "&File"), "&Datei");
    // Without this the lookup would stay set for tests that run later in the same process.
    kivet::setTranslationLookup(nullptr);
    EXPECT_EQ(kivet::translate("Menus", "&File"), "&File");
}

TEST(UserLanguages, LanguageListFirstThenTheFirstLocaleVariableThatIsSet)
{
    using Environment = std::map<std::string, std::string>;
    // With LANGUAGE de_CH:fr::de and LANG en_GB.UTF-8, de_CH brings de after it, fr follows, the
    // empty entry is skipped, the second de is dropped, and en_GB and en come last. The locale C
    // counts as English, and an empty LC_ALL as not set.
    const struct
    {
        Environment environment;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "C"}}, {"en"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {"fr", "en"}},
        {{{"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"fr_CA", "fr"}},
        {{{"LC_MESSAGES", "de_AT@euro"}, {"LANG", "fr_FR"}}, {"de_AT", "de"}},
        {{{"LANGUAGE", "de_CH:fr::de"}, {"LANG", "en_GB.UTF-8"}},
         {"de_CH", "de", "fr", "en_GB", "en"}},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
    };
    for (const auto &c : cases) {
        // The variables come from the table and not from the real environment. The returned
        // pointers point into the case's map, which outlives the call.
        const auto languages = kivet::userLanguages([&](const char *name) -> const char * {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(languages, c.languages);
    }
}
