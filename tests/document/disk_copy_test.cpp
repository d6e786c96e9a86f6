/*
 * These tests drive DiskCopy, which weighs the version of a file that a document holds against
 * what is on disk now, by a stamp first and by the bytes when the stamp alone does not settle it.
 * The fixture keeps one file in a temporary folder, and its helpers pass DiskCopy a fresh stamp
 * and a reader that counts its calls, so a test can also check that no reading took place. Two
 * answers are kept apart: a change to tell, which is told once, and whether a save would overwrite
 * another's bytes, which stays true until the document holds them. The last test pins the digest
 * values.
 */
#include "document/core/disk_copy.h"
#include "document/core/file_io.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kivet;
using Change = DiskCopy::Change;

class DiskCopyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // This must be a writable array: mkdtemp puts the name it chose in place of the X
        // characters.
        char pattern[] = "/tmp/kivet-disk-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/page.htm";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string &bytes) { ASSERT_TRUE(writeFileAtomically(path, bytes)); }
    // Moves the modification time on by a second, as a touch a little later would.
    void touchLater()
    {
        const auto when = std::filesystem::last_write_time(path);
        std::filesystem::last_write_time(path, when + std::chrono::seconds(1));
    }
    // The reader touches the file only when DiskCopy calls it, so reads counts real comparisons of
    // bytes, not questions asked.
    ReadFile reader()
    {
        return [this] {
            ++reads;
            return readFileBytes(path);
        };
    }
    Change change() { return copy.unnoticedChange(fileStamp(path), reader()); }
    bool overwrites() { return copy.overwritesOther(fileStamp(path), reader()); }
    // The stamp is taken after the write, since each write leaves another file behind the path; a
    // stamp from before would look like an outside change.
    void holdFile(const std::string &bytes)
    {
        write(bytes);
        copy.holds(fileStamp(path), bytes);
    }

    std::string folder;
    std::string path;
    DiskCopy copy;
    int reads = 0;
};

TEST_F(DiskCopyTest, AStampTellsVersionsApart)
{
    EXPECT_FALSE(fileStamp(path).exists);
    write("one");
    const FileStamp first = fileStamp(path);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(first.size, 3);
    EXPECT_EQ(fileStamp(path), first);
    write("one"); // a new file renamed over the old: another inode
    EXPECT_NE(fileStamp(path), first);
}

TEST_F(DiskCopyTest, AnOutsideChangeIsToldOnceAndSaveAsksUntilTheDocumentHoldsItsBytes)
{
    holdFile("ours");
    EXPECT_EQ(change(), Change::None);
    EXPECT_FALSE(overwrites());
    EXPECT_EQ(reads, 0) << "an unchanged stamp needs no reading";

    write("theirs");
    EXPECT_EQ(change(), Change::Changed);
    EXPECT_EQ(change(), Change::None) << "told once";
    EXPECT_TRUE(overwrites()) << "told, yet still not ours";

    write("theirs again");
    EXPECT_EQ(change(), Change::Changed) << "a newer version is told again";

    copy.holds(fileStamp(path), "theirs again"); // reloaded or saved
    EXPECT_EQ(change(), Change::None);
    EXPECT_FALSE(overwrites());
}

TEST_F(DiskCopyTest, TheSameBytesWrittenAgainAreNoChange)
{
    holdFile("ours");
    // Only the time differs now, so the bytes have to decide.
    touchLater();
    EXPECT_EQ(change(), Change::None);
    write("ours");
    EXPECT_FALSE(overwrites());
    // The overwrites() above read the new file, found the same bytes and kept its stamp. From
    // zero, the count shows that change() needs no second reading.
    reads = 0;
    EXPECT_EQ(change(), Change::None);
    EXPECT_EQ(reads, 0) << "the new version was taken as held";
}

TEST_F(DiskCopyTest, ADeletedFileIsToldAndWrittenAgainWithoutAQuestion)
{
    holdFile("ours");
    std::filesystem::remove(path);
    EXPECT_EQ(change(), Change::Deleted);
    EXPECT_EQ(change(), Change::None);
    // With no file at the path a save destroys nothing, even though the document once held one.
    EXPECT_FALSE(overwrites());
    write("someone else's"); // put back by another program before the save
    EXPECT_TRUE(overwrites());
}

TEST_F(DiskCopyTest, ADocumentWithoutAFileHasNothingToTell)
{
    // The document holds no version yet, so a file at the path is nothing to compare with;
    // forget() below leads back to this state.
    write("bytes");
    EXPECT_EQ(change(), Change::None);
    EXPECT_FALSE(overwrites());
    holdFile("ours");
    copy.forget();
    write("theirs");
    EXPECT_EQ(change(), Change::None);
    EXPECT_FALSE(overwrites());
}

TEST_F(DiskCopyTest, AVersionCarriedToALaterRunStillTellsAnOutsideChange)
{
    holdFile("ours");
    // A copy by value, handed below to new DiskCopy objects that stand for the later run.
    const DiskVersion kept = *copy.held();

    DiskCopy untouched;
    untouched.holds(kept);
    EXPECT_EQ(untouched.unnoticedChange(fileStamp(path), reader()), Change::None);
    EXPECT_FALSE(untouched.overwritesOther(fileStamp(path), reader()));

    write("theirs");
    DiskCopy rewritten;
    rewritten.holds(kept);
    EXPECT_EQ(rewritten.unnoticedChange(fileStamp(path), reader()), Change::Changed);
    EXPECT_TRUE(rewritten.overwritesOther(fileStamp(path), reader()));

    // Nothing known of the version: any file there may be another program's.
    DiskCopy unknown;
    // An unknown version gives no change to tell, but a save must ask as long as a file exists.
    unknown.holdsUnknownVersion();
    EXPECT_FALSE(unknown.held().has_value());
    EXPECT_EQ(unknown.unnoticedChange(fileStamp(path), reader()), Change::None);
    EXPECT_TRUE(unknown.overwritesOther(fileStamp(path), reader()));
    std::filesystem::remove(path);
    EXPECT_FALSE(unknown.overwritesOther(fileStamp(path), reader()));
}

TEST(ContentDigest, IsFixedAcrossRunsAndTellsNearBytesApart)
{
    // Stored in recovery copies: a changed digest would make every old copy look outdated.
    EXPECT_EQ(contentDigest(""), 0x84d69dcef1e6733aULL);
    EXPECT_EQ(contentDigest("<p>old</p>"), 0xc21e81994838cf5bULL);
    // Each text is compared with all nine, itself included. The zero bytes are built with a length
    // because a literal would end at the first one; the others differ in the last letter, in
    // length past eight bytes, or in the order of two letters.
    const std::string texts[] = {"",        std::string(1, '\0'), std::string(2, '\0'), "a",
                                 "b",       "abcdefgh",           "abcdefgi",           "abcdefghi",
                                 "bacdefgh"};
    for (const std::string &a : texts)
        for (const std::string &b : texts)
            EXPECT_EQ(contentDigest(a) == contentDigest(b), a == b) << a << " / " << b;
}
