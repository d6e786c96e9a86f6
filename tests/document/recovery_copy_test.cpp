/*
 * Takes recovery copies from formatting and parsing in memory to real files in a temporary folder.
 * The link between the two is the process identity: recoveryCopyName puts a writer's id, boot and
 * start ticks into the file name, and orphanedRecoveryCopies must tell from that name whether the
 * writer still runs. Two tests fork, one to get an id whose process has ended, one to make writing
 * fail without touching the test process itself. The others pin how start ticks are read and how
 * long a copy may wait after typing.
 */
#include "document/core/file_io.h"
#include "document/core/process_identity.h"
#include "document/core/recovery_copy.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kivet;

TEST(RecoveryCopy, AnyNameAndAnyBytesReadBackAsTheyWere)
{
    // The third sample has line breaks in its name and a text that starts like a number line, so
    // it reads back only if the name is bounded by a stored length. The second gives its length of
    // 7 because a plain literal would end at the NUL.
    const RecoveryCopy copies[] = {
        {"Untitled", "", {}, {}},
        {"/a/b.htm", std::string("x\0y\r\n\x80\xff", 7), {}, {}},
        {"/odd\nname 12\n", "12\ntext", {}, {}},
        {"/u.htm", "\xC3\xA9", {Encoding::Utf8, false, false}, {}},
        {"/m.htm", "\xC3\xA9", {Encoding::Utf8, true, false}, {}},
        {"/n.htm", "\xC3\xA9\xE9", {Encoding::Windows1252, false, true}, {}},
        {"/v.htm", "text", {}, DiskVersion{{true, 2049, 131, 1'700'000'000'123'456'789, 9}, ~0ULL}},
        {"/gone.htm", "", {}, DiskVersion{{false, 0, 0, -5, 0}, 7}},
    };
    for (const RecoveryCopy &copy : copies) {
        // Starts at 1 so that the 0 expected below must have been written by the parser.
        std::size_t missing = 1;
        EXPECT_EQ(parseRecoveryCopy(formatRecoveryCopy(copy), &missing), copy) << copy.fileName;
        EXPECT_EQ(missing, 0u);
    }
    // In turn: nothing at all, a header alone, a name shorter than its stated 9 bytes, a name of 2
    // bytes with no line break after it, and a foreign header.
    for (const char *broken : {"", "kivet recovery copy 1\n", "kivet recovery copy 1\n9\nab\n",
                               "kivet recovery copy 1\n2\nabc", "other\n1\na\n"})
        EXPECT_FALSE(parseRecoveryCopy(broken).has_value()) << broken;
    // A copy an earlier kivet left has no encoding line: it is Windows-1252.
    EXPECT_EQ(parseRecoveryCopy("kivet recovery copy 1\n1\na\n\xC3\xA9"),
              (RecoveryCopy{"a", "\xC3\xA9", {}, {}}));
    // An encoding name that is not known refuses the whole copy instead of falling back to
    // Windows-1252, which would show wrong characters.
    EXPECT_FALSE(parseRecoveryCopy("kivet recovery copy 2\nlatin-9\n1\na\nx").has_value());
    // A second-format copy knows nothing of the file's version.
    EXPECT_EQ(parseRecoveryCopy("kivet recovery copy 2\nutf-8\n1\na\nx"),
              (RecoveryCopy{"a", "x", {Encoding::Utf8, false, false}, {}}));
}

TEST(RecoveryCopy, ACopyCutShortInItsTextReadsAsFarAsItGoes)
{
    const std::string whole = formatRecoveryCopy({"/a.htm", "0123456789", {}, {}});
    std::size_t missing = 0;
    // The text comes last, so dropping 4 bytes leaves 6 of its 10. The parser reports the 4 lost
    // ones through its second argument and still returns a value.
    const auto cut =
        parseRecoveryCopy(std::string_view(whole).substr(0, whole.size() - 4), &missing);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->fileName, "/a.htm");
    EXPECT_EQ(cut->text, "012345");
    EXPECT_EQ(missing, 4u);
    // Cut before the text begins, nothing of it can be read.
    for (std::size_t length = 0; length < whole.size() - 10; ++length)
        EXPECT_FALSE(parseRecoveryCopy(whole.substr(0, length)).has_value()) << length;
    // A DiskVersion holds six values and begins with a bool: the first header has a 2 there, the
    // last has only five numbers. The middle one lacks the line with the text's length.
    for (const char *broken : {"kivet recovery copy 3\nutf-8\nbased on 2 0 0 0 0 0\ntext 0\n1\na\n",
                               "kivet recovery copy 3\nutf-8\nbased on unknown\n1\na\n",
                               "kivet recovery copy 3\nutf-8\nbased on 1 0 0 0 0\ntext 0\n1\na\n"})
        EXPECT_FALSE(parseRecoveryCopy(broken).has_value()) << broken;
}

