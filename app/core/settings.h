#pragma once

// What kivet.ini keeps between runs, apart from the history: the screen font, the test
// browser, the tool bar place, the default extension and the tool tip switch.

#include <string>

namespace kivet {

class SettingsFile;

// Colours are 32-bit values in the settings file's encoding: 0x00BBGGRR for a plain colour,
// 0x80000000 plus an index for one of the desktop's colours (negative when read as signed).
inline constexpr int kSystemColorFlag = static_cast<int>(0x80000000u);
inline constexpr int kWindowTextColorIndex = 8;
inline constexpr int kWindowTextColor = kSystemColorFlag | kWindowTextColorIndex; // -2147483640

inline bool isSystemColor(int color)
{
    return (static_cast<unsigned>(color) & 0xFF000000u) == 0x80000000u;
}
inline int systemColorIndex(int color)
{
    return color & 0xFF;
}
inline int plainColor(int red, int green, int blue)
{
    return (blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF);
}
inline int colorRed(int color)
{
    return color & 0xFF;
}
inline int colorGreen(int color)
{
    return color >> 8 & 0xFF;
}
inline int colorBlue(int color)
{
    return color >> 16 & 0xFF;
}

inline constexpr int kMinFontSize = 2;
inline constexpr int kMaxFontSize = 200;

struct ScreenFont
{
    std::string name = "MS Sans Serif";
    int size = 8;
    int color = kWindowTextColor;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const ScreenFont &) const = default;
};

struct Settings
{
    ScreenFont font;
    std::string browserPath;
    std::string toolbarPosition; // not checked here: start-up hides the bar for unknown codes
    bool docExtension = true;    // true: "htm", false: "html"
    bool showHints = true;

    bool operator==(const Settings &) const = default;
};

// The line written as "kivet"/"Version".
std::string versionLine();

// Keys that are missing or do not parse keep the defaults of Settings; so does a font size
// that cannot be shown.
Settings readSettings(const SettingsFile &file);

// Every key, in the order the file lists them for a first run.
void writeSettings(SettingsFile &file, const Settings &settings);

} // namespace kivet
