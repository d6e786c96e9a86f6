#include "document/core/file_io.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kivet;

namespace {

class LargeFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("kivet-large-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A file of that size that takes no room on the disk.
    std::string sparseFile(std::uint64_t size) const
    {
        const std::string path = dir / "sparse.htm";
        {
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
    const std::string path = sparseFile(std::uint64_t{600} << 20);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{std::uint64_t{256} << 20, std::uint64_t{256} << 20};
        setrlimit(RLIMIT_AS, &small);
        std::string error;
        const auto bytes = readFileBytes(path, &error);
        _exit(!bytes && error == "There is not enough memory to read it." ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif
