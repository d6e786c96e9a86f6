/*
 * Tests searching and replacing as plain functions, without a window. The commands take a text
 * with its selection, rewrite the search fields in place and hand back an outcome; Session applies
 * that outcome to its own text and selection, so one command can follow another. A table runs one
 * command per row, and the tests after it chain several or go to the length limit. Random texts
 * then compare findFolded with slow but obvious searches. The UTF-8 tests call the functions
 * directly, because Session passes no encoding and counts bytes.
 */
#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/core/find_commands.h"
#include "document/core/search.h"

#include <gtest/gtest.h>
#include <random>

using namespace kivet;

namespace {

// Find belongs to the Find dialog and takes its text literally. ReplaceFind is the search of the
// Replace dialog, which first lowers its find text and turns ^p into a line break.
enum class Command { Find, ReplaceFind, Replace, ReplaceAll };

// A document and its dialogs, with an outcome carried out the way the window does it.
struct Session
{
    // The tests fill a session by position, so these members must keep their order: text,
    // selection, line break, fields, message, beep.
    std::string text;
    Selection selection;
    LineBreak lineBreak = LineBreak::CrLf;
    // Three texts in order: the find text of the Find dialog, the find text of the Replace dialog,
    // the replacement. The last two commands and ReplaceFind may rewrite them.
    SearchFields fields;
    std::string message;
    bool beeped = false;

