/*
 * Checks the line-break and length rules for document text, and the byte-level reading and atomic
 * writing of files. The TextRules tests pass literals to pure functions and compare the results.
 * The FileIo tests each work in a temporary directory that the fixture makes before the test and
 * removes after it, so they use the real file system: links, pipes, devices and permissions.
 */
#include "document/core/file_io.h"
#include "document/core/text_rules.h"
#include "tests/support/file_size_limit.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kivet;

TEST(TextRules, LineBreakOfALoadedText)
{
    // Text with no break at all gives CrLf, and so does a lone carriage return, which does not
    // count as a break here.
    EXPECT_EQ(detectLineBreak(""), LineBreak::CrLf);
    EXPECT_EQ(detectLineBreak("one line"), LineBreak::CrLf);
    EXPECT_EQ(detectLineBreak("a\nb\n"), LineBreak::Lf);
    EXPECT_EQ(detectLineBreak("a\r\nb\n"), LineBreak::CrLf);
    EXPECT_EQ(detectLineBreak("a\rb"), LineBreak::CrLf);
}

TEST(TextRules, ProgramTextTakesTheDocumentBreak)
{
    EXPECT_EQ(toDocumentBreaks("<ol>\r\n<li>", LineBreak::Lf), "<ol>\n<li>");
    EXPECT_EQ(toDocumentBreaks("<ol>\r\n<li>", LineBreak::CrLf), "<ol>\r\n<li>");
    // A lone \r and a bare \n both stay: with Lf, it is the \r\n pair that gets rewritten.
    EXPECT_EQ(toDocumentBreaks("a\rb\n", LineBreak::Lf), "a\rb\n");
}

TEST(TextRules, OutsideTextTakesTheDocumentBreak)
{
    EXPECT_EQ(withLineBreak("a\nb\r\nc\rd", LineBreak::CrLf), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(withLineBreak("a\nb\r\nc\rd\r", LineBreak::Lf), "a\nb\nc\nd\n");
}

TEST(TextRules, LengthLimitRefusesOnlyGrowthPastIt)
{
    // The arguments work as current length, removed, added: 499990 - 0 + 10 = 500000 still fits,
    // and 500001 does not.
    EXPECT_TRUE(editAllowed(499990, 0, 10));
    EXPECT_FALSE(editAllowed(499990, 0, 11));
    EXPECT_TRUE(editAllowed(600000, 10, 10)); // an oversized file may still be edited in place
    EXPECT_FALSE(editAllowed(600000, 10, 11));
    EXPECT_TRUE(editAllowed(600000, 600000, 0));
}

class FileIo : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep test processes that run at the same time out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() /
              ("kivet-io-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        // Entries cannot be deleted from a directory its owner may not write to, so the rights
        // come back first.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(FileIo, WriteThenReadGivesTheSameBytes)
{
    const std::string path = dir / "a.htm";
    // The explicit length is needed because of the embedded zero byte; without it the string would
    // end after "x".
    const std::string bytes("x\0y\r\n\x80\xff\r", 8);
    ASSERT_TRUE(writeFileAtomically(path, bytes));
    EXPECT_EQ(readFileBytes(path), bytes);
    EXPECT_FALSE(readFileBytes(dir / "missing").has_value());
    EXPECT_FALSE(readFileBytes(dir).has_value());
}

TEST_F(FileIo, ReplacingKeepsPermissionsAndFollowsLinks)
{
    const std::string target = dir / "target.htm";
    const std::string link = dir / "link.htm";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    chmod(target.c_str(), 0640);
    std::filesystem::create_symlink("target.htm", link);
    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFileBytes(target), "new");
    struct stat st
    {
    };
    stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FileIo, PipesAndDevicesAreNotRead)
{
    const std::string pipe = dir / "pipe.htm";
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(readFileBytes(pipe).has_value()); // returns at once, no writer needed
    EXPECT_FALSE(readFileBytes("/dev/zero").has_value());
}

TEST_F(FileIo, ALinkToADeviceIsNotReplaced)
{
    const std::string link = dir / "null.htm";
    std::filesystem::create_symlink("/dev/null", link);
    EXPECT_FALSE(writeFileAtomically(link, "text"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(FileIo, FailedWriteLeavesTheOldFile)
{
    const std::string path = dir / "a.htm";
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    std::string error;
    bool written = false;
    {
        // The inner block ends the limit's lifetime before the checks below run.
        const FileSizeLimit limit(16);
        written = writeFileAtomically(path, std::string(100, 'n'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFileBytes(path), "old");
    // One entry means that the failed write left no temporary file beside a.htm.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST(TextRules, MixedLineBreaksAreTwoKindsOfLineEndInOneText)
{
    // The first element spells out std::pair to fix the list's type; the bare braces after it
    // cannot be deduced.
    for (const auto &[text, mixed] : {std::pair{"a\r\nb\r\n", false},
                                      {"a\nb\n", false},
                                      {"a\rb", false},
                                      {"", false},
                                      {"a\r\nb\n", true},
                                      {"a\nb\r", true},
                                      {"\r\r\n", true}}) {
        EXPECT_EQ(kivet::hasMixedLineBreaks(text), mixed) << text;
    }
}
