// The spell check's rules: which bytes of a page are words, the walk with its answers, and the
// user dictionary file.

#include "document/core/encoding_table.h"
#include "document/core/file_io.h"
#include "document/core/single_byte.h"
#include "document/core/spell_walk.h"
#include "document/core/spell_words.h"
#include "document/core/user_dictionary.h"
#include "document/core/utf8.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

using namespace kivet;
using testing::ElementsAre;

namespace {

std::vector<std::string> wordsOf(std::string_view text, Encoding encoding = Encoding::Windows1252)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (const auto word = nextWord(text, at, encoding)) {
        words.emplace_back(text.substr(word->start, word->length));
        at = word->end();
    }
    return words;
}

// Knows the words it was given; suggests the word with "s" appended, a dozen times.
class FakeSpeller : public Speller
{
public:
    explicit FakeSpeller(std::set<std::string> words) : m_words(std::move(words)) {}
    bool knows(std::string_view word) override
    {
        ++asked;
        return m_words.contains(std::string(word));
    }
    std::vector<std::string> suggestions(std::string_view word) override
    {
        return std::vector<std::string>(12, std::string(word) + "s");
    }
    int asked = 0;

private:
    std::set<std::string> m_words;
};

} // namespace

TEST(SpellWords, OnlyTheProseBetweenTheMarkupIsWords)
{
    const struct
    {
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"<p class=\"x\">Hello world</p>", {"Hello", "world"}},
        {"a<!-- not words -->b <!--unclosed words", {"a", "b"}},
        {"<a title=\"x > y\" href='q>r'>link</a>", {"link"}},
        {"x<script>var wrods = 1;</script>y<STYLE type=\"text/css\">p { colr: red }</style>z",
         {"x", "y", "z"}},
        {"<script src=\"a.js\"/>after", {"after"}},
        {"&nbsp;one&amp;two &#160;three", {"one", "two", "three"}},
        {"caf&eacute; na&#239;ve ok", {"ok"}},
        {"mp3 2nd snake_case x86 plain", {"plain"}},
        {"see http://example.com/wrod, www.exmaple.org or me@exmaple.com now",
         {"see", "or", "now"}},
        {"mailto:someone here", {"here"}},
        {"don't 'quoted' it\x92s rock'n'roll", {"don't", "quoted", "it\x92s", "rock'n'roll"}},
        {"well-known e.g. a < b", {"well", "known", "e", "g", "a", "b"}},
        {"caf\xE9 \xC9t\xE9 Stra\xDF"
         "e \x8A"
         "a\x9Ar\xD7y",
         {"caf\xE9", "\xC9t\xE9",
          "Stra\xDF"
          "e",
          "\x8A"
          "a\x9Ar",
          "y"}},
        {"<unclosed tag words", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordsOf(c.text), c.words) << c.text;
}