    // Each run starts from the text and selection that the one before it left, which lets a test
    // press a button several times.
    void run(Command command)
    {
        const SearchDocument document{text, selection, lineBreak};
        SearchOutcome outcome;
        switch (command) {
        case Command::Find:
            // Only the find text is handed over, so this command cannot change the fields.
            outcome = findNext(document, fields.findText);
            break;
        case Command::ReplaceFind:
            outcome = replaceDialogFindNext(document, fields);
            break;
        case Command::Replace:
            outcome = replaceOne(document, fields);
            break;
        case Command::ReplaceAll:
            outcome = replaceAll(document, fields);
            break;
        }
        // The match must become the selection first, because the replacement below is written over
        // the selection.
        if (outcome.match)
            selection = *outcome.match;
        if (outcome.replacement) {
            // Offsets serve as byte positions here, which holds while each character is one byte.
            text.replace(selection.start, selection.length, *outcome.replacement);
            // Leaves the caret behind the new text: replacing "foo" at {2, 3} by "Bar" gives {5,
            // 0}, from where the next Replace searches on.
            selection = {selection.start + outcome.replacement->size(), 0};
        }
        // Replace All returns the complete text instead of a single replacement.
        if (outcome.newText)
            text = *outcome.newText;
        // Both are set on each run, so a beep or message from an earlier command does not linger.
        beeped = outcome.refused;
        message = outcome.message;
        // Comes last because it overrides the selection set above, as when a finished search sends
        // the caret back to the top.
        if (outcome.selectionAfter)
            selection = *outcome.selectionAfter;
    }
};

struct Case
{
    const char *name;
    std::string text;
    Selection selection;
    Command command;
    // The Find command reads the first text, the others the second. A row such as "abc", "DEF",
    // "X" shows that Replace looks for "def" and not for "abc".
    SearchFields fields;
    std::string expectedText;
    Selection expectedSelection;
    std::string expectedMessage;
    // What the dialogs show afterwards: with the Replace dialog's commands both find fields hold
    // the converted text, while the replacement keeps its case and only has ^p converted.
    SearchFields expectedFields;
    // Stands last with a default, so that only the rows with bare line feeds need to name it.
    LineBreak lineBreak = LineBreak::CrLf;
};

// Must be defined before the table, which copies it while the file's constants are initialised in
// order.
const std::string kTemplate(kNewDocumentTemplate);

// clang-format off
const Case kCases[] = {
    {"FindSkipsTheMatchAtTheCaret", "abcabc", {0, 0}, Command::Find, {"abc", "", ""},
     "abcabc", {3, 3}, "", {"abc", "", ""}},
    {"FindPastTheLastMatchIsDone", "abcabc", {3, 3}, Command::Find, {"abc", "", ""},
     "abcabc", {0, 0}, "Search done.", {"abc", "", ""}},
    {"FindIgnoresCase", kTemplate, {0, 0}, Command::Find, {"TITLE", "", ""},
     kTemplate, {17, 5}, "", {"TITLE", "", ""}},
    {"FindOfNothingIsDone", "abc", {1, 1}, Command::Find, {"", "", ""},
     "abc", {0, 0}, "Search done.", {"", "", ""}},
    {"FindDialogTakesCaretPLiterally", "a\r\nb^pc", {0, 0}, Command::Find, {"^P", "", ""},
     "a\r\nb^pc", {4, 2}, "", {"^P", "", ""}},
    {"FindAtTheEndOfTheText", "abcdef", {6, 0}, Command::Find, {"f", "", ""},
     "abcdef", {0, 0}, "Search done.", {"f", "", ""}},
    {"FindLongerThanTheText", "ab", {0, 0}, Command::Find, {"abc", "", ""},
     "ab", {0, 0}, "Search done.", {"abc", "", ""}},
    {"FindFoldsAccentedLetters", "x\xC9" "COLE \x8A", {0, 0}, Command::Find, {"\xE9" "cole", "", ""},
     "x\xC9" "COLE \x8A", {1, 5}, "", {"\xE9" "cole", "", ""}},
    {"ReplaceFindTakesTagAndBreak", "<p>x</p>\r\n<p>y", {0, 0}, Command::ReplaceFind, {"old", "</P>^p", ""},
     "<p>x</p>\r\n<p>y", {4, 6}, "", {"</p>\r\n", "</p>\r\n", ""}},
    {"ReplaceFindShowsTheConvertedText", "foo\r\n", {0, 0}, Command::ReplaceFind, {"", "Foo^p", ""},
     "foo\r\n", {0, 0}, "Search done.", {"foo\r\n", "foo\r\n", ""}},
    {"ReplaceFindInALfDocument", "x\nfoo\nbar", {0, 0}, Command::ReplaceFind, {"", "Foo^p", ""},
     "x\nfoo\nbar", {2, 4}, "", {"foo\n", "foo\n", ""}, LineBreak::Lf},
    {"ReplaceFindOfNothingEmptiesTheFindDialog", "abc", {1, 0}, Command::ReplaceFind, {"abc", "", ""},
     "abc", {0, 0}, "Search done.", {"", "", ""}},
    {"ReplaceKeepsTheTypedCase", "a foo b", {2, 3}, Command::Replace, {"foo", "foo", "Bar"},
     "a Bar b", {5, 0}, "", {"foo", "foo", "Bar"}},
    {"ReplaceSearchesFromTheCaretIncluded", "foo", {0, 0}, Command::Replace, {"", "FOO", "x^Py"},
     "x\r\ny", {4, 0}, "", {"foo", "foo", "x\r\ny"}},
    {"ReplaceUsesItsOwnFindField", "abc def", {0, 0}, Command::Replace, {"abc", "DEF", "X"},
     "abc X", {5, 0}, "", {"def", "def", "X"}},
    {"ReplaceNotFound", "abc", {1, 1}, Command::Replace, {"", "X^p", "y"},
     "abc", {1, 1}, "\"x\r\n\" not found, no text replaced.", {"x\r\n", "x\r\n", "y"}},
    {"ReplaceWithAnEmptyFindField", "abc", {0, 0}, Command::Replace, {"abc", "", "y"},
     "abc", {0, 0}, "\"\" not found, no text replaced.", {"", "", "y"}},
    {"ReplaceWithNothingRemovesTheMatch", "abcd", {1, 2}, Command::Replace, {"", "bc", ""},
     "ad", {1, 0}, "", {"bc", "bc", ""}},
    {"ReplaceAllWorkedExample", "aaa", {0, 0}, Command::ReplaceAll, {"", "a", "ab"},
     "ababab", {0, 0}, "All instances of \"a\" replaced with \"ab\".", {"a", "a", "ab"}},
    {"ReplaceAllLeavesMatchesBeforeTheCaret", "a.a.a", {2, 0}, Command::ReplaceAll, {"", "A", "B"},
     "a.B.B", {0, 0}, "All instances of \"a\" replaced with \"B\".", {"a", "a", "B"}},
    {"ReplaceAllIncludesTheCharacterAtTheCaret", "xax", {1, 2}, Command::ReplaceAll, {"", "a", "-"},
     "x-x", {0, 0}, "All instances of \"a\" replaced with \"-\".", {"a", "a", "-"}},
    {"ReplaceAllFindingNothingChangesNothing", "abc", {1, 2}, Command::ReplaceAll, {"", "Q", "z"},
     "abc", {1, 2}, "", {"q", "q", "z"}},
    {"ReplaceAllOfNothingChangesNothing", "abc", {1, 0}, Command::ReplaceAll, {"abc", "", "z"},
     "abc", {1, 0}, "", {"", "", "z"}},
    {"ReplaceAllBreaksAtBothEnds", "a\r\nX\r\nb\r\nx\r\n", {0, 0}, Command::ReplaceAll, {"", "^px^p", "-"},
     "a-b-", {0, 0}, "All instances of \"\r\nx\r\n\" replaced with \"-\".", {"\r\nx\r\n", "\r\nx\r\n", "-"}},
    {"ReplaceAllCaretAloneIsLiteral", "a^b^", {0, 0}, Command::ReplaceAll, {"", "^", "^p"},
     "a\nb\n", {0, 0}, "All instances of \"^\" replaced with \"\n\".", {"^", "^", "\n"}, LineBreak::Lf},
    {"ReplaceAllReplacementHoldingTheSearch", "xX", {0, 0}, Command::ReplaceAll, {"", "x", "XxX"},
     "XxXXxX", {0, 0}, "All instances of \"x\" replaced with \"XxX\".", {"x", "x", "XxX"}},
    {"ReplaceAllLongerThanTheText", "ab", {0, 0}, Command::ReplaceAll, {"", "abc", "z"},
     "ab", {0, 0}, "", {"abc", "abc", "z"}},
};
// clang-format on

class FindReplaceTable : public testing::TestWithParam<Case>
{
};

// For example, "</P>^p" searched in "<p>x</p>", CR LF, "<p>y" becomes "</p>" with CR LF and is
// found at 4 with length 6. In "aaa" replacing a by ab gives "ababab", since inserted text is not
// searched again.
TEST_P(FindReplaceTable, CommandGivesTextSelectionMessageAndFields)
{
    const Case &c = GetParam();
    // The message starts empty and the beep off, so what is checked below comes from this one
    // command.
    Session session{c.text, c.selection, c.lineBreak, c.fields, {}, false};
    session.run(c.command);
    EXPECT_EQ(session.text, c.expectedText);
    EXPECT_EQ(session.selection, c.expectedSelection);
    EXPECT_EQ(session.message, c.expectedMessage);
    EXPECT_EQ(session.fields.findText, c.expectedFields.findText);
    EXPECT_EQ(session.fields.replaceFindText, c.expectedFields.replaceFindText);
    EXPECT_EQ(session.fields.replaceText, c.expectedFields.replaceText);
    // No row goes past the length limit, so none may be refused.
    EXPECT_FALSE(session.beeped);
}

// Named after its row, so a single failing case can be picked out and run alone.
INSTANTIATE_TEST_SUITE_P(Commands, FindReplaceTable, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FindReplace, FindNextWalksTheMatchesThenStartsAgainFromTheTop)
{
    Session session{"Ab ab AB", {0, 0}, LineBreak::CrLf, {"ab", "", ""}, {}, false};
    // The matches are at 0, 3 and 6. The third search ends at the top with nothing selected, and
    // the fourth finds 3 again: the match at 0 is passed over each time, as the search starts one
    // behind the caret.
    const Selection expected[] = {{3, 2}, {6, 2}, {0, 0}, {3, 2}};
    for (const Selection &selection : expected) {
        session.run(Command::Find);
        EXPECT_EQ(session.selection, selection);
    }
}

TEST(FindReplace, ReplacePressedTwiceReplacesTheNextMatchToo)
{
    Session session{"foo foo foo", {0, 0}, LineBreak::CrLf, {"", "Foo", "Bar"}, {}, false};
    session.run(Command::ReplaceFind); // skips the match at the caret
    EXPECT_EQ(session.selection, (Selection{4, 3}));
    // Replace, unlike Find, includes the position at the caret, so it takes the match just
    // selected at 4 and leaves the caret at 7. The second press finds the next one at 8 and ends
    // at 11.
    session.run(Command::Replace);
    session.run(Command::Replace);
    EXPECT_EQ(session.text, "foo Bar Bar");
    EXPECT_EQ(session.selection, (Selection{11, 0}));
    // Nothing follows 11, and the search does not wrap round to the "foo" at the top.
    session.run(Command::Replace);
    EXPECT_EQ(session.message, "\"foo\" not found, no text replaced.");
    EXPECT_EQ(session.text, "foo Bar Bar");
}

TEST(FindReplace, ReplaceAllPastTheLengthLimitIsRefusedWhole)
{
    // Ten characters short of the limit, with ten matches at 0, 100 and so on up to 900. Writing
    // "ab" over two dots keeps the length.
    std::string text(kMaxDocumentLength - 10, '.');
    for (int i = 0; i < 10; ++i)
        text.replace(i * 100, 2, "ab");
    Session session{text, {5, 0}, LineBreak::CrLf, {"", "AB", "abc"}, {}, false};
    session.run(Command::ReplaceAll);
    // Nine matches grow by one character each: the limit - 10 + 9.
    EXPECT_EQ(session.text.size(), kMaxDocumentLength - 1); // the match at 0 is before the caret
    EXPECT_FALSE(session.beeped);

    // With the caret at 0 all ten matches grow by two, 20 characters in the 10 that are free. The
    // text must stay as it was, without even the replacements that would have fitted.
    Session tooLong{text, {0, 0}, LineBreak::CrLf, {"", "AB", "abcd"}, {}, false};
    tooLong.run(Command::ReplaceAll);
    EXPECT_TRUE(tooLong.beeped);
    EXPECT_EQ(tooLong.text, text);
    EXPECT_EQ(tooLong.selection, (Selection{0, 0}));
    EXPECT_EQ(tooLong.message, "");
}

TEST(FindReplace, OversizedTextMayStillShrinkOrKeepItsLength)
{
    const std::string text(kMaxDocumentLength + 50, 'a');
    // The text is already 50 past the limit, but a replacement of equal length does not add to it
    // and is carried out.
    Session same{text, {0, 0}, LineBreak::CrLf, {"", "a", "B"}, {}, false};
    same.run(Command::ReplaceAll);
    EXPECT_EQ(same.text, std::string(kMaxDocumentLength + 50, 'B'));

    Session grow{text, {0, 0}, LineBreak::CrLf, {"", "a", "bb"}, {}, false};
    grow.run(Command::Replace);
    // One character more is refused in a text that is already too long.
    EXPECT_TRUE(grow.beeped);
    EXPECT_EQ(grow.selection, (Selection{0, 1})); // the match stays selected, nothing changed
    EXPECT_EQ(grow.text, text);
}

// The skipping search against the obvious one: lower both, then find.
TEST(FindReplace, FoldedSearchAgreesWithSearchingLoweredCopies)
{
    // A fixed seed gives the same texts on each run, so the round number in a failure is enough to
    // find it again.
    std::mt19937 random(7);
    // Holds both cases of plain and accented Windows-1252 letters, the two halves of a line break,
    // and ^ and p, which the search must take literally.
    const std::string alphabet = "aAbB\xC9\xE9\x8A\x9A\r\n^p";
    auto draw = [&](std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i)
            s += alphabet[random() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 3000; ++round) {
        // Short texts and needles of 1 to 4 characters keep matches frequent; the needle is never
        // empty.
        const std::string text = draw(random() % 40);
        const std::string needle = draw(1 + random() % 4);
        // Runs from 0 to one past the end, so a start outside the text is tried as well.
        const std::size_t from = random() % (text.size() + 2);
        // Works only because lowering Windows-1252 replaces byte for byte, so an offset in the
        // lowered copy is also one in the text.
        const std::size_t naive =
            from > text.size() ? std::string::npos : lower1252(text).find(lower1252(needle), from);
        ASSERT_EQ(findFolded(text, needle, from).at, naive) << round;
    }
}

// The UTF-8 search against the obvious one: decode, fold every character, compare.
TEST(FindReplace, Utf8SearchAgreesWithComparingFoldedCharacters)
{
    // Letters whose cases differ in length (K and the Kelvin sign, İ and i, ȿ and Ȿ, ß and ẞ),
    // Greek sigmas, the micro sign and mu, a letter of Windows-1252 and a line break.
    const std::vector<std::string> alphabet = {"a",
                                               "A",
                                               "k",
                                               "K",
                                               "\xE2\x84\xAA",
                                               "i",
                                               "\xC4\xB0",
                                               "\xC8\xBF",
                                               "\xE2\xB1\xBE",
                                               "\xCF\x83",
                                               "\xCE\xA3",
                                               "\xCF\x82",
                                               "\xC3\xA9",
                                               "\xC3\x89",
                                               "\xC2\xB5",
                                               "\xCE\xBC",
                                               "\xC3\x9F",
                                               "\xE1\xBA\x9E",
                                               "\r\n",
                                               "\xF0\x9F\x98\x80"};
    std::mt19937 random(11);
    // Draws whole alphabet entries, so the result is valid UTF-8. The length counts entries, not
    // bytes.
    auto draw = [&](std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i)
            s += alphabet[random() % alphabet.size()];
        return s;
    };
    // Keeps where a character starts and how many bytes it takes beside its folded value, since
    // the folded form may differ in length from what stands in the text.
    struct Character
    {
        std::size_t at;
        std::size_t length;
        char32_t folded;
    };
    auto characters = [](const std::string &s) {
        std::vector<Character> out;
        // decodeUtf8 sets the length of the character it read, and the loop steps on by that. The
        // length starts at 0 only because the first step comes after the first decoding.
        for (std::size_t at = 0, length = 0; at < s.size(); at += length) {
            const char32_t cp = decodeUtf8(s, at, &length);
            out.push_back({at, length, foldCodePoint(cp)});
        }
        return out;
    };
    int matches = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = draw(random() % 30);
        const std::string needle = draw(1 + random() % 3);
        // A byte offset that may fall inside a character. The search then begins with the next
        // whole one: with é at 0, a start at 1 means 2.
        const std::size_t from = random() % (text.size() + 2);
        const auto t = characters(text);
        const auto n = characters(needle);
        FoldedMatch naive;
        // Adding on the left avoids subtracting sizes, which would wrap round for a needle longer
        // than the text. The loop ends at the first match.
        for (std::size_t i = 0; i + n.size() <= t.size() && !naive.found(); ++i) {
            if (t[i].at < from)
                continue;
            std::size_t k = 0;
            while (k < n.size() && t[i + k].folded == n[k].folded)
                ++k;
            // The length is measured in the text, from the start of the first matched character to
            // the end of the last. A needle "k" of one byte that meets the Kelvin sign has a match
            // of three bytes.
            if (k == n.size())
                naive = {t[i].at, t[i + k - 1].at + t[i + k - 1].length - t[i].at};
        }
        const FoldedMatch found = findFolded(text, needle, from, Encoding::Utf8);
        ASSERT_EQ(found.at, naive.at) << round;
        // On a miss both sides must also agree on the length, which naive then has from its
        // default.
        ASSERT_EQ(found.length, naive.length) << round;
        matches += found.found();
    }
    // Agreement alone would also hold if nothing were ever found, so a minimum of real matches is
    // demanded.
    EXPECT_GT(matches, 300); // the cases of different lengths are met, not only misses
}

// Letters that are one under case folding though their lower cases differ, in a UTF-8 page.
TEST(FindReplace, Utf8FindComparesByCaseFolding)
{
    const std::string upperOdos = "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3";  // ΟΔΟΣ
    const std::string lowerOdos = "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82";  // οδος
    const std::string medialOdos = "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x83"; // οδοσ
    const std::string capitalSharpS = "Stra\xE1\xBA\x9E"
                                      "e"; // Straẞe
    const struct
    {
        std::string text, needle;
        // Counted in characters, with no value where nothing may be found. "Straẞe" is 6 long
        // though it takes 8 bytes.
        std::optional<Selection> match;
    } cases[] = {
        {"x " + upperOdos, lowerOdos, Selection{2, 4}},
        {"x " + lowerOdos, upperOdos, Selection{2, 4}},
        {"x " + lowerOdos, medialOdos, Selection{2, 4}},
        {"5 \xCE\xBCm", "\xC2\xB5m", Selection{2, 2}}, // μm found by µm
        {"5 \xC2\xB5m", "\xCE\x9CM", Selection{2, 2}}, // µm found by ΜM
        {"x " + capitalSharpS,
         "stra\xC3\x9F"
         "e",
         Selection{2, 6}},
        {"x \xE2\x84\xAA"
         "elvin",
         "kelvin", Selection{2, 6}},
        {"x \xC5\xBFun", "SUN", Selection{2, 3}},                    // long s
        {"x \xCF\x91\xCE\x98", "\xCE\xB8\xCE\xB8", Selection{2, 2}}, // ϑΘ found by θθ
        {"x \xC4\xB0stanbul i", "istanbul", std::nullopt},           // İ folds to no i
    };
    for (const auto &c : cases) {
        // The search starts at character 1 with the caret at 0, which is why each text has
        // something in front of its match.
        const SearchOutcome outcome =
            findNext({c.text, {0, 0}, LineBreak::CrLf, Encoding::Utf8}, c.needle);
        EXPECT_EQ(outcome.match, c.match) << c.text << " / " << c.needle;
    }
}

