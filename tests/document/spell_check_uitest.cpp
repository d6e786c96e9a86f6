// Spell Check on a real document window with the real dictionary; the dialog's answers come
// from the script.

#include "document/core/charset.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QFile>

namespace {

constexpr const char *kComplete = "The spelling check is complete.";

// Three misspelt words inside markup; the tags, the comment, the reference, the URL and the
// script are no words.
constexpr const char *kSample = "<html><body class=\"wrapr\">\r\n"
                                "<h1 title=\"Titel\">Thsi page</h1><!-- a commnet -->\r\n"
                                "<p>Please recieve our &eacute;t&eacute; menu&nbsp;at "
                                "<a href=\"http://exmaple.com/pgae\">kivet</a>.</p>\r\n"
                                "<script>var wrod = 1;</script>\r\n"
                                "</body></html>\r\n";

SpellAnswer answer(SpellAction action, const QString &replacement = {})
{
    return {action, replacement};
}

} // namespace

// Copies the dictionary in afresh before each test and drives the check through the menu. A test
// first queues spellAnswers for the spelling questions and answers for the message boxes, then
// calls spellCheck, then reads what dialogs recorded.
class SpellChecking : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        for (const auto &[from, to] :
             {std::pair{"en_US.dic", "english.dct"}, std::pair{"en_US.aff", "english.aff"}}) {
            // QFile::copy refuses to overwrite, so a file left under the same name would make the
            // copy below fail.
            QFile::remove(QString::fromStdString(path(to)));
            ASSERT_TRUE(QFile::copy(QString(KIVET_DICTIONARY_DIR "/") + from,
                                    QString::fromStdString(path(to))));
        }
    }

    // Words in the order they were asked, repeats included. The list grows from check to check, so
    // a test that checks twice clears spellQuestions in between.
    std::vector<std::string> askedWords() const
    {
        std::vector<std::string> words;
        for (const auto &shown : dialogs.spellQuestions)
            words.push_back(shown.word);
        return words;
    }

    // The whole check, questions included, is over when trigger returns: answers must be queued
    // before the call, and results can be read right after it.
    void spellCheck(TkEdit &doc) { doc.menus().kspellCheck->trigger(); }
};

TEST_F(SpellChecking, FindsTheTyposReplacesAddsAndKeepsTheSelection)
{
    TkEdit &doc = documentWith(kSample);
    const std::string text = kSample;
    const int menu = static_cast<int>(text.find("menu"));
    doc.setSelStart(menu);
    doc.setSelLength(4);
    doc.toggleBar(BarKind::Type);
    std::vector<std::string> selectedWhileAsked;
    // Runs while a question is open, before its answer changes the text, so the selection must
    // then be the word in question. The hook stays set for the second check below, whose entries
    // are not compared.
    dialogs.onSpellQuestion = [&](const SpellQuestion &) {
        selectedWhileAsked.push_back(doc.SelText());
    };
    // Taken one per question, in text order: "Thsi" is replaced, "recieve" skipped, and "kivet"
    // added once the message box gets its Yes.
    dialogs.spellAnswers = {answer(SpellAction::Replace, "This"), answer(SpellAction::Skip),
                            answer(SpellAction::Add)};
    dialogs.answers = {Answer::Yes};
    spellCheck(doc);

    EXPECT_EQ(askedWords(), (std::vector<std::string>{"Thsi", "recieve", "kivet"}));
    EXPECT_EQ(selectedWhileAsked, (std::vector<std::string>{"Thsi", "recieve", "kivet"}));
    ASSERT_FALSE(dialogs.spellQuestions.empty());
    const QStringList &suggestions = dialogs.spellQuestions[0].suggestions;
    EXPECT_TRUE(suggestions.contains("This"));
    EXPECT_LE(suggestions.size(), 10);
    std::string expected = text;
    expected.replace(expected.find("Thsi"), 4, "This");
    EXPECT_EQ(doc.text(), expected);
    EXPECT_EQ(readFile("DODEZIZ.TXT"), "kivet\n");
    EXPECT_EQ(dialogs.takeMessages(),
              (std::vector<std::string>{"Add \"kivet\" to the user dictionary?", kComplete}));
    EXPECT_EQ(dialogs.spellChecksEnded, 1);
    // "Thsi" and "This" both have four letters, so the selection comes back at the very offset it
    // had. A replacement of another length would shift it.
    EXPECT_EQ(doc.SelStart(), menu);
    EXPECT_EQ(doc.SelText(), "menu");
    EXPECT_FALSE(doc.bars()->isShown(BarKind::Type));
    // The replacement is one step of its own.
    doc.editor()->undo();
    EXPECT_EQ(doc.text(), text);

    // The next check reads the user dictionary again; Cancel ends it without a message and
    // leaves the selection as it was.
    dialogs.spellQuestions.clear();
    doc.setSelStart(3);
    // After the undo "Thsi" is misspelt again and is asked first. Cancel answers "recieve", so the
    // check ends before it gets to the link text.
    dialogs.spellAnswers = {answer(SpellAction::Skip), answer(SpellAction::Cancel)};
    spellCheck(doc);
    EXPECT_EQ(askedWords(), (std::vector<std::string>{"Thsi", "recieve"}));
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(doc.SelStart(), 3);
    EXPECT_EQ(doc.SelLength(), 0);
}

