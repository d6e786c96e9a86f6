/*
 * Checks the user's list of custom tags: its text format, the list in memory, the merging of two
 * lists and the file on disk. The file tests run in a directory of their own, put a tag file
 * there, then load, change and save lists and look at the bytes left behind. Loading comes before
 * saving, because a save works out what this list added or removed since its load and applies that
 * to what the file holds by then.
 */
#include "customtags/core/custom_tag_list.h"
#include "document/core/file_io.h"
#include "tests/support/file_size_limit.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

using namespace kivet;
using Tags = std::vector<std::string>;

namespace {

// Gives each test a new directory; TearDown also runs after a failed test body, so the directory
// is removed in that case too.
class TagFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/kivet-tags-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = std::string(name) + "/";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string tagFile() const { return m_dir + "kcustom.txt"; }
    // A failed assertion here leaves this helper but not the calling test, which goes on without
    // its file.
    void writeTagFile(std::string_view bytes) const
    {
        ASSERT_TRUE(writeFileAtomically(tagFile(), bytes));
    }

    std::string m_dir;
};

} // namespace

TEST(CustomTagFormat, LinesSplitAtEveryKindOfBreak)
{
    using namespace std::string_view_literals;
    struct Case
    {
        std::string_view bytes;
        Tags tags;
    };
    // A break ends an entry and doesn't start another, so a final break adds no empty tag. CR LF
    // counts as one break, while LF CR counts as two. A zero byte ends the whole list; the sv
    // suffix is what keeps it in the test data.
    const Case cases[] = {
        {"", {}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"last line without break", {"last line without break"}},
        {"\r\n", {""}},
        {"\r\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\nb\0c\r\nd"sv, {"a", "b"}},
        {"\0a"sv, {}},
        {"\x80\xff~\x9f\t \r\n", {"\x80\xff~\x9f\t "}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseCustomTags(c.bytes), c.tags) << testing::PrintToString(std::string(c.bytes));
}

TEST(CustomTagFormat, WritesEveryEntryWithCrLfAndReadsItBack)
{
    const Tags tags = {"a", "", "b"};
    EXPECT_EQ(formatCustomTags(tags), "a\r\n\r\nb\r\n");
    EXPECT_EQ(parseCustomTags(formatCustomTags(tags)), tags);
    EXPECT_EQ(formatCustomTags({}), "");
    EXPECT_EQ(parseCustomTags(kDefaultCustomTagFile), Tags{"<blockquote>~</blockquote>"});
}

TEST(CustomTagList, AddKeepsTextUnchangedAndRemoveStaysInRange)
{
    // Empty text is refused but duplicates are kept, so entries are removed by position and not by
    // text.
    CustomTagList list;
    EXPECT_FALSE(list.add(""));
    EXPECT_TRUE(list.add(" <b>~</b> "));
    EXPECT_TRUE(list.add(" <b>~</b> "));
    EXPECT_TRUE(list.add("<hr>"));
    EXPECT_EQ(list.tags(), (Tags{" <b>~</b> ", " <b>~</b> ", "<hr>"}));
    EXPECT_FALSE(list.removeAt(3));
    EXPECT_TRUE(list.removeAt(1));
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_EQ(list.tags(), Tags{"<hr>"});
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_FALSE(list.removeAt(0));
}

TEST_F(TagFolder, FirstStartWritesTheDefaultFile)
{
    CustomTagList list;
    EXPECT_EQ(list.load(tagFile()), CustomTagList::LoadResult::Created);
    EXPECT_EQ(list.tags(), Tags{"<blockquote>~</blockquote>"});
    EXPECT_EQ(readFileBytes(tagFile()), "<blockquote>~</blockquote>\r\n");

    // A second list has to find the file and report Read, not Created.
    CustomTagList again;
    EXPECT_EQ(again.load(tagFile()), CustomTagList::LoadResult::Read);
    EXPECT_EQ(again.tags(), list.tags());
}

TEST_F(TagFolder, ReadsLinuxBreaksAndWritesThemBackAsCrLf)
{
    writeTagFile("a\n\nb");
    CustomTagList list;
    EXPECT_EQ(list.load(tagFile()), CustomTagList::LoadResult::Read);
    EXPECT_EQ(list.tags(), (Tags{"a", "", "b"}));
    ASSERT_TRUE(list.save(tagFile()));
    EXPECT_EQ(readFileBytes(tagFile()), "a\r\n\r\nb\r\n");
}

TEST_F(TagFolder, SaveKeepsTheFilePermissions)
{
    writeTagFile("a\r\n");
    ASSERT_EQ(chmod(tagFile().c_str(), 0640), 0);
    CustomTagList list;
    list.load(tagFile());
    list.add("b");
    list.removeAt(0);
    ASSERT_TRUE(list.save(tagFile()));
    struct stat st
    {
    };
    ASSERT_EQ(stat(tagFile().c_str(), &st), 0);
    // The mask drops the file type bits that stat returns together with the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(readFileBytes(tagFile()), "b\r\n");
}

TEST_F(TagFolder, AnUnwritablePlaceKeepsTheDefaultsAndSaysWhy)
{
    // A directory under the file's name makes writing fail even for root, whom permission bits
    // would not stop.
    std::filesystem::create_directory(tagFile());
    CustomTagList list;
    std::string error;
    EXPECT_EQ(list.load(tagFile(), &error), CustomTagList::LoadResult::CreateFailed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(list.tags(), Tags{"<blockquote>~</blockquote>"});
    EXPECT_FALSE(list.save(tagFile(), &error));
    EXPECT_TRUE(std::filesystem::is_directory(tagFile()));
}

TEST_F(TagFolder, AFailedSaveLeavesTheOldFileAsItWas)
{
    writeTagFile("old\r\n");
    CustomTagList list({std::string(4096, 'x')});
    std::string error;
    bool written = true;
    {
        // The inner block ends the limit's life before the checks below run.
        const FileSizeLimit limit(100);
        written = list.save(tagFile(), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFileBytes(tagFile()), "old\r\n");
    // One entry in the directory means that the failed save left no temporary file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 1);
}

TEST_F(TagFolder, FilesThatAreNoTagListAreLeftAlone)
{
    CustomTagList list({"stale"});
    std::string error;

    // Opening a FIFO for reading normally waits for a writer, so a load that opened it like a
    // plain file would hang here.
    ASSERT_EQ(mkfifo(tagFile().c_str(), 0600), 0);
    EXPECT_EQ(list.load(tagFile(), &error), CustomTagList::LoadResult::Unreadable);
    EXPECT_TRUE(list.tags().empty());
    std::filesystem::remove(tagFile());

    const std::string huge(kMaxCustomTagFileSize + 1, '\n');
    writeTagFile(huge);
    EXPECT_EQ(list.load(tagFile(), &error), CustomTagList::LoadResult::Unreadable);
    // The message quotes both sizes, so it changes together with kMaxCustomTagFileSize.
    EXPECT_EQ(error, "The file holds 1048577 bytes, more than the 1048576 bytes that kivet can "
                     "hold on this computer.");
    EXPECT_EQ(std::filesystem::file_size(tagFile()), huge.size());
}

TEST_F(TagFolder, BinaryAndLongLinesComeThroughWhole)
{
    std::string bytes;
    // Zero is left out because it ends the list, CR and LF because they end an entry; the other
    // 253 byte values must survive. The counter is an int because an unsigned char would never
    // reach 256.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
    const std::string longLine(200000, '~');
    writeTagFile(bytes + "\r\n" + longLine);
    CustomTagList list;
    EXPECT_EQ(list.load(tagFile()), CustomTagList::LoadResult::Read);
    EXPECT_EQ(list.tags(), (Tags{bytes, longLine}));
}

TEST_F(TagFolder, TwoProgramsSavingInTurnKeepEachOthersTags)
{
    writeTagFile("a\r\nb\r\n");
    CustomTagList first;
    CustomTagList second;
    first.load(tagFile());
    second.load(tagFile());
    first.add("from first");
    ASSERT_TRUE(first.save(tagFile()));
    second.removeAt(0);
    second.add("from second");
    ASSERT_TRUE(second.save(tagFile()));
    // The second list loaded a and b, then removed a and added one tag. Its save applies those two
    // changes to the file as the first list left it, and the merged result becomes its own
    // content.
    EXPECT_EQ(readFileBytes(tagFile()), "b\r\nfrom first\r\nfrom second\r\n");
    EXPECT_EQ(second.tags(), (Tags{"b", "from first", "from second"}));
}

TEST_F(TagFolder, AFileThatCouldNotBeReadWholeIsNeverWrittenOver)
{
    const std::string huge(kMaxCustomTagFileSize + 1, 'x');
    writeTagFile(huge);
    CustomTagList list;
    EXPECT_EQ(list.load(tagFile()), CustomTagList::LoadResult::Unreadable);
    // Writing this one-entry list would destroy a file whose content the list has never seen, so
    // the save has to refuse.
    list.add("new");
    std::string error;
    EXPECT_FALSE(list.save(tagFile(), &error));
    EXPECT_NE(error.find("It is left as it is."), std::string::npos);
    EXPECT_EQ(readFileBytes(tagFile()), huge);
}

TEST(TagMerge, OnlyThisRunsAdditionsAndRemovalsReachTheOtherList)
{
    const Tags base{"a", "b", "a"};
    EXPECT_EQ(mergeTagLists(base, {"a", "b"}, base), (Tags{"a", "b"})); // unchanged file: ours
    // Duplicates are counted one by one. Against the base, the second list lacks one a and has a
    // new c; the third list loses its first a, keeps its own d and gets c at the end.
    EXPECT_EQ(mergeTagLists(base, {"b", "a", "c"}, {"a", "b", "a", "d"}),
              (Tags{"b", "a", "d", "c"}));
    EXPECT_EQ(mergeTagLists(base, {"b"}, {"b"}), (Tags{"b"})); // already removed there
    EXPECT_EQ(mergeTagLists({}, {"x"}, {"y"}), (Tags{"y", "x"}));
}