TEST(RecoveryCopy, OnlyCopiesNobodyKeepsAreOffered)
{
    // The empty last part ends the path with a separator, which the plain folder + name below
    // relies on.
    const std::string folder = std::filesystem::temp_directory_path() /
                               ("kivet-recovery-" + std::to_string(getpid())) / "";
    std::filesystem::remove_all(folder);
    // The child must be reaped as well as ended: a zombie keeps its id and its /proc entry. It
    // leaves by _exit so that it runs none of the test program's exit handlers.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    // The process that started the tests lives on while they run.
    const std::optional<ProcessIdentity> live = runningProcess(getppid());
    ASSERT_TRUE(live.has_value());
    // Each identity differs from a running process in one part only: the boot, the start by a
    // single tick, or the id. One difference must be enough to call the writer gone.
    ProcessIdentity afterReboot = *live;
    afterReboot.bootId = std::string(32, '0');
    ProcessIdentity idReused = *live;
    idReused.startTicks += 1;
    ProcessIdentity endedWriter = thisProcess();
    endedWriter.pid = ended;

    struct Case
    {
        std::string name;
        bool offered;
        std::int64_t writtenAt = 0; // seconds of the clock; 0: now
    };
    const std::string livePid = std::to_string(live->pid);
    const Case cases[] = {
        {recoveryCopyName(endedWriter, 1), true},
        {recoveryCopyName(*live, 2), false},
        {recoveryCopyName(afterReboot, 3), true},
        {recoveryCopyName(idReused, 4), true},
        {recoveryCopyName(thisProcess(), 5), true}, // an ended kivet of this id
        // Names of older kivets carry only the id.
        {std::to_string(ended) + "-6.recovery", true},
        {livePid + "-7.recovery", false},
        {livePid + "-8.recovery", true, 1000}, // written long before that process started
    };
    std::vector<std::string> expected;
    for (const Case &c : cases) {
        ASSERT_TRUE(writeRecoveryCopy(folder, c.name, {"a", "1", {}, {}}));
        // Set after the write, which stamps the file with the present. The file clock may count
        // from another epoch than the system clock, hence from_sys.
        if (c.writtenAt)
            std::filesystem::last_write_time(
                folder + c.name, std::filesystem::file_time_type::clock::from_sys(
                                     std::chrono::sys_seconds(std::chrono::seconds(c.writtenAt))));
        if (c.offered)
            expected.push_back(folder + c.name);
    }
    // Names that nearly fit and must be passed over: another ending, a letter for the counter, a
    // boot id of 32 characters that are not hex digits, and a boot id without start ticks.
    for (const std::string &other :
         {std::string("notes.txt"), std::string("1-x.recovery"),
          "1-2-" + std::string(32, 'g') + "-3.recovery", "1-2-" + live->bootId + ".recovery"})
        std::ofstream(folder + other) << "x";

    std::vector<std::string> offered = orphanedRecoveryCopies(folder);
    // A folder is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(offered.begin(), offered.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(offered, expected);
    // The folder did not exist before the first write, so these are the permissions
    // writeRecoveryCopy created it with: nobody but the owner may read the copies.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
}

TEST(RecoveryCopy, AProcessIsToldByItsBootAndStartWhateverItsName)
{
    EXPECT_EQ(thisProcess().bootId.size(), 32u);
    EXPECT_EQ(runningProcess(getpid()), thisProcess());
    EXPECT_NE(thisProcess().startTicks, 0u);
    EXPECT_EQ(recoveryCopyName({12, std::string(32, 'a'), 345}, 6),
              "12-6-" + std::string(32, 'a') + "-345.recovery");
    EXPECT_EQ(recoveryCopyName({12, "", 0}, 6), "12-6.recovery") << "no /proc: the id alone";
    std::string fields;
    // Fields 3 to 52 of a Linux stat line, with the start time in field 22. The others hold 7, so
    // counting one off gives 7 instead of 98765.
    for (int field = 3; field <= 52; ++field)
        fields += " " + std::string(field == 3 ? "S" : field == 22 ? "98765" : "7");
    // A program's name may itself contain spaces and parentheses, so fields can be counted only
    // from the last closing one. The second name imitates the fields that follow it.
    for (const char *name : {"(kivet)", "(a) b) S 1 2 3)", "( )", "(()"})
        EXPECT_EQ(startTicksOfStat("1234 " + std::string(name) + fields + "\n"), 98765u) << name;
    // Empty, ending before field 22, and without the parentheses that mark the name.
    for (const char *broken : {"", "1234 (kivet) S 1 2", "1234 kivet S 1 2 3 4 5 6 7 8 9 0 1 2"})
        EXPECT_FALSE(startTicksOfStat(broken).has_value()) << broken;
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

// No room for the copy (a full disk, a quota): the reason comes back and nothing half-written
// stays.
TEST(RecoveryCopy, ACopyWithoutRoomSaysWhyAndLeavesNothingBehind)
{
    const std::string folder =
        std::filesystem::temp_directory_path() / ("kivet-no-room-" + std::to_string(getpid())) / "";
    std::filesystem::remove_all(folder);
    // The limit set below holds for a whole process, and lowering its hard value cannot be undone
    // without privileges, so a child takes it.
    const pid_t writer = fork();
    if (writer == 0) {
        // A file size limit refuses the write as a full disk would, even for root.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, writing past 64 bytes fails with EFBIG; otherwise the signal would
        // end the child before it could report anything.
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool written = writeRecoveryCopy(folder, recoveryCopyName(thisProcess(), 1),
                                               {"/a.htm", std::string(4096, 'x'), {}, {}}, &error);
        // A failed expectation in the child would not reach the parent's results, so the exit
        // status carries the verdict.
        _exit(!written && error == std::strerror(EFBIG) ? 0 : 1);
    }
    // -1 does not read as a normal exit, so a failing waitpid fails the test too.
    int status = -1;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}