TEST_F(SpellChecking, ReplaceAllAndSkipAllAnswerEveryLaterOccurrence)
{
    TkEdit &doc = documentWith("<p>teh cat, teh dog</p>\nwrod <b>teh</b> wrod cat\n");
    doc.toggleBar(BarKind::Forms);
    // Two answers serve five finds: "teh" stands in the text three times and "wrod" twice.
    dialogs.spellAnswers = {answer(SpellAction::ReplaceAll, "the"), answer(SpellAction::SkipAll)};
    spellCheck(doc);
    EXPECT_EQ(askedWords(), (std::vector<std::string>{"teh", "wrod"}));
    // The third "teh" comes after the question about "wrod" and is still replaced, so ReplaceAll
    // outlasts the questions in between.
    EXPECT_EQ(doc.text(), "<p>the cat, the dog</p>\nwrod <b>the</b> wrod cat\n");
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{kComplete});
    EXPECT_TRUE(doc.bars()->isShown(BarKind::Forms));
}

TEST_F(SpellChecking, WordsWithCodePageLettersAreCheckedAsThoseLetters)
{
    // The bytes E9, EF and 8A stand alone here, which is not valid UTF-8, so the page is read as
    // Windows-1252. There 8A is Š, while Latin-1 has a control code in its place.
    TkEdit &doc = documentWith("caf\xE9 na\xEFve \x8Akoda");
    dialogs.spellAnswers = {answer(SpellAction::Replace, "cafe"), answer(SpellAction::Add),
                            answer(SpellAction::Skip)};
    dialogs.answers = {Answer::Yes};
    spellCheck(doc);
    EXPECT_EQ(askedWords(), (std::vector<std::string>{"café", "naïve", "Škoda"}));
    ASSERT_FALSE(dialogs.spellQuestions.empty());
    EXPECT_TRUE(dialogs.spellQuestions[0].suggestions.contains("cafe"));
    EXPECT_EQ(doc.text(), "cafe na\xEFve \x8Akoda");
    // The user dictionary is written in UTF-8 whatever the page uses: the single byte EF becomes
    // C3 AF.
    EXPECT_EQ(readFile("DODEZIZ.TXT"), "na\xC3\xAFve\n");

    dialogs.spellQuestions.clear();
    dialogs.spellAnswers = {answer(SpellAction::Replace, QString::fromUtf8("Škoda's"))};
    spellCheck(doc);
    // Only one word is left to ask: "cafe" is now spelt right and "naïve" is in the user
    // dictionary.
    EXPECT_EQ(askedWords(), std::vector<std::string>{"Škoda"});
    EXPECT_EQ(doc.text(), "cafe na\xEFve \x8Akoda's");
}

