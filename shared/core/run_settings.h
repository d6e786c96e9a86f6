#pragma once

// The run's settings: what the main window read from kivet.ini and what the document windows
// read and change while the program runs.

#include <cstdint>
#include <string>

namespace kivet {

// The screen font as the settings file keeps it. The colour is the platform encoding:
// 0x00BBGGRR, or 0x80000000 plus the index of a system colour (negative as a signed number).
struct ScreenFont
{
    std::string name = "MS Sans Serif";
    int size = 8;
    int32_t color = kWindowTextColor;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    static constexpr int32_t kWindowTextColor = -2147483640; // system colour 8

    bool operator==(const ScreenFont &) const = default;
};

// The editor's own switches; the settings file keeps them in the section "Editor".
struct EditorOptions
{
    bool syntaxColors = true;
    bool lineNumbers = false;
    bool closeTags = false; // the ">" of a start tag inserts its end tag
    bool folding = false;   // a fold margin for elements and comments

    bool operator==(const EditorOptions &) const = default;
};

// What File, New starts: an HTML5 page in UTF-8 with "\n" breaks, or the classic page in
// Windows-1252 with "\r\n" breaks. The settings file keeps it as "NewPages" in "Editor".
enum class NewPageKind { Html5, Classic };

struct RunSettings
{
    std::string BrowserPath;
    std::string ToolbarPosition;
    bool DocExtension = true;
    bool ShowHints = true;
    ScreenFont screenFont;
    EditorOptions editor;
    // Points added to the screen font's size in every document, not kept in the font itself.
    int zoom = 0;
    // At a start without files, the documents of the last exit open again.
    bool restoreSession = true;
    NewPageKind newPages = NewPageKind::Html5;
};

} // namespace kivet
