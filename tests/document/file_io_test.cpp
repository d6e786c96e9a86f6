/*
 * Runs file reading and saving against real files in a temporary directory, and checks the results
 * from outside: bytes read back, directory listing, inode, owner and mode. LargeFiles gives each
 * test a directory of its own, and Saving adds the listing and stat, so leftovers of a save show
 * up as extra names. A test that needs a memory limit, another user or a kill forks a child, so
 * the test process itself stays unchanged. Those children report through their exit status,
 * because a failed expectation in a child would not reach the parent.
 */
#include "document/core/file_io.h"
#include "tests/support/file_size_limit.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kivet;

namespace {

class LargeFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps runs at the same time apart, and the test name keeps tests of one
        // run apart.
        dir = std::filesystem::temp_directory_path() /
              ("kivet-large-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that crashed may have had the same process id. Its files would appear in
        // listings that must match exactly.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A file of that size that takes no room on the disk.
    std::string sparseFile(std::uint64_t size) const
    {
        const std::string path = dir / "sparse.htm";
        {
            // The stream just creates an empty file, which resize_file needs to find, and the
            // block closes it first. Growing the file then leaves a hole instead of written data.
            std::ofstream out(path);
        }
        std::filesystem::resize_file(path, size);
        return path;
    }

    std::filesystem::path dir;
};

} // namespace

TEST_F(LargeFiles, AFileOverTheLimitIsRefusedBeforeItIsRead)
{
    // 3 GiB is over the limit on any computer, since the limit never passes 1 GiB.
    const std::string path = sparseFile(std::uint64_t{3} << 30);
    std::string error;
    EXPECT_FALSE(readFileBytes(path, &error, largestDocumentSize()).has_value());
    EXPECT_EQ(error, "The file holds 3.0 GiB, more than the " +
                         describeSize(largestDocumentSize()) +
                         " that kivet can hold on this computer.");
}

