/*
 * Checks the reading and writing of ini text, first in memory and then through load and save on
 * disk. The tests in memory build a SettingsFile from bytes, look values up or write them, and
 * compare bytes() with the exact text expected, so any line that changes unasked shows. Values
 * that need quoting are parsed a second time from those bytes. The tests on disk share a fixture
 * that gives each its own folder, and cover targets that are not regular files and a save that
 * fails halfway.
 */
#include "app/core/settings_file.h"
#include "document/core/file_io.h"
#include "tests/support/file_size_limit.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace kivet;

TEST(SettingsFile, NamesAreFoundWithoutRegardToCase)
{
    // Section and key are both matched without case. The last two lookups miss, one by its key and
    // one by its section, and give the caller's default.
    const SettingsFile file("[DISPLAY]\r\nfontsize=12\r\n[Show hints]\r\nHINTS=0\r\n");
    EXPECT_EQ(file.readInteger("Display", "FontSize", 8), 12);
    EXPECT_FALSE(file.readBool("Show Hints", "Hints", true));
    EXPECT_EQ(file.readInteger("Display", "FontColor", 7), 7);
    EXPECT_EQ(file.readInteger("Other", "FontSize", 7), 7);
}

TEST(SettingsFile, IntegersAreDecimalOrHexNeverOctal)
{
    // Decimal numbers must fit a signed int, while hex may use all 32 bits and is then taken as
    // signed: 0x80000008 is 2147483656, less 4294967296 gives -2147483640. A leading zero does not
    // mean octal, so "010" is 10. Text after the number, a sign before hex or a missing digit
    // makes the whole value unusable rather than partly read.
    const struct
    {
        const char *text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"010", 10},
        {"-2147483640", -2147483640},
        {"-2147483648", static_cast<int>(0x80000000u)},
        {"2147483647", 2147483647},
        {"+7", 7},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0x80000008", -2147483640},
        {"0xFFFFFFFF", -1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"0x100000000", std::nullopt},
        {"0x", std::nullopt},
        {"-0x10", std::nullopt},
        {"12pt", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseSettingsInteger(c.text), c.value) << c.text;
}

TEST(SettingsFile, BooleansAreIntegersWithDefaults)
{
    // Any integer but zero is true, so -5 is. Where the value is no integer, as with "yes" or
    // nothing, the default decides, which is why "word" is read with both defaults.
    const SettingsFile file("[s]\nzero=0\none=1\nmany=-5\nhex=0x0\nword=yes\nempty=\n");
    EXPECT_FALSE(file.readBool("s", "zero", true));
    EXPECT_TRUE(file.readBool("s", "one", false));
    EXPECT_TRUE(file.readBool("s", "many", false));
    EXPECT_FALSE(file.readBool("s", "hex", true));
    EXPECT_TRUE(file.readBool("s", "word", true));
    EXPECT_FALSE(file.readBool("s", "word", false));
    EXPECT_TRUE(file.readBool("s", "empty", true));
    EXPECT_TRUE(file.readBool("s", "missing", true));
}

TEST(SettingsFile, StringsAreWholeAndBlanksAroundThemAreLayout)
{
    const std::string longValue(5000, 'x');
    // Blanks around key and value fall away unless quotes hold them. A line without an equals sign
    // is no key, and one that starts with a semicolon is a comment even if it has an equals sign.
    const SettingsFile file("[s]\n  key  =  a value  \nlong=" + longValue +
                            "\nempty=\nquoted=\" padded \"\nnoequals\n;comment=1\n");
    EXPECT_EQ(file.readString("s", "key", "-"), "a value");
    EXPECT_EQ(file.readString("s", "long", "-"), longValue);
    // A key that is present but empty gives the empty string, not the default.
    EXPECT_EQ(file.readString("s", "empty", "-"), "");
    EXPECT_EQ(file.readString("s", "quoted", "-"), " padded ");
    EXPECT_EQ(file.readString("s", "noequals", "-"), "-");
    EXPECT_EQ(file.readString("s", ";comment", "-"), "-");
}

TEST(SettingsFile, FirstSectionAndFirstKeyOfADuplicateWin)
{
    SettingsFile file("[s]\r\nk=first\r\nk=second\r\n[S]\r\nk=third\r\nonly=later\r\n");
    EXPECT_EQ(file.readString("s", "k", ""), "first");
    // [S] is the same name as [s], but sections are not joined: a key that stands in the second
    // alone is not found.
    EXPECT_EQ(file.readString("s", "only", "-"), "-");
    // Writing has to hit the same line that reading finds, or the new value would not be seen. The
    // key keeps its spelling "k" in the file although it is written as "K".
    file.writeString("s", "K", "new");
    EXPECT_EQ(file.bytes(), "[s]\r\nk=new\r\nk=second\r\n[S]\r\nk=third\r\nonly=later\r\n");
}

