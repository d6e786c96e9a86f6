/*
 * Checks sameFile and FileSet against real files, since links can only be told from separate files
 * on a disk. Each test gets a fresh folder with two small files and an empty subfolder, adds the
 * links it needs and loses the folder afterwards. FileSet must give the same answers as sameFile.
 */
#include "shared/core/file_identity.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using kivet::sameFile;
namespace fs = std::filesystem;

class FileIdentity : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("kivet-identity-" + std::to_string(getpid()));
        fs::create_directories(m_dir / "sub");
        for (const char *name : {"page.htm", "other.htm"})
            std::ofstream(m_dir / name) << "x";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string at(const std::string &name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

TEST_F(FileIdentity, EveryWayToWriteOneFileIsTheSameFile)
{
    fs::create_symlink(at("page.htm"), at("link.htm"));
    fs::create_hard_link(at("page.htm"), at("hard.htm"));
    fs::create_directory_symlink(at("sub"), at("subLink"));
    const std::string page = at("page.htm");
    for (const std::string &other :
         {page, at("link.htm"), at("hard.htm"), at("./page.htm"), at("sub/../page.htm"),
          at("subLink/../page.htm"), (m_dir / "." / "." / "page.htm").string()}) {
        // Asked both ways round, because the answer must not depend on which path comes first.
        EXPECT_TRUE(sameFile(page, other)) << other;
        EXPECT_TRUE(sameFile(other, page)) << other;
    }
}

TEST_F(FileIdentity, OtherFilesAndEmptyPathsAreNot)
{
    EXPECT_FALSE(sameFile(at("page.htm"), at("other.htm")));
    EXPECT_FALSE(sameFile(at("page.htm"), at("Page.htm")));
    EXPECT_FALSE(sameFile(at("page.htm"), ""));
    // Two empty paths are equal as text but name no file, so comparing strings would give the
    // wrong answer here.
    EXPECT_FALSE(sameFile("", ""));
}

TEST_F(FileIdentity, PathsOfMissingFilesCompareCanonically)
{
    // A missing file has no identity on the disk, so the path decides: sub/.. cancels out and
    // leaves gone.htm in the same folder.
    EXPECT_TRUE(sameFile(at("gone.htm"), at("sub/../gone.htm")));
    EXPECT_TRUE(sameFile(at("gone.htm"), at("./gone.htm")));
    EXPECT_FALSE(sameFile(at("gone.htm"), at("page.htm")));
    EXPECT_FALSE(sameFile(at("gone.htm"), at("sub/gone.htm")));
}

TEST_F(FileIdentity, ARelativePathIsTheFileBelowTheWorkingFolder)
{
    const fs::path before = fs::current_path();
    // From sub, "../page.htm" reaches the fixture's file, while "page.htm" would mean
    // sub/page.htm, which does not exist.
    fs::current_path(m_dir / "sub");
    EXPECT_TRUE(sameFile("../page.htm", at("page.htm")));
    EXPECT_FALSE(sameFile("page.htm", at("page.htm")));
    // The working folder belongs to the whole process, so it is put back before TearDown deletes
    // the folder it points into.
    fs::current_path(before);
}

TEST_F(FileIdentity, AFileSetHoldsWhatSameFileWouldMatch)
{
    fs::create_symlink(at("page.htm"), at("link.htm"));
    fs::create_hard_link(at("page.htm"), at("hard.htm"));
    kivet::FileSet set;
    set.insert(at("page.htm"));
    set.insert(at("gone.htm"));
    // The empty path is inserted on purpose: the table below still expects the set not to hold it.
    set.insert("");
    const struct
    {
        std::string path;
        bool held;
    } cases[] = {
        {at("page.htm"), true},        {at("link.htm"), true},      {at("hard.htm"), true},
        {at("sub/../page.htm"), true}, {at("./gone.htm"), true},    {at("other.htm"), false},
        {at("Page.htm"), false},       {at("sub/gone.htm"), false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(set.contains(c.path), c.held) << c.path;
}