// "ÉCOLE École Straße ΣΊΣΥΦΟΣ" in a UTF-8 page: offsets count characters.
constexpr std::string_view kMixed = "\xC3\x89"
                                    "COLE \xC3\x89"
                                    "cole Stra\xC3\x9F"
                                    "e "
                                    "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3";

TEST(FindReplace, FindInAUtf8PageSelectsCharacters)
{
    const SearchDocument page{kMixed, {0, 0}, LineBreak::CrLf, Encoding::Utf8};
    // From SelStart + 1 the first "ÉCOLE" is skipped; the next one is at character 6.
    SearchOutcome outcome = findNext(page, "\xC3\xA9"
                                           "cole");
    ASSERT_TRUE(outcome.match);
    EXPECT_EQ(*outcome.match, (Selection{6, 5}));
    // With the second word selected the search starts at 7, and no further one follows.
    outcome = findNext({kMixed, {6, 5}, LineBreak::CrLf, Encoding::Utf8}, "\xC3\xA9"
                                                                          "cole");
    EXPECT_FALSE(outcome.match);
    EXPECT_EQ(outcome.message, "Search done.");
    // Folding goes character by character, so ß does not match "SS", but it does match itself in
    // "STRAßE" below.
    outcome = findNext(page, "STRASSE");
    EXPECT_FALSE(outcome.match);
    outcome = findNext(page, "STRA\xC3\x9F"
                             "E");
    // "Straße" begins at character 12; the two É before it would make that byte 14.
    EXPECT_EQ(outcome.match, (Selection{12, 6}));

    // The Replace dialog shows its find text lowered: "σίσυφοσ".
    SearchFields fields{"", "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3", ""};
    // The caret is still at 0 and both find fields are rewritten. The final Σ is lowered to σ like
    // the others, yet the word is still found, as the comparison folds both.
    outcome = replaceDialogFindNext(page, fields);
    EXPECT_EQ(fields.replaceFindText, "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x83");
    EXPECT_EQ(fields.findText, fields.replaceFindText);
    EXPECT_EQ(outcome.match, (Selection{19, 7}));
}

