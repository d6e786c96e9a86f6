/*
 * Checks how the settings and history of a run go into the settings file and come back.
 * writeSettings stores the state as it is, while mergeSettings compares the state at the start
 * with the state now and writes what the run has changed. History does the same with the files
 * pushed in the run. The merging tests therefore keep both states of a run and write into a file
 * that may have changed since it was read.
 */
#include "app/core/history.h"
#include "app/core/settings.h"
#include "app/core/settings_file.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace kivet;

namespace {

// The part of the run's settings that the settings file keeps.
auto stored(const RunSettings &state)
{
    // The tuple holds copies, so two states can be compared after the run settings they came from
    // are gone.
    return std::tuple(state.screenFont, state.BrowserPath, state.ToolbarPosition,
                      state.DocExtension, state.ShowHints);
}

RunSettings readFrom(const std::string &bytes)
{
    // A fresh state holds the defaults, so a key that is missing or unusable shows up as its
    // default.
    RunSettings state;
    readSettings(SettingsFile(bytes), state);
    return state;
}

} // namespace

TEST(Settings, EverySettingSurvivesAWriteAndARead)
{
    RunSettings state;
    // Each flag and number differs from a plain default where it can, so a field that is not
    // written or is read into the wrong place shows.
    state.screenFont = {"DejaVu Serif", 14, 0x563412, true, false, true, true};
    state.BrowserPath = "/usr/bin/my browser";
    state.ToolbarPosition = "TB";
    state.DocExtension = false;
    state.ShowHints = false;
    SettingsFile file;
    writeSettings(file, state);
    EXPECT_EQ(stored(readFrom(file.bytes())), stored(state));
    // The colour is written in decimal: 0x563412 is 5649426.
    EXPECT_EQ(file.readString("Display", "FontColor", ""), "5649426");
}

TEST(Settings, BoldItalicFromOnesAndUnusableValuesGiveDefaults)
{
    // 201 is one over the largest size, and "red" is no number, so both fall back to their
    // defaults while the good values beside them still count.
    const RunSettings state = readFrom("[Display]\n"
                                       "FontBold=1\n"
                                       "FontItal=1\n"
                                       "FontSize=201\n"
                                       "FontColor=red\n"
                                       "[Toolbar]\n"
                                       "Toolbar=l\n"
                                       "[Doc Extension]\n"
                                       "Default=0\n");
    EXPECT_TRUE(state.screenFont.bold);
    EXPECT_TRUE(state.screenFont.italic);
    EXPECT_FALSE(state.screenFont.underline);
    EXPECT_EQ(state.screenFont.size, 8);
    EXPECT_EQ(state.screenFont.color, ScreenFont::kWindowTextColor);
    EXPECT_EQ(state.ToolbarPosition, "l"); // kept and written back; start-up hides the bar
    EXPECT_FALSE(state.DocExtension);

    // Sizes from 2 to 200 are taken, and both ends are tried with their neighbours. Anything
    // outside gives 8 instead of the nearest allowed size. Hex is read here too, so "0x10" is 16.
    for (const auto &[text, size] : {std::pair{"2", 2},
                                     {"200", 200},
                                     {"1", 8},
                                     {"0", 8},
                                     {"-12", 8},
                                     {"0x10", 16},
                                     {"99999999999", 8}}) {
        EXPECT_EQ(readFrom(std::string("[Display]\nFontSize=") + text).screenFont.size, size)
            << text;
    }
}

// Two kivets that read the same kivet.ini at start and exit one after the other.
TEST(Settings, TwoWritersInTurnKeepEachOthersChanges)
{
    const SettingsFile original("[Toolbar]\r\nToolbar=T\r\n[Doc Extension]\r\nDefault=1\r\n"
                                "[History]\r\n1=/old1.htm\r\n2=/old2.htm\r\n[Own]\r\nkey=kept\r\n");
    struct Run
    {
        // The merge needs both: a setting that is equal in the two was not touched by this run.
        RunSettings atStart, now;
        History history;
    } first, second;
    // Both runs read the same file before either writes, so the second knows nothing of what the
    // first will change.
    for (Run *run : {&first, &second}) {
        readSettings(original, run->atStart);
        run->now = run->atStart;
        run->history.fill(original);
    }
    first.now.ToolbarPosition = "L";
    first.history.push("/first.htm");
    second.now.DocExtension = false;
    second.history.push("/second-a.htm");
    second.history.push("/second-b.htm");

    // Each run merges into the file as it stands at its exit, not as it was when it started. The
    // second still has "T" for the toolbar, but has not changed it, so the "L" of the first
    // survives.
    SettingsFile file = original;
    for (const Run *run : {&first, &second}) {
        SettingsFile current(file.bytes());
        mergeSettings(current, run->atStart, run->now);
        run->history.mergeInto(current);
        file = SettingsFile(current.bytes());
    }
    EXPECT_EQ(file.value("Toolbar", "Toolbar"), "L");
    EXPECT_EQ(file.value("Doc Extension", "Default"), "0");
    EXPECT_EQ(file.value("Own", "key"), "kept");
    History merged;
    merged.fill(file);
    // The first exit puts its file above the two old ones. The second then puts its own two on top
    // of that, the latest push first.
    const std::vector<std::string> expected{"/second-b.htm", "/second-a.htm", "/first.htm",
                                            "/old1.htm", "/old2.htm"};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(merged.entry(n), expected[n - 1]) << n;
}

TEST(Settings, ThisRunsEntriesGoOnTopOfAFullListAndEightAreKept)
{
    SettingsFile file;
    // Fills the list to its full size, so each entry put on top pushes one off the end.
    for (int n = 1; n <= kHistorySize; ++n)
        file.writeString("History", std::to_string(n), "/other" + std::to_string(n));
    History history;
    history.push("/mine1");
    history.push("/mine2");
    history.mergeInto(file);
    History merged;
    merged.fill(file);
    EXPECT_EQ(merged.entry(1), "/mine2");
    EXPECT_EQ(merged.entry(2), "/mine1");
    EXPECT_EQ(merged.entry(3), "/other1");
    // Two new entries move /other1 to place 3 and /other6 to place 8, and /other7 and /other8 drop
    // out.
    EXPECT_EQ(merged.entry(8), "/other6");

    // Written once, the same pushes are not written again.
    history.markWritten();
    // After markWritten no push is left to merge, so a second merge must give the same bytes.
    const std::string before = file.bytes();
    history.mergeInto(file);
    EXPECT_EQ(file.bytes(), before);
}

TEST(Settings, AnUnchangedSettingLeavesTheFilesValue)
{
    RunSettings state;
    SettingsFile file("[Display]\r\nFontSize=huge\r\n");
    readSettings(file, state);
    // The unusable "huge" was read as the default size. Start and now are equal, so that default
    // is not written over what the user typed.
    mergeSettings(file, state, state);
    EXPECT_EQ(file.value("Display", "FontSize"), "huge");
    EXPECT_EQ(file.value("Toolbar", "Toolbar"), ""); // a missing key is written
    // The version line is written even though no setting has changed.
    EXPECT_EQ(file.value("kivet", "Version"), versionLine());
}