TEST(SpellWords, AUtf8PageIsWalkedByCharacters)
{
    const struct
    {
        const char *text;
        std::vector<std::string> words;
    } cases[] = {
        // Accented, German and Greek letters belong to their words.
        {"Caf\xC3\xA9 Stra\xC3\x9F"
         "e \xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9",
         {"Caf\xC3\xA9",
          "Stra\xC3\x9F"
          "e",
          "\xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9"}},
        // A typographic apostrophe joins; a no-break space, a dash and a multiplication sign part.
        {"it\xE2\x80\x99s \xC3\xA0\xC2\xA0la x\xE2\x80\x94y 3\xC3\x97z",
         {"it\xE2\x80\x99s", "\xC3\xA0", "la", "x", "y", "z"}},
        // "à" ends in byte A0, which is no space here; a URL ending in it is passed over whole.
        {"voil\xC3\xA0 http://a.fr/voil\xC3\xA0 fin", {"voil\xC3\xA0", "fin"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordsOf(c.text, Encoding::Utf8), c.words) << c.text;
    // The same bytes in a Windows-1252 page are its own letters, as they always were.
    EXPECT_EQ(wordsOf("Caf\xC3\xA9"), std::vector<std::string>{"Caf\xC3"});
    EXPECT_EQ(wordsOf("a\xA0"
                      "b \x92s"),
              (std::vector<std::string>{"a", "b", "s"}));
}

// In UTF-8 a letter is any character of Unicode's letters and marks; emoji, symbols and the
// punctuation of every script part words.
TEST(SpellWords, LettersAreUnicodeLettersAndMarks)
{
    const struct
    {
        const char *text;
        std::vector<std::string> words;
    } cases[] = {
        // 😀, then 中文。字
        {"great\xF0\x9F\x98\x80 ok", {"great", "ok"}},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82\xE5\xAD\x97",
         {"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97"}},
        // ™ and ½, an arrow and typographic quotes
        {"ab\xE2\x84\xA2x\xC2\xBDy", {"ab", "x", "y"}},
        {"x\xE2\x86\x92y \xE2\x80\x9Cquoted\xE2\x80\x9D", {"x", "y", "quoted"}},
        // An Arabic word and the Arabic comma after it
        {"\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9\xD8\x8C \xD8\xB9",
         {"\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9", "\xD8\xB9"}},
        // A combining accent and a Devanagari vowel sign are marks: they stay in their words.
        {"cafe\xCC\x81 \xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80",
         {"cafe\xCC\x81", "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80"}},
        // Letters outside the first plane: 𝐀 (mathematical bold A) and 𐐀 (Deseret).
        {"\xF0\x9D\x90\x80\xF0\x90\x90\x80 x", {"\xF0\x9D\x90\x80\xF0\x90\x90\x80", "x"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordsOf(c.text, Encoding::Utf8), c.words) << c.text;
}

// Every code page's letters are the letters of the same text in UTF-8.
TEST(SpellWords, CodePagesShareUtf8sLetters)
{
    for (const auto &entry : encodingEntries()) {
        if (entry.encoding == Encoding::Utf8)
            continue;
        const SingleByteCode &code = singleByteCode(entry.encoding);
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const std::string text{'a', static_cast<char>(byte), 'b'};
            std::string utf8 = "a";
            appendUtf8(utf8, code.character(static_cast<unsigned char>(byte)));
            utf8 += 'b';
            EXPECT_EQ(wordsOf(text, entry.encoding).size(), wordsOf(utf8, Encoding::Utf8).size())
                << entry.name << " byte " << byte;
        }
    }
}

// A word holding a reference to a letter is passed over whole, whatever the reference's name or
// number; references to other characters part words.
TEST(SpellWords, LetterReferencesMakeTheirWordSkipped)
{
    const struct
    {
        const char *text;
        std::vector<std::string> words;
    } cases[] = {
        {"&alpha;beta ok", {"ok"}},
        {"beta&Omega; caf&eacute; &Scaron;koda na&#x3B1;f ok", {"ok"}},
        {"&#138;koda &#97;bc Stra&szlig;e &fjlig;ord ok", {"ok"}},
        {"x&hellip;y a&mdash;b c&trade;d e&#8364;f", {"x", "y", "a", "b", "c", "d", "e", "f"}},
        // Names are case-sensitive, and only whole known names count.
        {"a&ALPHA;b a&alphax;b", {"a", "b", "a", "b"}},
        // References to characters that are not letters: ´ (acute), ≂ (a tilde-like relation).
        {"a&DiacriticalAcute;b a&EqualTilde;b", {"a", "b", "a", "b"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(wordsOf(c.text, Encoding::Utf8), c.words) << c.text;
        EXPECT_EQ(wordsOf(c.text), c.words) << c.text;
    }
}

TEST(SpellWalk, AUtf8WalkGivesCharactersAndTakesUtf8)
{
    FakeSpeller speller({"Caf\xC3\xA9", "the"});
    // "Café teh Σπίτι teh Été", with "teh" selected at its second place; "Été" is the user's.
    const std::string text =
        "Caf\xC3\xA9 teh \xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9 teh \xC3\x89t\xC3\xA9";
    SpellWalk walk(text, speller, {"\xC3\xA9t\xC3\xA9"}, {15, 3}, Encoding::Utf8);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.next()->word, (WordSpan{5, 3}));
    const auto edit = walk.replaceAll("th\xC3\xA9");
    ASSERT_TRUE(edit);
    EXPECT_EQ(*edit, (SpellEdit{5, 3, "th\xC3\xA9"}));
    walk.replaced(*edit);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.next()->word, (WordSpan{9, 5}));
    EXPECT_EQ(walk.word(), "\xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9");
    EXPECT_EQ(walk.suggestions()[0], "\xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9s");
    // A replacement with a letter Windows-1252 lacks stays that letter.
    walk.replaced(*walk.replace("\xCE\xA9"));
    const auto step = walk.next();
    ASSERT_TRUE(step && step->edit);
    EXPECT_EQ(*step->edit, (SpellEdit{11, 3, "th\xC3\xA9"}));
    walk.replaced(*step->edit);
    EXPECT_FALSE(walk.next());
    EXPECT_EQ(walk.text(), "Caf\xC3\xA9 th\xC3\xA9 \xCE\xA9 th\xC3\xA9 \xC3\x89t\xC3\xA9");
    EXPECT_EQ(walk.selection(), (TextRange{11, 3}));
}

TEST(SpellWalk, AnswersMoveTheWalkOn)
{
    FakeSpeller speller({"the", "cat", "sat"});
    SpellWalk walk("<p>teh cat sat teh mat</p> teh", speller, {}, {0, 0});
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.word(), "teh");
    EXPECT_EQ(walk.next()->word, (WordSpan{3, 3}));
    EXPECT_EQ(walk.next()->word, (WordSpan{3, 3})); // no answer yet: the same word
    walk.skipAll();
    EXPECT_EQ(walk.word(), "");
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.word(), "mat");
    EXPECT_EQ(walk.suggestions().size(), SpellWalk::kMaxSuggestions);
    walk.accept();
    EXPECT_FALSE(walk.next());
    EXPECT_EQ(speller.asked, 4); // each distinct word once
}

