#include "app/core/settings.h"
#include "app/core/settings_file.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(Settings, AFirstRunWritesTheDefaultsInOrder)
{
    const Settings settings = readSettings(SettingsFile());
    EXPECT_EQ(settings, Settings{});
    EXPECT_EQ(settings.font.name, "MS Sans Serif");
    EXPECT_EQ(settings.font.size, 8);
    EXPECT_EQ(settings.font.color, -2147483640);
    EXPECT_TRUE(settings.docExtension);
    EXPECT_TRUE(settings.showHints);

    SettingsFile file;
    writeSettings(file, settings);
    EXPECT_EQ(file.bytes(), "[kivet]\r\n"
                            "Version=" +
                                versionLine() +
                                "\r\n"
                                "[Display]\r\n"
                                "Font=MS Sans Serif\r\n"
                                "FontSize=8\r\n"
                                "FontColor=-2147483640\r\n"
                                "FontBold=0\r\n"
                                "FontItal=0\r\n"
                                "FontUnder=0\r\n"
                                "FontStrike=0\r\n"
                                "[BrowserPath]\r\n"
                                "Browser=\r\n"
                                "[Toolbar]\r\n"
                                "Toolbar=\r\n"
                                "[Doc Extension]\r\n"
                                "Default=1\r\n"
                                "[Show Hints]\r\n"
                                "Hints=1\r\n");
}

TEST(Settings, EverySettingSurvivesAWriteAndARead)
{
    Settings settings;
    settings.font = {"DejaVu Serif", 14, plainColor(0x12, 0x34, 0x56), true, false, true, true};
    settings.browserPath = "/usr/bin/my browser";
    settings.toolbarPosition = "TB";
    settings.docExtension = false;
    settings.showHints = false;
    SettingsFile file;
    writeSettings(file, settings);
    EXPECT_EQ(readSettings(SettingsFile(file.bytes())), settings);
    EXPECT_EQ(file.readString("Display", "FontColor", ""), "5649426"); // 0x563412
}

TEST(Settings, BoldItalicFromOnesAndUnusableValuesGiveDefaults)
{
    const Settings settings = readSettings(SettingsFile("[Display]\n"
                                                        "FontBold=1\n"
                                                        "FontItal=1\n"
                                                        "FontSize=201\n"
                                                        "FontColor=red\n"
                                                        "[Toolbar]\n"
                                                        "Toolbar=l\n"
                                                        "[Doc Extension]\n"
                                                        "Default=0\n"));
    EXPECT_TRUE(settings.font.bold);
    EXPECT_TRUE(settings.font.italic);
    EXPECT_FALSE(settings.font.underline);
    EXPECT_EQ(settings.font.size, 8);
    EXPECT_EQ(settings.font.color, kWindowTextColor);
    EXPECT_EQ(settings.toolbarPosition, "l"); // kept and written back, start-up hides the bar
    EXPECT_FALSE(settings.docExtension);

    for (const auto &[text, size] : {std::pair{"2", 2},
                                     {"200", 200},
                                     {"1", 8},
                                     {"0", 8},
                                     {"-12", 8},
                                     {"0x10", 16},
                                     {"99999999999", 8}}) {
        const SettingsFile file(std::string("[Display]\nFontSize=") + text + "\n");
        EXPECT_EQ(readSettings(file).font.size, size) << text;
    }
}

TEST(Settings, ColourEncoding)
{
    EXPECT_TRUE(isSystemColor(kWindowTextColor));
    EXPECT_EQ(systemColorIndex(kWindowTextColor), 8);
    EXPECT_FALSE(isSystemColor(0));
    EXPECT_FALSE(isSystemColor(16777215));
    const int color = plainColor(1, 2, 3);
    EXPECT_EQ(color, 0x030201);
    EXPECT_EQ(colorRed(color), 1);
    EXPECT_EQ(colorGreen(color), 2);
    EXPECT_EQ(colorBlue(color), 3);
}
