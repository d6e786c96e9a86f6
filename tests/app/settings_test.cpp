#include "app/core/settings.h"
#include "app/core/settings_file.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace kivet;

namespace {

// The part of the shared state that the settings file keeps.
auto stored(const SharedState &state)
{
    return std::tuple(state.screenFont, state.BrowserPath, state.ToolbarPosition,
                      state.DocExtension, state.ShowHints);
}

SharedState readFrom(const std::string &bytes)
{
    SharedState state;
    readSettings(SettingsFile(bytes), state);
    return state;
}

} // namespace

TEST(Settings, EverySettingSurvivesAWriteAndARead)
{
    SharedState state;
    state.screenFont = {"DejaVu Serif", 14, 0x563412, true, false, true, true};
    state.BrowserPath = "/usr/bin/my browser";
    state.ToolbarPosition = "TB";
    state.DocExtension = false;
    state.ShowHints = false;
    SettingsFile file;
    writeSettings(file, state);
    EXPECT_EQ(stored(readFrom(file.bytes())), stored(state));
    EXPECT_EQ(file.readString("Display", "FontColor", ""), "5649426");
}

TEST(Settings, BoldItalicFromOnesAndUnusableValuesGiveDefaults)
{
    const SharedState state = readFrom("[Display]\n"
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
