/*
 * Checks the words offered while HTML is typed. completionPlace reads the text before the caret
 * and decides whether an element, an attribute or a character reference is being written there,
 * and completionWords lists the vocabulary that fits that place. One test looks at the vocabulary
 * tables directly, and the other sends pieces of markup through both steps.
 */
#include "document/core/completion.h"
#include "document/core/html_vocabulary.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

// Gives an empty list both when the text offers no place to complete and when a place has no
// fitting word, so the caller cannot tell the two apart.
std::vector<std::string> wordsAt(std::string_view before)
{
    std::vector<std::string> words;
    if (const auto place = completionPlace(before)) {
        for (const CompletionWord &word : completionWords(*place))
            words.emplace_back(word.word);
    }
    return words;
}

} // namespace

TEST(Completion, VocabularyRows)
{
    // Element names are found in either case: "IMG" finds the row of img.
    const ElementWords *img = findElement("IMG");
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->isVoid);
    EXPECT_NE(std::string(img->attributes).find("srcset"), std::string::npos);
    const ElementWords *a = findElement("a");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVoid);
    EXPECT_EQ(a->attributes,
              "charset coords download href hreflang name ping referrerpolicy rel rev shape "
              "target type");
    EXPECT_EQ(findElement("blockquote")->attributes, "cite");
    EXPECT_TRUE(findElement("br")->isVoid);
    EXPECT_FALSE(findElement("p")->isVoid);
    EXPECT_EQ(findElement("nosuch"), nullptr);
    // The blanks around the name make this a search for the whole word, so a longer name that
    // contains "class" would not satisfy it.
    EXPECT_NE(std::string(globalAttributes()).find(" class "), std::string::npos);

    const auto references = characterReferences();
    const auto character = [&references](std::string_view name) {
        for (const CharacterReference &r : references) {
            if (r.name == name)
                return std::string(r.utf8);
        }
        return std::string("(none)");
    };
    EXPECT_EQ(character("amp;"), "&");
    EXPECT_EQ(character("eacute;"), "\xc3\xa9");
    EXPECT_EQ(character("Eacute;"), "\xc3\x89");
    EXPECT_EQ(character("nbsp;"), "\xc2\xa0");
    EXPECT_EQ(character("euro;"), "\xe2\x82\xac");
    // One reference can stand for two code points: here U+2242 and the combining stroke U+0338.
    EXPECT_EQ(character("NotEqualTilde;"), "\xe2\x89\x82\xcc\xb8");
    EXPECT_EQ(character("amp"), "(none)"); // the forms without ";" are left out
    EXPECT_GT(references.size(), 2000u);
}

TEST(Completion, PlacesAndWords)
{
    // The prefix is what was typed after the "<". The last field names the element and is filled
    // for attributes, as in the img case below.
    EXPECT_EQ(completionPlace("<p><bl"), (CompletionPlace{CompletionKind::Element, "bl", {}}));
    EXPECT_EQ(wordsAt("<p><bl"), (std::vector<std::string>{"blink", "blockquote"}));
    EXPECT_EQ(wordsAt("<BLo"), (std::vector<std::string>{"blockquote"}));
    EXPECT_EQ(completionPlace("<img al"),
              (CompletionPlace{CompletionKind::Attribute, "al", "img"}));
    EXPECT_EQ(wordsAt("<img al"), (std::vector<std::string>{"align", "alt"}));
    EXPECT_EQ(wordsAt("<a class=\"x\"\r\n  hr"), (std::vector<std::string>{"href", "hreflang"}));
    EXPECT_EQ(wordsAt("<div ti"), (std::vector<std::string>{"title"}));
    // An element missing from the vocabulary still gets the global attributes.
    EXPECT_EQ(wordsAt("<x-widget cl"), (std::vector<std::string>{"class"}));
    EXPECT_EQ(wordsAt("caf&eac"), (std::vector<std::string>{"eacute;"}));
    EXPECT_EQ(wordsAt("<a title=\"&eac"), (std::vector<std::string>{"eacute;"}));
    // References keep their case, unlike element names: "&Eac" offers the capital letter and not
    // eacute.
    EXPECT_EQ(wordsAt("&Eac"), (std::vector<std::string>{"Eacute;"}));

    // Covers an empty prefix, plain text, numeric references, comments, script and style content,
    // end tags, attribute values and a prefix that fits no word.
    for (const char *nothing : {"", "<", "plain words", "a b", "<p>text and mo", "<2", "&#3",
                                "<!-- <bl", "<script>if (a <b", "<style>p &am", "<a title=\"x <bl",
                                "<a href=x>and ti", "</di", "<img al=\"a", "&zzzz"}) {
        EXPECT_TRUE(wordsAt(nothing).empty()) << nothing;
    }
}
