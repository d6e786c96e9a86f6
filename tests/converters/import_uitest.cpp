// The two imports from the real File menus: dialogs, the converted text, the caption, the
// busy cursor and the untouched source file.

#include "app/ui/user_language.h"
#include "document/core/file_io.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <filesystem>

namespace {

const std::string A = "<td colspan=1 rowspan=1 valign=top align=left>";

// Builds the expected output of a conversion. The caller passes the line break because the
// converted table follows the breaks of its source: "\r\n" in the first test, "\n" in the Linux
// one. The closing comment ends the text without a break after it.
std::string tableOf(std::initializer_list<std::string> rows, const std::string &br)
{
    std::string table = "<!-- begin table import -->" + br +
                        "<table border=1 cellpadding=0 cellspacing=0 width=580 height=300>" + br;
    // An entry is one output line, not one table row, so "<tr>" and "</tr>" are passed as entries
    // of their own around the cells.
    for (const auto &row : rows)
        table += row + br;
    return table + "</table>" + br + "<!-- end table import -->";
}

std::string fixture(const std::string &name)
{
    // An unreadable fixture becomes an empty string here, so a missing expected .html shows up
    // later as a text mismatch that prints the fixture's name.
    return kivet::readFileBytes(std::string(KIVET_TEST_DATA) + "/rtf/" + name).value_or("");
}

} // namespace

class Imports : public ProgramTest
{
protected:
    // Chooses the file in the import's open dialog; the new window is the active document.
    TkEdit *import(QObject *menuOwner, const char *command, const std::string &name)
    {
        // The answer has to be queued before the command is triggered, because the open dialog
        // takes it while the command runs.
        dialogs.files.push_back(path(name));
        find<QAction>(menuOwner, command)->trigger();
        settle();
        return main->activeDocument();
    }

    // The write time reveals a rewrite that left the same bytes behind. The call throws when the
    // file does not exist, so write the file first.
    std::filesystem::file_time_type stamp(const std::string &name) const
    {
        return std::filesystem::last_write_time(path(name));
    }
};

TEST_F(Imports, TabDelimitedTextBecomesAnUntitledModifiedTable)
{
    // The last line has no break after it, so the table ends with the row for c and d. A trailing
    // break would add a row with one empty cell, as the Linux test shows.
    writeFile("prices.txt", "a\tb\r\nc\td");
    start();
    const auto before = stamp("prices.txt");
    TkEdit *doc = import(main.get(), "kImportTable", "prices.txt");
    ASSERT_NE(doc, nullptr);

    EXPECT_EQ(dialogs.fileRequests.back().title, "Convert tab delimited text to tables");
    EXPECT_EQ(dialogs.fileRequests.back().filters, "Tab delimited text (*.txt)|*.txt");
    EXPECT_EQ(doc->text(), tableOf({"<tr>", A + "a</td>", A + "b</td>", "</tr>", "<tr>",
                                    A + "c</td>", A + "d</td>", "</tr>"},
                                   "\r\n"));
    EXPECT_EQ(doc->caption(), "Untitled");
    EXPECT_EQ(doc->DocFileName(), "Untitled");
    EXPECT_EQ(doc->SelStart(), 0);
    // The converted text is in no file yet, so the document counts as modified although the user
    // typed nothing.
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());

    // Save asks for a name; the source is never written.
    dialogs.files.push_back(path("table.htm"));
    doc->Save1Click();
    EXPECT_EQ(dialogs.fileRequests.back().fileName, "Untitled");
    EXPECT_EQ(readFile("table.htm"), doc->text());
    EXPECT_EQ(readFile("prices.txt"), "a\tb\r\nc\td");
    EXPECT_EQ(stamp("prices.txt"), before);
}

TEST_F(Imports, ClosingAConvertedTableAsksBeforeItsTextIsLost)
{
    writeFile("t.txt", "x");
    start();
    TkEdit *doc = import(main.get(), "kImportTable", "t.txt");
    ASSERT_NE(doc, nullptr);
    dialogs.answers.push_back(Answer::Cancel);
    doc->Close1Click();
    settle();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Save changes to \"Untitled\" before closing?"});
    EXPECT_EQ(main->documents().size(), 1);
}

TEST_F(Imports, LinuxTextKeepsItsLineFeeds)
{
    // The file's breaks are line feeds, so the lone "\r" is ordinary text and stays inside the
    // cell as "c\rd". The final "\n" is followed by an empty line, which becomes a row with one
    // empty cell.
    writeFile("linux.txt", "a\tb\nc\rd\n");
    start();
    TkEdit *doc = import(main.get(), "kImportTable", "linux.txt");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->text(), tableOf({"<tr>", A + "a</td>", A + "b</td>", "</tr>", "<tr>",
                                    A + "c\rd</td>", "</tr>", "<tr>", A + "</td>", "</tr>"},
                                   "\n"));
    EXPECT_EQ(doc->lineBreak(), kivet::LineBreak::Lf);
}