TEST(SettingsFile, KeysAddedAheadOfTheBlankLinesAreFoundAgain)
{
    SettingsFile file("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
    // Each new key goes after the last line of [a] that is not blank, so the blank line still
    // parts the two sections.
    for (int n = 1; n <= 3; ++n)
        file.writeInteger("a", "File" + std::to_string(n), n);
    // These writes come after lines were inserted, so the places of the keys added here and of
    // those in [b] behind them must have moved along.
    file.writeString("A", "file1", "one");
    file.writeString("b", "Y", "3");
    EXPECT_EQ(file.readString("a", "FILE2", ""), "2");
    EXPECT_EQ(file.bytes(), "[a]\r\nx=1\r\nFile1=one\r\nFile2=2\r\nFile3=3\r\n\r\n[b]\r\ny=3\r\n");
}

TEST(SettingsFile, WritingKeepsEverythingItDoesNotKnow)
{
    // Holds a comment, odd spacing, a section of the user's own and a line that is no key. A write
    // may change the value it is given and nothing else.
    const std::string original = "; kept comment\n"
                                 "[Display]\n"
                                 "Font=Arial\n"
                                 "Custom = kept as typed \n"
                                 "\n"
                                 "[Mine]\n"
                                 "x=1\n"
                                 "stray text\n";
    SettingsFile file(original);
    file.writeString("display", "font", "Courier");
    file.writeInteger("Display", "FontSize", 10);
    // The section does not exist yet, so it is added at the end of the file. True is written as 1.
    file.writeBool("Toolbar", "Flag", true);
    EXPECT_EQ(file.bytes(), "; kept comment\n"
                            "[Display]\n"
                            "Font=Courier\n"
                            "Custom = kept as typed \n"
                            "FontSize=10\n"
                            "\n"
                            "[Mine]\n"
                            "x=1\n"
                            "stray text\n"
                            "[Toolbar]\n"
                            "Flag=1\n");
}

TEST(SettingsFile, EveryValueReadsBackAsWritten)
{
    // Written bare, many of these would come back changed: outer blanks and quotes would be
    // stripped. The length 8 is given because a string built from the literal alone would end at
    // the zero byte.
    const std::string values[] = {"",
                                  " lead",
                                  "trail ",
                                  "\"quoted\"",
                                  "\"",
                                  "a=b",
                                  "[x]",
                                  "; not a comment",
                                  std::string("nul\0byte", 8),
                                  std::string(2000, 'v')};
    SettingsFile file;
    for (std::size_t i = 0; i < std::size(values); ++i)
        file.writeString("s", "k" + std::to_string(i), values[i]);
    // Parsed anew from the bytes, so that the values have to survive the file format and not just
    // the object's memory.
    const SettingsFile reread(file.bytes());
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(reread.readString("s", "k" + std::to_string(i), "-"), values[i]) << i;
}

TEST(SettingsFile, ALineBreakInAValueCannotStartANewKey)
{
    SettingsFile file;
    // Each break character becomes one blank, so CR LF leaves two and the lone LF one. Otherwise a
    // file name with a break in it could set the toolbar.
    file.writeString("History", "1", "/tmp/a\r\n[Toolbar]\nToolbar=T");
    const SettingsFile reread(file.bytes());
    EXPECT_EQ(reread.readString("History", "1", ""), "/tmp/a  [Toolbar] Toolbar=T");
    EXPECT_EQ(reread.readString("Toolbar", "Toolbar", "-"), "-");
}

TEST(SettingsFile, KeepsTheLineBreakOfTheFile)
{
    // The last line has no break, so it gets one before the new key is added, of the kind the file
    // uses. A file without any break gets CR LF.
    SettingsFile lf("[a]\nk=1");
    lf.writeString("a", "j", "2");
    EXPECT_EQ(lf.bytes(), "[a]\nk=1\nj=2\n");
    SettingsFile crlf("[a]\r\nk=1\r\n");
    crlf.writeString("b", "j", "2");
    EXPECT_EQ(crlf.bytes(), "[a]\r\nk=1\r\n[b]\r\nj=2\r\n");
    SettingsFile fresh;
    fresh.writeString("a", "k", "v");
    EXPECT_EQ(fresh.bytes(), "[a]\r\nk=v\r\n");
}

// Gives each test an empty folder of its own and a path in it where no file exists yet.
class SettingsFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process number and the test's name keep tests apart that run at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("kivet-ini-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left the folder behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = dir / "kivet.ini";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(SettingsFileOnDisk, MissingOrUnreadableFilesReadAsEmpty)
{
    EXPECT_EQ(SettingsFile::load(path).bytes(), "");
    // A folder under the file's name cannot be read as a file and must count as empty, not as an
    // error.
    std::filesystem::create_directory(path);
    EXPECT_EQ(SettingsFile::load(path).bytes(), "");
    std::filesystem::remove(path);
    // /dev/zero has no end, so reading it until the end would not return.
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_EQ(SettingsFile::load(path).bytes(), "");
}

TEST_F(SettingsFileOnDisk, OnlyARegularFileIsReplaced)
{
    // The settings path is a link to a named pipe. Replacing the pipe would destroy something that
    // is not a settings file, and opening it for reading the plain way would wait for a writer.
    const std::string pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, path);
    SettingsFile file;
    file.writeString("a", "k", "1");
    std::string error;
    EXPECT_FALSE(file.save(path, &error));
    EXPECT_FALSE(error.empty());
    // The refused save must leave the pipe as it was.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(SettingsFile::load(path).bytes(), ""); // read without blocking on the pipe
}

