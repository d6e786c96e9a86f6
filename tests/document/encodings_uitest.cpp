// Windows-1252 and UTF-8 pages as a user meets them: opened, typed into, searched, converted
// and saved, compared byte for byte with the file on disk.

#include "catalogue/ui/insert_command.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// "ÉCOLE École Straße ΣΊΣΥΦΟΣ"
const std::string kMixed = "\xC3\x89"
                           "COLE \xC3\x89"
                           "cole Stra\xC3\x9F"
                           "e "
                           "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3";

} // namespace

// Each helper goes through a widget the user would touch, looked up by its object name, while the
// checks read the document text and the saved file as raw bytes.
class Encodings : public ProgramTest
{
protected:
    // The whole string travels in one key press, so several characters arrive as a single
    // insertion that is either taken or refused whole. sendEvent returns only after the editor has
    // handled it, so a caller may check the result at once.
    void type(TkEdit &doc, const char *utf8)
    {
        KEditor &editor = editorOf(doc);
        editor.setFocus();
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(&editor, &typed);
    }

    // What the user typed into a field of a dialog.
    void fill(QDialog *dialog, const char *field, const char *utf8)
    {
        // setText replaces what the field held, so a search text left from an earlier step needs
        // no clearing.
        find<QLineEdit>(dialog, field)->setText(QString::fromUtf8(utf8));
    }

    // The label belongs to the main window and not to a document: it shows the encoding of the
    // active document and is empty when none is open.
    QString statusText() { return find<QLabel>(main.get(), "kEncodingStatus")->text(); }

    // The button is looked up below the given document, so a bar of another open page is not
    // touched. The bar must have been opened first.
    void click(TkEdit &doc, const char *button)
    {
        QTest::mouseClick(find<QToolButton>(&doc, button), Qt::LeftButton);
    }
};

// Equal texts, or where they first differ: a diff of megabytes would not be read.
testing::AssertionResult sameBytes(const std::string &actual, const std::string &expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    // The form with both ends stops at the end of the shorter text, so the lengths may differ. For
    // "abc" against "abcd" it stops at 3, and the message shows "" instead of "d".
    const auto differ =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    // This offset is at most the length of either text, which keeps both substr calls below within
    // range.
    const auto at = static_cast<size_t>(differ.first - actual.begin());
    return testing::AssertionFailure()
           << actual.size() << " bytes instead of " << expected.size() << ", first differing at "
           << at << ": \"" << actual.substr(at, 12) << "\" instead of \"" << expected.substr(at, 12)
           << "\"";
}