TEST(FindReplace, ReplaceAllInAUtf8Page)
{
    SearchFields fields{"",
                        "\xC3\x89"
                        "COLE",
                        "lyc\xC3\xA9"
                        "e"};
    const SearchOutcome outcome =
        replaceAll({kMixed, {0, 0}, LineBreak::CrLf, Encoding::Utf8}, fields);
    // A test must stop here when there is no text, as the next line reads it.
    ASSERT_TRUE(outcome.newText);
    EXPECT_EQ(*outcome.newText, "lyc\xC3\xA9"
                                "e lyc\xC3\xA9"
                                "e Stra\xC3\x9F"
                                "e "
                                "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3");
    // The find text appears lowered, the replacement as it was given.
    EXPECT_EQ(outcome.message, "All instances of \"\xC3\xA9"
                               "cole\" replaced with \"lyc\xC3\xA9"
                               "e\".");

    // From the caret on, counted in characters: the first match stays.
    SearchFields later{"",
                       "\xC3\xA9"
                       "cole",
                       "x"};
    // Character 3 is byte 4, inside the first "ÉCOLE". That match starts before the caret and
    // stays, and only "École" becomes "x".
    const SearchOutcome fromCaret =
        replaceAll({kMixed, {3, 0}, LineBreak::CrLf, Encoding::Utf8}, later);
    ASSERT_TRUE(fromCaret.newText);
    EXPECT_TRUE(fromCaret.newText->starts_with("\xC3\x89"
                                               "COLE x Stra"));
}