TEST_F(SettingsFileOnDisk, SaveReplacesTheFileAndAFailureKeepsTheOld)
{
    SettingsFile file;
    file.writeString("a", "k", "1");
    ASSERT_TRUE(file.save(path));
    EXPECT_EQ(SettingsFile::load(path).readString("a", "k", ""), "1");

    file.writeString("a", "k", std::string(200, '2'));
    std::string error;
    bool written = false;
    {
        // The value alone is 200 bytes, so the write fails at 64. The limit lives in its own block
        // and is gone before the results are checked.
        const FileSizeLimit limit(64);
        written = file.save(path, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    // The old file is whole, with neither the new value nor a part of it.
    EXPECT_EQ(readFileBytes(path), "[a]\r\nk=1\r\n");
}

TEST(SettingsFile, ALineOfAMegabyteIsReadWhole)
{
    // 1 << 20 is 1048576 bytes. The section behind the long line must still be found, and its last
    // line is read without a closing break.
    const std::string path(1 << 20, 'p');
    const SettingsFile file("[BrowserPath]\r\nBrowser=" + path + "\r\n[Toolbar]\r\nToolbar=R");
    EXPECT_EQ(file.readString("BrowserPath", "Browser", ""), path);
    EXPECT_EQ(file.readString("Toolbar", "Toolbar", ""), "R");
}

TEST(SettingsFile, ALoneCarriageReturnEndsALine)
{
    // In "\r\r\n" the first carriage return ends the line and the CR LF after it ends an empty
    // one, so the value is "L" without a stray character.
    const SettingsFile file("[Toolbar]\rToolbar=L\r\r\n[Display]\r\nFont=X\r");
    EXPECT_EQ(file.readString("Toolbar", "Toolbar", ""), "L");
    EXPECT_EQ(file.readString("Display", "Font", ""), "X");
}

TEST(SettingsFile, WritingKeepsEveryLineBreakOfTheLinesItDoesNotRewrite)
{
    // The first three cases replace a value between mixed breaks, and the last two add lines. A
    // lone carriage return does not count as the file's kind of break, so lines added to such a
    // file end in CR LF.
    const struct
    {
        std::string file;
        std::string written; // after "Toolbar"/"Toolbar" := "T"
    } cases[] = {
        // A damaged file's lone carriage returns stay lone, around the key and elsewhere.
        {"[Toolbar]\rToolbar=L\r[Other]\rx=1\r", "[Toolbar]\rToolbar=T\r[Other]\rx=1\r"},
        {"[a]\r\nb=1\r[Toolbar]\r\nToolbar=L\n", "[a]\r\nb=1\r[Toolbar]\r\nToolbar=T\n"},
        {"; note\r\r\n[Toolbar]\nToolbar=L", "; note\r\r\n[Toolbar]\nToolbar=T"},
        // Added lines take the file's break; an unended last line gets one before them.
        {"[Other]\rx=1\r", "[Other]\rx=1\r[Toolbar]\r\nToolbar=T\r\n"},
        {"[Toolbar]\r\nOther=1", "[Toolbar]\r\nOther=1\r\nToolbar=T\r\n"},
    };
    for (const auto &c : cases) {
        SettingsFile file(c.file);
        // Reading and giving back without a write must not change a byte, however mixed the breaks
        // are.
        EXPECT_EQ(file.bytes(), c.file) << "unchanged";
        file.writeString("Toolbar", "Toolbar", "T");
        EXPECT_EQ(file.bytes(), c.written) << c.file;
    }
}
