#include "app/core/settings.h"

#include "app/core/settings_file.h"

namespace kivet {
namespace {

constexpr const char *kVersionSection = "kivet";
constexpr const char *kDisplay = "Display";
constexpr const char *kBrowserSection = "BrowserPath";
constexpr const char *kToolbarSection = "Toolbar";
constexpr const char *kExtensionSection = "Doc Extension";
constexpr const char *kHintsSection = "Show Hints";
constexpr const char *kEditorSection = "Editor";

} // namespace

std::string versionLine()
{
    return "kivet " KIVET_VERSION;
}

void readSettings(const SettingsFile &file, SharedState &state)
{
    ScreenFont &font = state.screenFont;
    font.name = file.readString(kDisplay, "Font", font.name);
    const int size = file.readInteger(kDisplay, "FontSize", font.size);
    if (size >= kMinFontSize && size <= kMaxFontSize)
        font.size = size;
    font.color = file.readInteger(kDisplay, "FontColor", font.color);
    font.bold = file.readBool(kDisplay, "FontBold", false);
    font.italic = file.readBool(kDisplay, "FontItal", false);
    font.underline = file.readBool(kDisplay, "FontUnder", false);
    font.strikeOut = file.readBool(kDisplay, "FontStrike", false);
    state.BrowserPath = file.readString(kBrowserSection, "Browser", state.BrowserPath);
    state.ToolbarPosition = file.readString(kToolbarSection, "Toolbar", "");
    state.DocExtension = file.readBool(kExtensionSection, "Default", true);
    state.ShowHints = file.readBool(kHintsSection, "Hints", true);
    EditorOptions &editor = state.editor;
    editor.syntaxColors = file.readBool(kEditorSection, "SyntaxColors", editor.syntaxColors);
    editor.lineNumbers = file.readBool(kEditorSection, "LineNumbers", editor.lineNumbers);
}

void writeSettings(SettingsFile &file, const SharedState &state)
{
    const ScreenFont &font = state.screenFont;
    file.writeString(kVersionSection, "Version", versionLine());
    file.writeString(kDisplay, "Font", font.name);
    file.writeInteger(kDisplay, "FontSize", font.size);
    file.writeInteger(kDisplay, "FontColor", font.color);
    file.writeBool(kDisplay, "FontBold", font.bold);
    file.writeBool(kDisplay, "FontItal", font.italic);
    file.writeBool(kDisplay, "FontUnder", font.underline);
    file.writeBool(kDisplay, "FontStrike", font.strikeOut);
    file.writeString(kBrowserSection, "Browser", state.BrowserPath);
    file.writeString(kToolbarSection, "Toolbar", state.ToolbarPosition);
    file.writeBool(kExtensionSection, "Default", state.DocExtension);
    file.writeBool(kHintsSection, "Hints", state.ShowHints);
    file.writeBool(kEditorSection, "SyntaxColors", state.editor.syntaxColors);
    file.writeBool(kEditorSection, "LineNumbers", state.editor.lineNumbers);
}

void mergeSettings(SettingsFile &file, const SharedState &atStart, const SharedState &now)
{
    SettingsFile before;
    SettingsFile after;
    writeSettings(before, atStart);
    writeSettings(after, now);
    for (const SettingsFile::Entry &entry : after.entries()) {
        if (before.value(entry.section, entry.key) != entry.value ||
            !file.value(entry.section, entry.key))
            file.writeString(entry.section, entry.key, entry.value);
    }
}

} // namespace kivet