TEST_F(SpellChecking, AddAnsweredNoOrUnwritableKeepsTheWord)
{
    TkEdit &doc = documentWith("zorbl");
    // DODEZIZ.TXT is a folder: it can be neither read nor written.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("DODEZIZ.TXT"))));
    // Add answered No, and Add answered Yes with a failed write, each bring the same word up
    // again. Only Skip moves on, so one word takes three answers.
    dialogs.spellAnswers = {answer(SpellAction::Add), answer(SpellAction::Add),
                            answer(SpellAction::Skip)};
    dialogs.answers = {Answer::No, Answer::Yes};
    spellCheck(doc);
    EXPECT_EQ(askedWords(), (std::vector<std::string>{"zorbl", "zorbl", "zorbl"}));
    const auto messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2], "Unable to write to " + path("DODEZIZ.TXT"));
    EXPECT_EQ(doc.text(), "zorbl");
}

TEST_F(SpellChecking, AMissingDictionaryIsReportedAndChangesNothing)
{
    // Only the .aff file is taken away, yet the message expected below names english.dct: the two
    // files count as one dictionary.
    QFile::remove(QString::fromStdString(path("english.aff")));
    TkEdit &doc = documentWith("<p>Thsi</p>");
    doc.setSelStart(4);
    spellCheck(doc);
    EXPECT_TRUE(dialogs.spellQuestions.empty());
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Unable to open the dictionary " + path("english.dct")});
    EXPECT_EQ(doc.text(), "<p>Thsi</p>");
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.SelStart(), 4);
}

// A UTF-8 page: words are found at their characters, words in any script are asked whole, and
// replacements go in as UTF-8.
TEST_F(SpellChecking, AUtf8PageIsCheckedAtItsCharacters)
{
    // The literal is broken before "ak" because a hex escape swallows every hex digit that
    // follows, and "a" is one. The "ceive" of the replacement below is split off for the same
    // reason.
    TkEdit &doc = documentWith("<p>\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82 Thsi "
                               "D\xC5\x99"
                               "ak caf\xC3\xA9 recieve</p>");
    ASSERT_EQ(doc.encoding(), kivet::Encoding::Utf8);
    dialogs.spellAnswers = {answer(SpellAction::Skip), answer(SpellAction::Replace, "This"),
                            answer(SpellAction::Skip), answer(SpellAction::Skip),
                            answer(SpellAction::Replace, QString::fromUtf8("r\xC3\xA9"
                                                                           "ceive"))};
    spellCheck(doc);
    EXPECT_EQ(askedWords(), (std::vector<std::string>{
                                "\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82", "Thsi",
                                "D\xC5\x99"
                                "ak",
                                "caf\xC3\xA9", "recieve"}));
    // The Greek word has seven letters in fourteen bytes, so "Thsi" starts at character 11 but
    // byte 18. Mixing up the two counts would put "This" in the wrong place.
    EXPECT_EQ(doc.text(), "<p>\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82 This "
                          "D\xC5\x99"
                          "ak caf\xC3\xA9 r\xC3\xA9"
                          "ceive</p>");
}

// Emoji, symbols and other scripts' punctuation part words; a word with a letter reference is
// passed over.
TEST_F(SpellChecking, AUtf8PageIsSplitAtWhatIsNoLetter)
{
    // "Great😀 news™ &alpha;beta 中文。字 wrod"
    TkEdit &doc = documentWith("<p>Great\xF0\x9F\x98\x80 news\xE2\x84\xA2 &alpha;beta "
                               "\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82\xE5\xAD\x97 wrod</p>");
    ASSERT_EQ(doc.encoding(), kivet::Encoding::Utf8);
    dialogs.spellAnswers = {answer(SpellAction::Skip), answer(SpellAction::Skip),
                            answer(SpellAction::Skip)};
    spellCheck(doc);
    // "Great" and "news" pass once the emoji and the trade mark sign are cut off. The ideographic
    // full stop, E3 80 82, splits the Chinese run into two questions.
    EXPECT_EQ(askedWords(),
              (std::vector<std::string>{"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97", "wrod"}));
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{kComplete});
}