TEST_F(LargeFiles, TheDocumentLimitFollowsMemoryUpToOneGibibyte)
{
    const std::uint64_t memory = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                                 static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    // With 4 GiB of memory the limit is 512 MiB. From 8 GiB up it stays at 1 GiB.
    EXPECT_EQ(largestDocumentSize(), std::min<std::uint64_t>(memory / 8, std::uint64_t{1} << 30));
    EXPECT_EQ(describeSize(300), "300 bytes");
    EXPECT_EQ(describeSize(17 << 20), "17 MiB");
    EXPECT_EQ(describeSize(std::uint64_t{3} << 29), "1.5 GiB");
    EXPECT_EQ(describeSize(std::uint64_t{1} << 40), "1.0 TiB");
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVET_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KIVET_ADDRESS_SANITIZER
#endif

#ifndef KIVET_ADDRESS_SANITIZER
// Sanitizers reserve far more address space than the limit below allows.
TEST_F(LargeFiles, RunningOutOfMemoryIsAnAnswerNotAnAbort)
{
    // 600 MiB cannot fit in the 256 MiB of address space the child gets, so reading fails however
    // much memory the computer has.
    const std::string path = sparseFile(std::uint64_t{600} << 20);
    // The limit covers a whole process, and lowering the hard limit cannot be undone without
    // privileges, so a child takes it on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{std::uint64_t{256} << 20, std::uint64_t{256} << 20};
        setrlimit(RLIMIT_AS, &small);
        std::string error;
        const auto bytes = readFileBytes(path, &error);
        // _exit skips the exit handlers and the output buffers inherited from the parent, which
        // would otherwise run or be written twice.
        _exit(!bytes && error == "There is not enough memory to read it." ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An uncaught std::bad_alloc would abort the child, which shows here as a signal instead of an
    // exit status.
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

namespace {

class Saving : public LargeFiles
{
protected:
    // Directory order is unspecified, so the names are sorted to compare with a fixed list. Names
    // starting with a dot are included, which is how leftover temporaries are noticed.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            result.push_back(entry.path().filename());
        std::sort(result.begin(), result.end());
        return result;
    }
    static struct stat statOf(const std::string &path)
    {
        // Zeroed first, so a failed stat returns zeros and not garbage. The check is an EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        struct stat st
        {
        };
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        return st;
    }
};

// The id of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as in
    // use.
    waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST_F(Saving, AnyLegalNameCanBeSaved)
{
    // 255 bytes is the usual longest file name on Linux, so a temporary named by adding to the
    // target's name would not fit. The second save covers replacing a file that exists.
    for (const std::size_t length : {254u, 255u}) {
        const std::string path = dir / std::string(length, 'n');
        ASSERT_TRUE(writeFileAtomically(path, "first")) << length;
        ASSERT_TRUE(writeFileAtomically(path, "second")) << length;
        EXPECT_EQ(readFileBytes(path), "second");
    }
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(Saving, TemporariesOfEndedWritersAreRemovedAndNoOthers)
{
    const std::string dead = ".kivet-save-" + std::to_string(endedProcess()) + "-Ab3dEf";
    // The parent process is still running, so this name belongs to a writer that may not have
    // finished.
    const std::string running = ".kivet-save-" + std::to_string(getppid()) + "-Ab3dEf";
    // The process has ended here too, but the prefix differs, so the id alone must not be enough
    // to remove a file.
    const std::string kept = ".kivet-kept-" + std::to_string(endedProcess()) + "-Ab3dEf";
    const std::string others[] = {running, kept, ".kivet-save-x-Ab3dEf", ".doc.htm.Ab3dEf",
                                  "doc.htm"};
    for (const auto &name : others)
        std::ofstream(dir / name) << "bytes";
    std::ofstream(dir / dead) << "half a save";
    const std::string folder = ".kivet-save-" + std::to_string(endedProcess()) + "-Folder";
    std::filesystem::create_directory(dir / folder);

    // Saving any document in the directory triggers the removal, even though the leftover came
    // from another process.
    ASSERT_TRUE(writeFileAtomically(dir / "doc.htm", "saved"));
    std::vector<std::string> expected(std::begin(others), std::end(others));
    expected.push_back(folder); // only files are removed
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
    EXPECT_FALSE(std::filesystem::exists(dir / dead));
}

TEST_F(Saving, AFileWithSeveralNamesIsWrittenInPlace)
{
    const std::string path = dir / "a.htm";
    const std::string other = dir / "b.htm";
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    // Both names now lead to one inode. Renaming a new file over a.htm would leave b.htm with the
    // old bytes.
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    const ino_t inode = statOf(path).st_ino;

    ASSERT_TRUE(writeFileAtomically(path, "new and longer"));
    // Going from 14 bytes to 5 checks that the tail is cut off. Without that the file would read
    // "shortnd longer".
    ASSERT_TRUE(writeFileAtomically(path, "short"));
    EXPECT_EQ(readFileBytes(other), "short");
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(names(), (std::vector<std::string>{"a.htm", "b.htm"}));

    std::string error;
    bool written = true;
    {
        // 100 bytes do not fit under a limit of 64, so the save must fail. The block ends the life
        // of the limit before the checks run.
        const FileSizeLimit limit(64);
        written = writeFileAtomically(path, std::string(100, 'x'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    // Writing in place puts the old bytes at risk, so after the failure they must still be there
    // under both names.
    EXPECT_EQ(readFileBytes(other), "short");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.htm", "b.htm"}));
}

TEST_F(Saving, OwnerGroupAndModeAreKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = dir / "theirs.htm";
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    // User and group get different ids, so mixing them up would be noticed.
    ASSERT_EQ(chown(path.c_str(), 1234, 5678), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(writeFileAtomically(path, "new"));
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readFileBytes(path), "new");
}

TEST_F(Saving, AnOwnerThatCannotBeKeptGetsTheFileWrittenInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a second user";
    const std::string path = dir / "shared.htm";
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    ASSERT_EQ(chown(path.c_str(), 1234, 1234), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    // With the directory open to everyone, the child could create a new file there. What stands in
    // the way of replacing the file is its owner.
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    const ino_t inode = statOf(path).st_ino;

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The group is changed first, because after setuid the process may no longer change it. Status
    // 2 tells a failed setup from a failed save, which gives 1.
    if (child == 0) {
        // Another user who may write the file but not give a new one to its owner.
        if (setgid(4321) != 0 || setuid(4321) != 0)
            _exit(2);
        _exit(writeFileAtomically(path, "written by another user") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(readFileBytes(path), "written by another user");
    EXPECT_EQ(names(), std::vector<std::string>{"shared.htm"});
}

TEST_F(Saving, AKilledSaveLeavesTheOldOrTheNewBytes)
{
    const std::string path = dir / "big.htm";
    // The two contents differ in every byte and in length, so a mixed or cut-off file equals
    // neither.
    const std::string oldBytes(6 << 20, 'o');
    const std::string newBytes((6 << 20) + 1, 'n');
    ASSERT_TRUE(writeFileAtomically(path, oldBytes));
    std::mt19937 random(20261222);
    int sawNew = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(writeFileAtomically(path, newBytes) ? 0 : 1);
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        // If the child has already finished, it is still a zombie until waitpid, so its id cannot
        // have passed to another process.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const auto bytes = readFileBytes(path);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round;
        if (bytes == newBytes) {
            ++sawNew;
            // Back to the old bytes, or the following rounds could not tell a finished save from
            // one that changed nothing.
            ASSERT_TRUE(writeFileAtomically(path, oldBytes));
        }
    }
    // The next save clears what the killed ones left.
    ASSERT_TRUE(writeFileAtomically(path, "done"));
    EXPECT_EQ(names(), std::vector<std::string>{"big.htm"});
    // How many saves finish depends on the speed of the computer, so the count is recorded and not
    // checked.
    RecordProperty("completedSaves", sawNew);
}