// Reserving the final size first spares the large pages repeated reallocation: 90,000 units of 14
// bytes make 1,260,000 bytes.
std::string repeated(const std::string &unit, int times)
{
    std::string text;
    text.reserve(unit.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// Each file opened, saved unchanged, typed into after a character, saved again.
TEST_F(Encodings, FilesKeepEveryByteAndTakeTypedTextInTheirEncoding)
{
    struct Case
    {
        const char *name;
        // A std::string with an explicit length, since the "nul bytes" case holds a zero byte at
        // which a plain C string would end.
        std::string bytes;
        const char *status;
        // Characters and bytes part ways in UTF-8: in the "nul bytes" case position 3 is behind a,
        // the zero and é, which is byte 4. In "nearly utf-8" the page counts as Windows-1252, so
        // the two bytes C3 A9 are two characters and position 5 is behind them.
        int at;            // where the character is typed, in characters
        const char *typed; // as the keyboard gives it
        std::string saved;
    };
    // Pure ASCII counts as Windows-1252 unless the page declares UTF-8, and one stray E9 is enough
    // to make a page Windows-1252. A typed ő (U+0151) has no place in that encoding and is saved
    // as &#337;, while the unassigned byte 81 must survive untouched. Literals are split after
    // some escapes because a hex escape would swallow a following letter such as b, c or e.
    const Case cases[] = {
        {"ascii", "<p>abc</p>\r\n", "Windows-1252", 4, "\xC3\xA9",
         "<p>a\xE9"
         "bc</p>\r\n"},
        {"windows-1252", "caf\xE9 \x93q\x94 \x81\n", "Windows-1252", 4, "\xC5\x91",
         "caf\xE9&#337; \x93q\x94 \x81\n"},
        {"utf-8", "Caf\xC3\xA9 ok\n", "UTF-8", 4, "\xC5\x91", "Caf\xC3\xA9\xC5\x91 ok\n"},
        {"utf-8 with mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9\r\n",
         "UTF-8 with BOM", 4, "x",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9x\r\n"},
        {"utf-8 declared", "<meta charset=\"utf-8\">\n", "UTF-8", 0, "\xE2\x82\xAC",
         "\xE2\x82\xAC<meta charset=\"utf-8\">\n"},
        {"nearly utf-8", "Caf\xC3\xA9 caf\xE9\n", "Windows-1252 (not valid UTF-8)", 5, "x",
         "Caf\xC3\xA9x caf\xE9\n"},
        {"nul bytes",
         std::string("a\0\xC3\xA9"
                     "b",
                     5),
         "UTF-8", 3, "\xF0\x9F\x98\x80",
         std::string("a\0\xC3\xA9\xF0\x9F\x98\x80"
                     "b",
                     9)},
        {"lone breaks", "\xCE\xA3\r\xCE\xA3\n", "UTF-8", 1, "x", "\xCE\xA3x\r\xCE\xA3\n"},
        // Large pages are loaded a megabyte at a time: characters of every length cross the
        // places where the pieces meet. The Windows-1252 one is past the length limit, so the
        // typed character is refused.
        {"large utf-8",
         "a" + repeated("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xE2\x82\xAC\xC3\xA9\n", 90'000), "UTF-8",
         1, "x", "ax" + repeated("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xE2\x82\xAC\xC3\xA9\n", 90'000)},
        {"large windows-1252", "a" + repeated("caf\xE9 \x80\x93\r\n", 150'000), "Windows-1252", 1,
         "x", "a" + repeated("caf\xE9 \x80\x93\r\n", 150'000)},
    };
    // One program serves all the cases, so each round has to leave no document and no message
    // behind for the next.
    start();
    for (const Case &c : cases) {
        writeFile("page.htm", c.bytes);
        TkEdit *doc = open("page.htm");
        ASSERT_NE(doc, nullptr) << c.name;
        EXPECT_EQ(statusText(), c.status) << c.name;
        // Saved before anything is typed: loading and saving alone must give back the same bytes,
        // line breaks and mark included.
        doc->Save1Click();
        EXPECT_TRUE(sameBytes(readFile("page.htm"), c.bytes)) << c.name;
        // The caret is set in characters of the page's encoding, so it never falls inside a UTF-8
        // sequence.
        doc->setSelStart(c.at);
        type(*doc, c.typed);
        doc->Save1Click();
        EXPECT_TRUE(sameBytes(readFile("page.htm"), c.saved)) << c.name;
        // Taking the messages also empties the list. Neither the character reference written for ő
        // nor the refused character in the large Windows-1252 page may bring up a message.
        EXPECT_TRUE(dialogs.takeMessages().empty()) << c.name;
        doc->Close1Click();
        // The closing has to be finished before the next round writes and opens the same file
        // name.
        settle();
    }
}

TEST_F(Encodings, AUtf8PageTakesPastedTextAndTheProgramsTextsAsCharacters)
{
    TkEdit &doc = documentWith("\xC3\xA9t\xC3\xA9\r\n");
    // The clipboard holds a bare line feed, which the paste turns into the CR LF of this page.
    QApplication::clipboard()->setText(QString::fromUtf8("\xC5\x91\n\xCE\xA3"));
    doc.setSelStart(1);
    editorOf(doc).paste();
    EXPECT_EQ(doc.text(), "\xC3\xA9\xC5\x91\r\n\xCE\xA3t\xC3\xA9\r\n");
    // Both characters of a line break count: é, ő, CR, LF and Σ put the caret at 5.
    EXPECT_EQ(doc.SelStart(), 5);
    // The program's Windows-1252 texts (curly quotes, the pilcrow) go in as UTF-8.
    doc.ReplaceSelection("\x93\xB6\x94");
    EXPECT_EQ(doc.text(),
              "\xC3\xA9\xC5\x91\r\n\xCE\xA3\xE2\x80\x9C\xC2\xB6\xE2\x80\x9Dt\xC3\xA9\r\n");
    // The three inserted characters moved the caret from 5 to 8, where "té" begins. These are 2
    // characters but 3 bytes.
    doc.setSelStart(8);
    doc.setSelLength(2);
    EXPECT_EQ(doc.SelText(), "t\xC3\xA9");
    doc.WrapSelection("<b>", "</b>");
    // The caret ends behind the closing tag: 8 + 3 for "<b>" + 2 for "té" + 4 for "</b>" = 17. The
    // final CR LF makes the length 19.
    EXPECT_EQ(doc.SelStart(), 17);
    EXPECT_EQ(editorOf(doc).length(), 19);
}

TEST_F(Encodings, FindReplaceAndCaseCommandsInAUtf8Page)
{
    writeFile("mixed.htm", kMixed + "\n");
    start();
    TkEdit &doc = *open("mixed.htm");

    find<QAction>(&doc, "kFind")->trigger();
    settle();
    auto *findDialog = find<QDialog>(&doc, "FindDialog1");
    fill(findDialog, "findEdit",
         "\xC3\xA9"
         "cole");
    QTest::mouseClick(find<QPushButton>(findDialog, "findNextButton"), Qt::LeftButton);
    // The search starts one character behind the caret at 0, so the "ÉCOLE" there is passed over
    // and "École" at 6 is selected.
    EXPECT_EQ(doc.SelStart(), 6);
    EXPECT_EQ(doc.SelLength(), 5);
    EXPECT_EQ(doc.SelText(), "\xC3\x89"
                             "cole");

    // Case folding makes both sigmas one: "σίσυφος", with its final ς, finds "ΣΊΣΥΦΟΣ".
    fill(findDialog, "findEdit", "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82");
    QTest::mouseClick(find<QPushButton>(findDialog, "findNextButton"), Qt::LeftButton);
    // The search goes on from the match at 6. Counted in characters, the Greek word starts at 19;
    // É and ß before it take two bytes each.
    EXPECT_EQ(doc.SelStart(), 19);
    EXPECT_EQ(doc.SelLength(), 7);

    find<QAction>(&doc, "kReplace")->trigger();
    settle();
    auto *replaceDialog = find<QDialog>(&doc, "ReplaceDialog1");
    fill(replaceDialog, "findEdit", "STRASSE");
    fill(replaceDialog, "replaceEdit", "x");
    // Replace All works from the caret to the end, so the caret goes back to the top, in front of
    // both words.
    doc.setSelStart(0);
    QTest::mouseClick(find<QPushButton>(replaceDialog, "replaceAllButton"), Qt::LeftButton);
    // ß is no "ss"; Replace All that finds nothing says nothing.
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(doc.text(), kMixed + "\n");

    fill(replaceDialog, "findEdit",
         "\xC3\x89"
         "cole");
    fill(replaceDialog, "replaceEdit",
         "lyc\xC3\xA9"
         "e");
    QTest::mouseClick(find<QPushButton>(replaceDialog, "replaceAllButton"), Qt::LeftButton);
    // The message shows the find text in lower case, "école" for the typed "École", but the
    // replacement as typed.
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"All instances of \"\xC3\xA9"
                                                               "cole\" replaced with \"lyc\xC3\xA9"
                                                               "e\"."});
    const std::string replaced = "lyc\xC3\xA9"
                                 "e lyc\xC3\xA9"
                                 "e Stra\xC3\x9F"
                                 "e "
                                 "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3\n";
    EXPECT_EQ(doc.text(), replaced);

    // The bar with the case buttons has to be open and settled before they can be clicked.
    doc.barCommand(BarKind::Type)->trigger();
    settle();
    doc.setSelStart(11);
    // From the space at 11 up to 26, just before the line feed. "lycée" is as long as "École", so
    // the later words have not moved.
    doc.setSelLength(15);
    click(doc, "ktypetitle");
    // The last letter of the Greek word becomes σ and not the final ς, as each letter is lowered
    // without regard to its place in the word.
    EXPECT_EQ(doc.text(), "lyc\xC3\xA9"
                          "e lyc\xC3\xA9"
                          "e Stra\xC3\x9F"
                          "e "
                          "\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x83\n");
    EXPECT_EQ(doc.SelStart(), 26);
    doc.setSelStart(0);
    doc.setSelLength(26);
    click(doc, "ktypeupcase");
    doc.Save1Click();
    // ß stays one letter in upper case instead of becoming "SS", so the length of the text holds.
    EXPECT_EQ(readFile("mixed.htm"), "LYC\xC3\x89"
                                     "E LYC\xC3\x89"
                                     "E STRA\xC3\x9F"
                                     "E "
                                     "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3\n");
}

TEST_F(Encodings, TheLengthLimitCountsCharactersOfAUtf8Page)
{
    std::string text;
    // Every hundredth character is a line feed, 4,999 in all, beside 494,999 two-byte letters.
    // That makes 994,997 bytes, so a limit counted in bytes would already be passed.
    for (int i = 0; i < 499998; ++i)
        text += i % 100 == 99 ? "\n" : "\xC3\xA9"; // 2 bytes a character, far past 500000
    TkEdit &doc = documentWith(text);
    EXPECT_EQ(editorOf(doc).length(), 499998);
    doc.setSelStart(10);
    type(doc, "\xC5\x91\xC5\x91");
    // Two more characters reach the limit exactly, and reaching it is allowed.
    EXPECT_EQ(editorOf(doc).length(), 500000);
    type(doc, "x");
    EXPECT_EQ(editorOf(doc).length(), 500000); // refused whole
    doc.ReplaceSelection("<p>");
    EXPECT_EQ(editorOf(doc).length(), 500000);
    doc.setSelStart(0);
    doc.setSelLength(3);
    // Three characters give way to three, so the length stays at 500,000 and the full page accepts
    // the change.
    doc.ReplaceSelection("<p>"); // as long as before
    EXPECT_EQ(doc.text().substr(0, 3), "<p>");
    // The two typed ő add 4 bytes; the three é at the top took 6 bytes and "<p>" takes 3, hence
    // minus 3.
    EXPECT_EQ(doc.text().size(), text.size() + 4 - 3);
}

TEST_F(Encodings, TheEncodingMenuConvertsBothWays)
{
    writeFile("old.htm", "caf\xE9 \x93q\x94\r\n");
    start();
    TkEdit &doc = *open("old.htm");
    QMenu *menu = find<QMenu>(&doc, "kEncoding");
    auto *toUtf8 = find<QAction>(menu, "kEncodingUtf8");
    auto *to1252 = find<QAction>(menu, "kEncoding1252");
    // The check mark follows the encoding found on opening, before any conversion.
    EXPECT_TRUE(to1252->isChecked());
    EXPECT_FALSE(toUtf8->isChecked());

    toUtf8->trigger();
    EXPECT_TRUE(toUtf8->isChecked());
    EXPECT_EQ(statusText(), "UTF-8");
    // The letters read the same, but the bytes to be saved differ, so the page counts as modified.
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.text(), "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D\r\n");
    // UTF-8 can hold every Windows-1252 character, so this direction has no loss to report.
    EXPECT_TRUE(dialogs.takeMessages().empty());
    doc.setSelStart(4);
    type(doc, "\xC5\x91");
    type(doc, "\xF0\x9F\x98\x80");
    doc.Save1Click();
    EXPECT_EQ(readFile("old.htm"),
              "caf\xC3\xA9\xC5\x91\xF0\x9F\x98\x80 \xE2\x80\x9Cq\xE2\x80\x9D\r\n");

    doc.setSelStart(8); // after the quote: the caret keeps its character
    to1252->trigger();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"2 characters that Windows-1252 cannot hold were written as "
                                       "character references (&#N;)."});
    EXPECT_EQ(statusText(), "Windows-1252");
    EXPECT_EQ(doc.text(), "caf\xE9&#337;&#128512; \x93q\x94\r\n");
    // The caret was at 8, behind two characters that grow into references: ő becomes 6 characters
    // and the emoji 9. So 8 - 2 + 15 = 21, still right behind the quote.
    EXPECT_EQ(doc.SelStart(), 21);
    EXPECT_TRUE(editorOf(doc).canUndo()); // the conversion, with the encoding it left
    doc.Save1Click();
    EXPECT_EQ(readFile("old.htm"), "caf\xE9&#337;&#128512; \x93q\x94\r\n");

    // Reopened, the file is Windows-1252 again; a lossless conversion says so.
    toUtf8->trigger();
    to1252->trigger();
    // The references are plain ASCII text by now and stay so on the way through UTF-8; turned back
    // into letters, they would be reported as lost again.
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Every character of the document is kept in Windows-1252."});
}

TEST_F(Encodings, AUtf8PageWithAMarkLosesItOnlyWhenConverted)
{
    writeFile("mark.htm", "\xEF\xBB\xBFok");
    start();
    TkEdit &doc = *open("mark.htm");
    find<QAction>(&doc, "kEncodingUtf8")->trigger(); // already UTF-8: nothing changes
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(statusText(), "UTF-8 with BOM");
    find<QAction>(&doc, "kEncoding1252")->trigger();
    doc.Save1Click();
    // The mark is no part of the text, so it leaves neither its three bytes nor a reference in the
    // converted file.
    EXPECT_EQ(readFile("mark.htm"), "ok");
}

TEST_F(Encodings, TheStatusLineFollowsTheActiveDocument)
{
    writeFile("a.htm", "\xC3\xA9");
    writeFile("b.htm", "\xE9");
    start();
    EXPECT_EQ(statusText(), "");
    TkEdit *utf8 = open("a.htm");
    TkEdit *other = open("b.htm");
    // The page opened last is the active one.
    EXPECT_EQ(statusText(), "Windows-1252");
    auto *area = find<QMdiArea>(main.get(), "kMdiArea");
    // The area activates subwindows, not documents, so the parent of the document's widget is what
    // it must be given.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(utf8->parentWidget()));
    settle();
    EXPECT_EQ(statusText(), "UTF-8");
    utf8->Close1Click();
    settle();
    // Closing the active page activates the remaining one, and the label has to follow without a
    // click.
    EXPECT_EQ(main->activeDocument(), other);
    EXPECT_EQ(statusText(), "Windows-1252");
    other->Close1Click();
    settle();
    EXPECT_EQ(statusText(), "");
    EXPECT_EQ(newDocument().fileFormat().encoding, kivet::Encoding::Windows1252);
    EXPECT_EQ(statusText(), "Windows-1252");
}

// The remembered selection counts characters; the user's tags are Windows-1252 text.
TEST_F(Encodings, ATagAroundTheRememberedSelectionOfAUtf8Page)
{
    TkEdit &doc = documentWith("\xC3\xA9\xC3\xA9 abc \xCE\xA3");
    // The editor needs the focus first, so that clearFocus below really takes it away with the
    // selection in place.
    editorOf(doc).setFocus();
    doc.setSelStart(3);
    doc.setSelLength(3);
    editorOf(doc).clearFocus();
    doc.WrapRememberedSelection("<b title=\"\xE9\">", "</b>");
    EXPECT_EQ(doc.text(), "\xC3\xA9\xC3\xA9 <b title=\"\xC3\xA9\">abc</b> \xCE\xA3");
    // The prefix has 13 characters, "abc" 3 and the suffix 4, so the caret moves from 3 to 23. In
    // bytes the é would count twice.
    EXPECT_EQ(doc.SelStart(), 23); // after the suffix
}

// A row of the catalogue with Windows-1252 texts around a selection of Greek letters.
TEST_F(Encodings, CatalogueTextsGoIntoAUtf8PageAsUtf8)
{
    TkEdit &doc = documentWith("x \xCE\xA3\xCE\xA3 y");
    doc.setSelStart(2);
    doc.setSelLength(2);
    // The last two texts are put before and after the selection; the line break in the second
    // belongs to the inserted text.
    const kivet::InsertRow quoted{"q", "q", "", kivet::InsertShape::Wrap, "\x93", "\x94\r\n"};
    runInsert(doc, quoted);
    EXPECT_EQ(doc.text(), "x \xE2\x80\x9C\xCE\xA3\xCE\xA3\xE2\x80\x9D\r\n y");
    // 2 + 1 quote + 2 letters + 3 for the closing quote with CR LF = 8, just behind the suffix.
    EXPECT_EQ(doc.SelStart(), 8);
}