// 20000 tabs separate 20001 cells on one line, and a cell's tags alone take 51 characters, so the
// table would pass one million. The refusal keeps the window open with the text as read, and
// unmodified, since nothing was converted.
TEST_F(Imports, AConversionPastTheLengthLimitLeavesTheLoadedText)
{
    // 20000 tabs give far more than 500000 characters of table.
    const std::string source(20000, '\t');
    writeFile("wide.txt", source);
    start();
    TkEdit *doc = import(main.get(), "kImportTable", "wide.txt");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The converted text would be longer than 500000 "
                                       "characters.\r\nThe file stays as it was read."});
    EXPECT_EQ(doc->text(), source);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->caption(), "Untitled");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Imports, AConversionPastTheLimitSaysSoInTheUsersLanguage)
{
    writeFile("wide.txt", std::string(20000, '\t'));
    const struct
    {
        const char *language;
        const char *message;
    } cases[] = {
        {"de", "Der umgewandelte Text wäre länger als 500000 Zeichen.\r\nDie Datei bleibt, wie "
               "sie gelesen wurde."},
        {"fr", "Le texte converti dépasserait 500000 caractères.\r\nLe fichier reste tel qu’il "
               "a été lu."},
    };
    for (const auto &c : cases) {
        const UserLanguage language({c.language});
        language.install();
        start();
        ASSERT_NE(import(main.get(), "kImportTable", "wide.txt"), nullptr);
        EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{c.message});
        // The program has to end before the next round installs another language and starts it
        // again.
        ASSERT_TRUE(exitProgram());
    }
}

TEST_F(Imports, WordProcessorRtfBecomesItsHtmlFromTheDocumentMenu)
{
    const char *names[] = {"letter-pandoc", "notes-writer", "styles-pandoc"};
    TkEdit &first = newDocument();
    for (const char *name : names) {
        const std::string rtf = fixture(std::string(name) + ".rtf");
        writeFile(std::string(name) + ".rtf", rtf);
        TkEdit *doc = import(&first, "kimportRTF", std::string(name) + ".rtf");
        ASSERT_NE(doc, nullptr);
        // The menu owner stays the first document in all rounds; the result must open in a window
        // of its own.
        ASSERT_NE(doc, &first);
        EXPECT_EQ(dialogs.fileRequests.back().title, "Convert Rich Text Format to html");
        EXPECT_EQ(dialogs.fileRequests.back().filters, "Rich Text Format (*.rtf)|*.rtf");
        EXPECT_EQ(doc->text(), fixture(std::string(name) + ".html")) << name;
        EXPECT_EQ(doc->lineBreak(), kivet::LineBreak::CrLf) << name;
        EXPECT_EQ(doc->caption(), "Untitled");
        EXPECT_EQ(doc->OpenedPath(), path(std::string(name) + ".rtf"));
        EXPECT_TRUE(doc->isModified());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(readFile(std::string(name) + ".rtf"), rtf);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Imports, AFileThatIsNotRtfIsReadAsPlainText)
{
    // The text does not begin with an RTF header, so it is taken as it stands: <b> passes
    // unescaped and the "\n" becomes "\r\n<p>".
    writeFile("notes.rtf", "one <b>\ntwo");
    start();
    TkEdit *doc = import(main.get(), "kimportRTF", "notes.rtf");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->text(), "<!-- begin rtf import -->\r\n<p>\r\none <b>\r\n<p>two\r\n<p>\r\n"
                           "<!-- end rtf import -->");
}

// The 8-bit letters of a Cyrillic font arrive as the letters they are ("Пр"), as references in
// the Windows-1252 document the import makes.
TEST_F(Imports, AFontsCharacterSetDecidesWhatItsLettersAre)
{
    // \deff0 makes font 0 the default, and its set 204 is Cyrillic: bytes CF and F0 are the
    // letters 1055 and 1088, which Windows-1252 lacks. In the group, font 1 has set 0, so E9 stays
    // one byte.
    writeFile("cyrillic.rtf", R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 Arial;})"
                              R"({\f1\fcharset0 Arial;}}\'cf\'f0 {\f1 caf\'e9}\par})");
    start();
    TkEdit *doc = import(main.get(), "kimportRTF", "cyrillic.rtf");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->text(), "<!-- begin rtf import -->\r\n<p>\r\n&#1055;&#1088; caf\xE9\r\n<p>"
                           "\r\n<p>\r\n<!-- end rtf import -->");
}

TEST_F(Imports, AnUnreadableRtfFileRunsNoConversion)
{
    start();
    import(main.get(), "kimportRTF", "missing.rtf");
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"Failed to Load Stream"});
    // The window opens in spite of the failed read and holds the new document template, without
    // the import's frame lines.
    ASSERT_EQ(main->documents().size(), 1);
    TkEdit *doc = main->documents().front();
    EXPECT_EQ(doc->text(), kivet::kNewDocumentTemplate);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Imports, CancelledImportOpensNothing)
{
    start();
    for (const char *command : {"kImportTable", "kimportRTF"}) {
        // An empty answer stands for a cancelled dialog. No window may open, unlike after the
        // failed read above.
        dialogs.files.push_back(std::nullopt);
        find<QAction>(main.get(), command)->trigger();
        settle();
        EXPECT_TRUE(main->documents().empty()) << command;
    }
}
