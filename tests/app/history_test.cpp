/*
 * Exercises the eight-slot recent list without any window. Entries come in through push or from
 * settings text through fill, and go out as menu state, as single entries counted from 1, or as
 * keys written into a settings file. A mirror is a separate menu whose shown slots are settled
 * when it is made; refreshCaptions later replaces only its texts. The tests follow gaps,
 * duplicates and overflow along these routes.
 */
#include "app/core/history.h"
#include "app/core/settings_file.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

std::vector<std::string> entries(const HistoryMenu &menu)
{
    return std::vector<std::string>(menu.entries.begin(), menu.entries.end());
}

std::vector<bool> visible(const HistoryMenu &menu)
{
    return std::vector<bool>(menu.visible.begin(), menu.visible.end());
}

} // namespace

TEST(History, PushesToTheTopKeepsDuplicatesAndDropsTheNinth)
{
    History history;
    history.push("/a.htm");
    history.push("/a.htm");
    EXPECT_EQ(history.entry(1), "/a.htm");
    EXPECT_EQ(history.entry(2), "/a.htm");
    history.push("Untitled");
    // Three pushes came before, so these six make nine and the older of the two /a.htm entries
    // falls off the end.
    for (int i = 1; i <= 6; ++i)
        history.push("/f" + std::to_string(i));
    EXPECT_EQ(entries(history.menu()), (std::vector<std::string>{"/f6", "/f5", "/f4", "/f3", "/f2",
                                                                 "/f1", "Untitled", "/a.htm"}));
    history.push("/f7");
    EXPECT_EQ(history.entry(1), "/f7");
    EXPECT_EQ(history.entry(8), "Untitled");
    EXPECT_TRUE(history.menu().separatorVisible);
}

TEST(History, GapsInTheFileStayShownWithEmptyCaptions)
{
    History history;
    history.fill(SettingsFile("[History]\n2=/two\n5=/five\n"));
    EXPECT_EQ(visible(history.menu()),
              (std::vector<bool>{false, true, false, false, true, false, false, false}));
    EXPECT_FALSE(history.menu().separatorVisible);

    // The push shifts texts down by one, 2 to 3 and 5 to 6, but a slot once shown is not hidden
    // again. Slots 2 and 5 therefore stay visible with empty captions, while slot 4, never filled,
    // stays hidden.
    history.push("/new");
    EXPECT_EQ(entries(history.menu()),
              (std::vector<std::string>{"/new", "", "/two", "", "", "/five", "", ""}));
    EXPECT_EQ(visible(history.menu()),
              (std::vector<bool>{true, true, true, false, true, true, false, false}));
    EXPECT_TRUE(history.menu().separatorVisible);
}

TEST(History, WritesOnlyEntriesWithText)
{
    History history;
    for (const char *file : {"/c", "/b", "/a"})
        history.push(file);
    SettingsFile file("[History]\n4=/old four\n");
    history.write(file);
    // Key 4 is beyond the three entries and keeps its old line; the new keys are appended after
    // it.
    EXPECT_EQ(file.bytes(), "[History]\n4=/old four\n1=/a\n2=/b\n3=/c\n");

    History none;
    SettingsFile empty;
    none.write(empty);
    EXPECT_EQ(empty.bytes(), "");
}

TEST(History, ADocumentMenuKeepsTheLengthItWasCreatedWith)
{
    History history;
    history.push("/one");
    history.push("/two");
    HistoryMenu early = history.mirror();
    for (int i = 3; i <= 8; ++i)
        history.push("/f" + std::to_string(i));
    // The mirror was made with two entries, so it takes the two newest captions and shows no more.
    history.refreshCaptions(early);
    EXPECT_EQ(visible(early),
              (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(early.entries[0], "/f8");
    EXPECT_EQ(early.entries[1], "/f7");
    EXPECT_TRUE(early.separatorVisible);

    const HistoryMenu late = history.mirror();
    EXPECT_EQ(visible(late), std::vector<bool>(8, true));

    History gaps;
    gaps.fill(SettingsFile("[History]\n2=/two\n"));
    EXPECT_FALSE(gaps.mirror().separatorVisible);
    EXPECT_FALSE(History().mirror().visible[0]);
}

TEST(History, CaptionsDoubleAmpersands)
{
    // A menu takes a single ampersand as a shortcut mark, so each one is doubled to be shown: &&
    // becomes &&&&.
    EXPECT_EQ(historyCaption("/docs/R&D/a&&b.htm"), "/docs/R&&D/a&&&&b.htm");
    EXPECT_EQ(historyCaption("/a\tb"), "/a b");
    EXPECT_EQ(historyCaption("Untitled"), "Untitled");
}