TEST(FindReplace, TheLengthLimitCountsCharactersInUtf8)
{
    // 499,999 two-byte characters and an "a": under the limit in characters, not in bytes.
    std::string text;
    // Stops one short of the limit, which leaves room for exactly the "a" added below.
    for (std::size_t i = 0; i + 1 < kMaxDocumentLength; ++i)
        text += "\xC3\xA9";
    text += "a";
    const SearchDocument page{text, {0, 0}, LineBreak::CrLf, Encoding::Utf8};
    // One character for one: à takes two bytes, so the text grows by a byte but not by a
    // character.
    SearchFields same{"", "A", "\xC3\xA0"};
    const SearchOutcome replaced = replaceOne(page, same);
    EXPECT_FALSE(replaced.refused);
    // The position is also in characters, 499,999, although the "a" is at byte 999,998.
    EXPECT_EQ(replaced.match, (Selection{kMaxDocumentLength - 1, 1}));
    ASSERT_TRUE(replaced.replacement);

    // Two characters for one would pass the limit by one, so this is refused, and Replace All with
    // "bb" below likewise.
    SearchFields longer{"", "a", "\xC3\xA0\xC3\xA0"};
    EXPECT_TRUE(replaceOne(page, longer).refused);
    SearchFields longerAll{"", "a", "bb"};
    EXPECT_TRUE(replaceAll(page, longerAll).refused);
}

} // namespace
