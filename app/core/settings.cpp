/*
 * Carries a RunSettings to and from the settings file by way of one list, forEachSetting, which
 * hands each field with its section and key to a visitor. The visitors of readSettings and
 * writeSettings choose the conversion from the field's type at compile time. Reading starts from
 * the values already in the state, so startingState comes first and its choices survive where the
 * file is silent. mergeSettings reuses writeSettings on two scratch files to find out what a run
 * changed.
 */
#include "app/core/settings.h"

#include "app/core/settings_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <type_traits>
#include <utility>

namespace kivet {
namespace {

constexpr const char *kVersionSection = "kivet";
constexpr const char *kDisplay = "Display";
constexpr const char *kBrowserSection = "BrowserPath";
constexpr const char *kToolbarSection = "Toolbar";
constexpr const char *kExtensionSection = "Doc Extension";
constexpr const char *kHintsSection = "Show Hints";
constexpr const char *kEditorSection = "Editor";

constexpr std::array<std::pair<NewPageKind, std::string_view>, 2> kNewPageNames{
    {{NewPageKind::Html5, "HTML5"}, {NewPageKind::Classic, "Classic"}}};

// The search result is used without a check, so each NewPageKind needs its row in kNewPageNames.
std::string_view nameOf(NewPageKind kind)
{
    return std::ranges::find(kNewPageNames, kind, &std::pair<NewPageKind, std::string_view>::first)
        ->second;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    // The bytes are taken as unsigned because std::tolower is undefined for negative values other
    // than EOF, which a signed char above 127 would give.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A name the program does not know keeps what was there.
NewPageKind newPageKind(std::string_view name, NewPageKind fallback)
{
    for (const auto &[kind, known] : kNewPageNames) {
        if (sameLetters(name, known))
            return kind;
    }
    return fallback;
}

// Every setting with its section and key, in the order a first run lists them in the file;
// reading and writing both walk this list. State is RunSettings, const or not.
template <typename State, typename Visit> void forEachSetting(State &state, const Visit &visit)
{
    // With a const state this is a const reference too, so the one list serves the writer without
    // letting it change anything.
    auto &font = state.screenFont;
    visit(kDisplay, "Font", font.name);
    visit(kDisplay, "FontSize", font.size);
    visit(kDisplay, "FontColor", font.color);
    visit(kDisplay, "FontBold", font.bold);
    visit(kDisplay, "FontItal", font.italic);
    visit(kDisplay, "FontUnder", font.underline);
    visit(kDisplay, "FontStrike", font.strikeOut);
    visit(kBrowserSection, "Browser", state.BrowserPath);
    visit(kToolbarSection, "Toolbar", state.ToolbarPosition);
    visit(kExtensionSection, "Default", state.DocExtension);
    visit(kHintsSection, "Hints", state.ShowHints);
    visit(kEditorSection, "SyntaxColors", state.editor.syntaxColors);
    visit(kEditorSection, "LineNumbers", state.editor.lineNumbers);
    visit(kEditorSection, "CloseTags", state.editor.closeTags);
    visit(kEditorSection, "Folding", state.editor.folding);
    visit(kEditorSection, "Zoom", state.zoom);
    visit(kEditorSection, "RestoreSession", state.restoreSession);
    visit(kEditorSection, "NewPages", state.newPages);
}

} // namespace

RunSettings startingState(bool settingsFileExists)
{
    RunSettings state;
    // Whoever has a settings file made classic pages so far, and keeps making them.
    if (settingsFileExists)
        state.newPages = NewPageKind::Classic;
    return state;
}

std::string versionLine()
{
    return "kivet " KIVET_VERSION;
}

void readSettings(const SettingsFile &file, RunSettings &state)
{
    // Kept now because the walk below overwrites the size with whatever number the file holds.
    const int shownSize = state.screenFont.size;
    forEachSetting(state, [&file](const char *section, const char *key, auto &value) {
        using Value = std::decay_t<decltype(value)>;
        // The current value is passed as the fallback, so a missing key assigns the field to
        // itself. A field of any type not named here is read as an integer; a new kind of setting
        // needs its own branch both here and in writeSettings.
        if constexpr (std::is_same_v<Value, bool>)
            value = file.readBool(section, key, value);
        else if constexpr (std::is_same_v<Value, std::string>)
            value = file.readString(section, key, value);
        else if constexpr (std::is_same_v<Value, NewPageKind>)
            value = newPageKind(file.readString(section, key, ""), value);
        else
            value = file.readInteger(section, key, value);
    });
    // An unusable size is dropped rather than moved to the nearest bound: 500 gives back the size
    // held before the read. The zoom below is clamped instead, so 35 becomes 20.
    int &size = state.screenFont.size;
    if (size < kMinFontSize || size > kMaxFontSize)
        size = shownSize;
    state.zoom = std::clamp(state.zoom, kMinZoom, kMaxZoom);
}

void writeSettings(SettingsFile &file, const RunSettings &state)
{
    file.writeString(kVersionSection, "Version", versionLine());
    forEachSetting(state, [&file](const char *section, const char *key, const auto &value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>)
            file.writeBool(section, key, value);
        else if constexpr (std::is_same_v<Value, std::string>)
            file.writeString(section, key, value);
        else if constexpr (std::is_same_v<Value, NewPageKind>)
            file.writeString(section, key, nameOf(value));
        else
            file.writeInteger(section, key, value);
    });
}

void mergeSettings(SettingsFile &file, const RunSettings &atStart, const RunSettings &now)
{
    // Both states are compared in their written form, so a new setting in forEachSetting takes
    // part in the merge without further code.
    SettingsFile before;
    SettingsFile after;
    writeSettings(before, atStart);
    writeSettings(after, now);
    for (const SettingsFile::Entry &entry : after.entries()) {
        // Suppose Zoom was 0 at start. If it is 3 now, 3 is written; if it is still 0 and another
        // run has stored 5 meanwhile, the 5 stays. The second test adds keys that the file does
        // not have yet, changed or not.
        if (before.value(entry.section, entry.key) != entry.value ||
            !file.value(entry.section, entry.key))
            file.writeString(entry.section, entry.key, entry.value);
    }
}

} // namespace kivet