TEST_F(SpellChecking, AUtf8PageIsCheckedAndEditedInCharacters)
{
    // "Café Σπίτι recieve naïve’s": a Greek word, then a typo after multi-byte letters.
    const std::string page = "<p>Caf\xC3\xA9 \xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9 recieve "
                             "na\xC3\xAFve\xE2\x80\x99s</p>\n";
    TkEdit &doc = documentWith(page);
    ASSERT_EQ(doc.encoding(), kivet::Encoding::Utf8);
    // The opening tag takes 3 characters, "Café" and its space 5, the Greek word and its space 6,
    // "recieve" and its space 8, which makes 22. In bytes it would be 28.
    const int naive = 22; // in characters
    doc.setSelStart(naive);
    doc.setSelLength(5);
    ASSERT_EQ(doc.SelText(), "na\xC3\xAFve");
    std::vector<std::string> selectedWhileAsked;
    dialogs.onSpellQuestion = [&](const SpellQuestion &) {
        selectedWhileAsked.push_back(doc.SelText());
    };
    // A replacement that Windows-1252 cannot hold goes in as itself.
    dialogs.spellAnswers = {answer(SpellAction::Add),
                            answer(SpellAction::Replace, QString::fromUtf8("Σπίτια")),
                            answer(SpellAction::Replace, "receive"), answer(SpellAction::Skip)};
    dialogs.answers = {Answer::Yes};
    spellCheck(doc);

    // The curly apostrophe does not part a word, so "naïve’s" is asked whole although the
    // selection set above covers only its first five characters.
    const std::vector<std::string> asked{"Caf\xC3\xA9", "\xCE\xA3\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9",
                                         "recieve", "na\xC3\xAFve\xE2\x80\x99s"};
    EXPECT_EQ(askedWords(), asked);
    EXPECT_EQ(selectedWhileAsked, asked);
    ASSERT_EQ(dialogs.spellQuestions.size(), 4u);
    EXPECT_TRUE(dialogs.spellQuestions[2].suggestions.contains("receive"));
    EXPECT_EQ(dialogs.takeMessages(),
              (std::vector<std::string>{"Add \"Caf\xC3\xA9\" to the user dictionary?", kComplete}));
    EXPECT_EQ(readFile("DODEZIZ.TXT"), "Caf\xC3\xA9\n");
    EXPECT_EQ(doc.SelStart(), naive + 1); // the Greek word grew by one character
    EXPECT_EQ(doc.SelText(), "na\xC3\xAFve");

    ASSERT_TRUE(doc.save());
    std::string expected = page;
    // Finds the last letter of the Greek word with the space after it, 3 bytes, and puts the added
    // letter between them.
    expected.replace(expected.find("\xCE\xB9 "), 3, "\xCE\xB9\xCE\xB1 ");
    expected.replace(expected.find("recieve"), 7, "receive");
    const std::string saved = readFile("doc.htm");
    EXPECT_EQ(saved, expected);
    EXPECT_TRUE(kivet::isValidUtf8(saved));
}

// Another program changes the file while the check waits for an answer: the check goes on in
// the text it walks, and only an activation after it tells of the change.
TEST_F(SpellChecking, AFileChangedDuringTheCheckIsLookedAtAfterIt)
{
    TkEdit &doc = documentWith("<p>Teh cat sat on teh mat</p>");
    dialogs.onSpellQuestion = [&](const SpellQuestion &) {
        if (dialogs.spellQuestions.size() > 1)
            return;
        writeFile("doc.htm", "<p>Another program's longer version of the page</p>");
        activateAgain(doc);
    };
    dialogs.spellAnswers = {answer(SpellAction::Skip), answer(SpellAction::Replace, "the")};
    dialogs.answers = {Answer::Yes}; // a reload, were it offered
    spellCheck(doc);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{kComplete});
    // The queued Yes was not spent on a reload, which would have brought in the other text. Skip
    // left "Teh" alone, and the second answer went to the lower-case "teh".
    EXPECT_EQ(doc.text(), "<p>Teh cat sat on the mat</p>");

    // The same activation as in the hook, now with no check running. The replacement has modified
    // the page, so the message speaks of kept changes.
    activateAgain(doc);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The file " + path("doc.htm") +
                                       " was changed by another program.\r\nYour changes here "
                                       "are kept; Save asks before it writes over that "
                                       "program's version."});
    EXPECT_EQ(doc.text(), "<p>Teh cat sat on the mat</p>");
}
