/*
 * Drives text search from its lowest layer up to the Find and Replace commands, on short texts
 * whose byte offsets can be counted by hand. Matchers find spans, the whole-word rule filters them
 * by the characters on either side, and the commands turn them into a match, a new selection or a
 * new text. Offsets are bytes throughout, also in UTF-8, and the UTF-16 mirror translates between
 * these and UTF-16 units. The commands only describe an edit in their outcome, so the tests pass
 * in the selection each step starts from.
 */
#include "document/core/encoding_table.h"
#include "document/core/find_commands.h"
#include "document/core/single_byte.h"
#include "document/core/text_matcher.h"
#include "document/core/utf16_mirror.h"
#include "document/core/utf8.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

// Collects the start of each match by searching again until nothing is found. It goes on one byte
// after the last start, not after the match's end, so overlapping matches would be listed too.
std::vector<std::size_t> startsOf(std::string_view text, std::string_view needle, Encoding encoding,
                                  bool matchCase, bool wholeWords)
{
    const auto matcher = literalMatcher(needle, text, encoding, matchCase);
    std::vector<std::size_t> starts;
    for (auto m = findForward(*matcher, text, 0, encoding, wholeWords); m;
         m = findForward(*matcher, text, m->span.at + 1, encoding, wholeWords))
        starts.push_back(m->span.at);
    return starts;
}

} // namespace

TEST(SearchOptions, WholeWordsAndMatchCaseNarrowTheMatches)
{
    using S = std::vector<std::size_t>;
    // Letters of both encodings, digits and the underscore join words; marks part them.
    EXPECT_EQ(startsOf("cat Cat cats _cat cat.", "cat", Encoding::Windows1252, false, true),
              (S{0, 4, 18}));
    // Without whole words the case alone decides, which leaves only the match at 4.
    EXPECT_EQ(startsOf("cat Cat CAT", "Cat", Encoding::Windows1252, true, false), (S{4}));
    // The literals are split because a hex escape would swallow the c and a after it as further
    // digits. The é at 0 and the one at 8 join the words at 1 and 5, leaving the one at 10.
    EXPECT_EQ(startsOf("\xE9"
                       "cat cat\xE9 cat",
                       "cat", Encoding::Windows1252, false, true),
              (S{10}));
    // Offsets count bytes: é and α take two each, so the last word starts at 17. The 2 in "cat2"
    // joins as a letter does.
    EXPECT_EQ(startsOf("\xC3\xA9"
                       "cat \xCE\xB1"
                       "cat cat2 cat",
                       "cat", Encoding::Utf8, false, true),
              (S{17}));
    // Exact case in UTF-8 is exact bytes: "É" is not "é".
    EXPECT_EQ(startsOf("\xC3\x89t\xC3\xA9 \xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", Encoding::Utf8,
                       true, false),
              (S{6}));
}

// A whole word ends where the same text in UTF-8 ends one, in every code page.
TEST(SearchOptions, CodePagesEndWordsWhereUtf8Does)
{
    for (const auto &entry : encodingEntries()) {
        if (entry.encoding == Encoding::Utf8)
            continue;
        const SingleByteCode &code = singleByteCode(entry.encoding);
        // Starts at 0x80 because the lower half is ASCII in each of these code pages.
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const std::string text{'a', static_cast<char>(byte)};
            std::string utf8 = "a";
            appendUtf8(utf8, code.character(static_cast<unsigned char>(byte)));
            // The "a" is a whole word only if the character after it is no letter, so an empty
            // result means the byte joins words. Both encodings must agree on that.
            EXPECT_EQ(startsOf(text, "a", entry.encoding, false, true).empty(),
                      startsOf(utf8, "a", Encoding::Utf8, false, true).empty())
                << entry.name << " byte " << byte;
        }
    }
}

TEST(SearchOptions, BackwardFindsTheLastMatchBeforeTheLimit)
{
    const std::string text = "ab ab ab";
    const auto matcher = literalMatcher("ab", text, Encoding::Windows1252, false);
    // Matches start at 0, 3 and 6. The limit bounds where a match starts, not where it ends: 6
    // shuts out the last one, while 7 admits it although it runs to 8.
    EXPECT_EQ(findBackward(*matcher, text, 6, Encoding::Windows1252, false)->span.at, 3u);
    EXPECT_EQ(findBackward(*matcher, text, 7, Encoding::Windows1252, false)->span.at, 6u);
    EXPECT_FALSE(findBackward(*matcher, text, 0, Encoding::Windows1252, false));
}

