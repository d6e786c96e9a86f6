#include "document/core/file_io.h"
#include "document/core/recovery_copy.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kivet;

TEST(RecoveryCopy, AnyNameAndAnyBytesReadBackAsTheyWere)
{
    const RecoveryCopy copies[] = {
        {"Untitled", "", {}},
        {"/a/b.htm", std::string("x\0y\r\n\x80\xff", 7), {}},
        {"/odd\nname 12\n", "12\ntext", {}},
        {"/u.htm", "\xC3\xA9", {Encoding::Utf8, false, false}},
        {"/m.htm", "\xC3\xA9", {Encoding::Utf8, true, false}},
        {"/n.htm", "\xC3\xA9\xE9", {Encoding::Windows1252, false, true}},
    };
    for (const RecoveryCopy &copy : copies)
        EXPECT_EQ(parseRecoveryCopy(formatRecoveryCopy(copy)), copy) << copy.fileName;
    for (const char *broken : {"", "kivet recovery copy 1\n", "kivet recovery copy 1\n9\nab\n",
                               "kivet recovery copy 1\n2\nabc", "other\n1\na\n"})
        EXPECT_FALSE(parseRecoveryCopy(broken).has_value()) << broken;
    // A copy an earlier kivet left has no encoding line: it is Windows-1252.
    EXPECT_EQ(parseRecoveryCopy("kivet recovery copy 1\n1\na\n\xC3\xA9"),
              (RecoveryCopy{"a", "\xC3\xA9", {}}));
    EXPECT_FALSE(parseRecoveryCopy("kivet recovery copy 2\nlatin-9\n1\na\nx").has_value());
}

TEST(RecoveryCopy, OnlyCopiesNobodyKeepsAreOffered)
{
    const std::string folder = std::filesystem::temp_directory_path() /
                               ("kivet-recovery-" + std::to_string(getpid())) / "";
    std::filesystem::remove_all(folder);
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    ASSERT_TRUE(writeRecoveryCopy(folder, recoveryCopyName(ended, 1), {"a", "1", {}}));
    ASSERT_TRUE(writeRecoveryCopy(folder, recoveryCopyName(getpid(), 2), {"b", "2", {}}));
    ASSERT_TRUE(writeRecoveryCopy(folder, recoveryCopyName(getppid(), 3), {"c", "3", {}}));
    std::ofstream(folder + "notes.txt") << "x";
    std::ofstream(folder + "1-x.recovery") << "x";

    std::vector<std::string> offered = orphanedRecoveryCopies(folder);
    std::sort(offered.begin(), offered.end());
    std::vector<std::string> expected{folder + recoveryCopyName(ended, 1),
                                      folder + recoveryCopyName(getpid(), 2)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
}

TEST(RecoveryCopy, TypingWithoutAPauseIsCopiedAtLeastEveryLongestInterval)
{
    struct Case
    {
        std::int64_t sinceFirstEdit;
        int expected;
    };
    // A delay of 2 s after the last edit, at most 20 s after the first uncopied one.
    for (const Case c : {Case{0, 2000}, Case{17999, 2000}, Case{18000, 2000}, Case{19000, 1000},
                         Case{20000, 0}, Case{25000, 0}})
        EXPECT_EQ(msUntilCopy(2000, 20000, c.sinceFirstEdit), c.expected) << c.sinceFirstEdit;
    EXPECT_EQ(msUntilCopy(0, 20000, 5000), 0);
}