TEST(SpellWalk, ReplacementsChangeTheTextAndKeepTheSelection)
{
    FakeSpeller speller({"the", "cat", "sat"});
    const std::string text = "teh cat <b>sat</b> on teh mat";
    // "sat" is selected; the replacements before it move it.
    SpellWalk walk(text, speller, {}, {11, 3});
    ASSERT_TRUE(walk.next());
    const auto edit = walk.replaceAll("the");
    ASSERT_TRUE(edit);
    EXPECT_EQ(*edit, (SpellEdit{0, 3, "the"}));
    walk.replaced(*edit);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.word(), "on");
    walk.skip();
    // A word answered with Replace All comes back as an edit to make without asking.
    const auto step = walk.next();
    ASSERT_TRUE(step && step->edit);
    EXPECT_EQ(*step->edit, (SpellEdit{22, 3, "the"}));
    walk.replaced(*step->edit);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.word(), "mat");
    walk.replaced(*walk.replace("doormat"));
    EXPECT_FALSE(walk.next());
    EXPECT_EQ(walk.text(), "the cat <b>sat</b> on the doormat");
    EXPECT_EQ(walk.selection(), (TextRange{11, 3}));
}

TEST(SpellWalk, SelectionFollowsEveryKindOfEdit)
{
    FakeSpeller speller({});
    const struct
    {
        TextRange before;
        TextRange after;
    } cases[] = {
        {{0, 0}, {0, 0}},  // caret before the word stays before it
        {{2, 0}, {2, 0}},  // caret inside it stays inside
        {{3, 0}, {5, 0}},  // caret after it moves
        {{8, 2}, {10, 2}}, // a selection after it moves
        {{1, 5}, {0, 8}},  // a selection over part of it grows to hold it
        {{0, 3}, {0, 5}},  // the word itself selected: its replacement is
    };
    for (const auto &c : cases) {
        SpellWalk walk("abc defgh ij", speller, {}, c.before);
        ASSERT_TRUE(walk.next());
        walk.replaced(*walk.replace("xxxxx"));
        EXPECT_EQ(walk.selection(), c.after) << c.before.start << "+" << c.before.length;
    }
}

TEST(SpellWalk, UserWordsAndUnchangedReplacementsAskNothing)
{
    FakeSpeller speller({});
    SpellWalk walk("kivet Kivet KIVET NASA nasa abc abc", speller, {"kivet", "NASA"}, {0, 0});
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.word(), "nasa");
    walk.skip();
    ASSERT_TRUE(walk.next());
    EXPECT_FALSE(walk.replaceAll("abc")); // the same text: nothing to edit, later ones skipped
    EXPECT_FALSE(walk.next());
}

TEST(UserDictionary, ReadsEitherCodePage)
{
    EXPECT_THAT(parseUserWords("one\r\n  two \r\n\r\nthree"), ElementsAre("one", "two", "three"));
    EXPECT_THAT(parseUserWords("caf\xC3\xA9\n\xC3\x9F\n"), ElementsAre("caf\xC3\xA9", "\xC3\x9F"));
    EXPECT_THAT(parseUserWords("caf\xE9\r\n"), ElementsAre("caf\xC3\xA9"));
    EXPECT_TRUE(parseUserWords("").empty());
}

TEST(UserDictionary, AddingAWordKeepsTheFileAsItWas)
{
    EXPECT_EQ(withUserWord("", "caf\xC3\xA9"), "caf\xC3\xA9\n");
    EXPECT_EQ(withUserWord("one\n", "\xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9"),
              "one\n\xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9\n");
    EXPECT_EQ(withUserWord("na\xEFve\r\nold", "caf\xC3\xA9"), "na\xEFve\r\nold\r\ncaf\xE9\r\n");
}

TEST(UserDictionary, WordsGoOntoTheFileAsItStandsAndAHugeOneIsLeftAlone)
{
    const std::string path = std::filesystem::temp_directory_path() /
                             ("kivet-words-" + std::to_string(getpid()) + ".txt");
    ASSERT_TRUE(writeFileAtomically(path, "mine\n"));
    ASSERT_TRUE(addUserWord(path, "first"));
    ASSERT_TRUE(writeFileAtomically(path, *readFileBytes(path) + "other\n")); // a second kivet
    ASSERT_TRUE(addUserWord(path, "second"));
    EXPECT_EQ(readFileBytes(path), "mine\nfirst\nother\nsecond\n");

    const std::string huge(kMaxUserWordsSize + 1, 'w');
    ASSERT_TRUE(writeFileAtomically(path, huge));
    std::string error;
    EXPECT_FALSE(addUserWord(path, "lost", &error));
    EXPECT_EQ(readFileBytes(path), huge);
    std::filesystem::remove(path);
}