TEST(SearchOptions, ReplacementTakesTheGroupsOfTheMatch)
{
    const std::string text = "abcdefghijkl";
    TextMatch match{{0, 12}, {}};
    // Entry 0 is group 1, so the eleven entries are \1 to \11, holding the letters a to k. The
    // whole match is not among them; \0 takes it from the span.
    for (std::size_t n = 0; n < 11; ++n)
        match.groups.push_back(ByteSpan{n, 1});
    // A group that took no part in the match expands to nothing.
    match.groups[1].reset();
    const struct
    {
        const char *replacement;
        const char *expected;
    } cases[] = {
        {"[\\1]", "[a]"}, {"\\2.", "."},      {"\\0", "abcdefghijkl"}, {"\\11\\10", "kj"},
        {"\\12", "a2"},   {"a\\\\1", "a\\1"}, {"\\x\\", "\\x\\"},      {"^p", "^p"},
    };
    // Two digits count as one number only if that group exists: \11 is k, but \12 is group 1
    // followed by a 2. A backslash before anything else, or at the end, stays as typed.
    for (const auto &c : cases)
        EXPECT_EQ(expandReplacement(c.replacement, text, match), c.expected) << c.replacement;
    // A group number the expression does not have stays as text, unlike an unset group.
    EXPECT_EQ(expandReplacement("\\1\\3", text, TextMatch{{0, 1}, {ByteSpan{0, 1}}}), "a\\3");
}

TEST(SearchOptions, Utf16MirrorTellsTheByteOfEveryUnit)
{
    // "é", an emoji (two units), a malformed byte, "x".
    const std::string text = "\xC3\xA9\xF0\x9F\x98\x80\xFFx";
    const Utf16Mirror mirror = utf16Mirror(text, Encoding::Utf8);
    EXPECT_EQ(mirror.units, (std::u16string{u'\u00E9', 0xD83D, 0xDE00, 0xFFFD, u'x'}));
    // Both halves of the emoji point to its first byte, 2, and one entry more than there are units
    // gives the end of the text, 8.
    EXPECT_EQ(mirror.byteOf, (std::vector<std::size_t>{0, 2, 2, 6, 7, 8}));
    // A byte at the start of a character gives its first unit; byte 3, inside the emoji, gives the
    // next character's unit, 3.
    EXPECT_EQ(mirror.unitAt(2), 1u);
    EXPECT_EQ(mirror.unitAt(3), 3u);
    EXPECT_EQ(utf16Mirror("\x80\xE9", Encoding::Windows1252).units, (std::u16string{0x20AC, 0xE9}));
}

TEST(SearchOptions, OptionsSteerTheCommandsWithoutARegularExpression)
{
    const std::string text = "Cat cat CAT";
    SearchFields fields{"", "Cat", "dog"};
    SearchMode mode;
    mode.options.matchCase = true;
    SearchOutcome outcome = replaceAll({text, {0, 0}}, fields, mode);
    EXPECT_EQ(outcome.newText, "dog cat CAT");
    EXPECT_EQ(outcome.replacedCount, 1u);
    EXPECT_EQ(fields.replaceFindText, "Cat"); // not lowered when the case matters

    // The last flag turns the search backwards; the third, used further down, asks for a regular
    // expression.
    mode.options = {false, false, false, true};
    outcome = findNext({text, {8, 0}}, "cat", mode);
    EXPECT_EQ(outcome.match, (Selection{4, 3}));
    // Nothing lies before the caret at 0, so the caret moves to the end, 11, from where a backward
    // search has the whole text before it.
    outcome = findNext({text, {0, 0}}, "cat", mode);
    EXPECT_EQ(outcome.message, "Search done.");
    EXPECT_EQ(outcome.selectionAfter, (Selection{11, 0}));

    // Backwards, Replace takes the selected match and leaves the caret before the new text,
    // so that the next Replace goes on upwards.
    fields = {"", "cat", "cats"};
    outcome = replaceOne({text, {4, 3}}, fields, mode);
    EXPECT_EQ(outcome.match, (Selection{4, 3}));
    EXPECT_EQ(outcome.replacement, "cats");
    EXPECT_EQ(outcome.selectionAfter, (Selection{4, 0}));
    // The text is still the original one, as the outcome above was never applied. With nothing
    // selected at 4, Replace goes on to the match before the caret.
    outcome = replaceOne({text, {4, 0}}, fields, mode);
    EXPECT_EQ(outcome.match, (Selection{0, 3}));

    // A regular expression without a compiler to read it finds nothing.
    mode.options = {false, false, true, false};
    fields = {"", "c.t", "x"};
    outcome = replaceAll({text, {0, 0}}, fields, mode);
    // No new text at all, as opposed to one equal to the old.
    EXPECT_FALSE(outcome.newText);
    EXPECT_EQ(outcome.replacedCount, 0u);
}
