#pragma once

// What kivet.ini keeps of the main window's run settings between runs: the screen font, the
// test browser, the tool bar place, the default extension, the tool tip switch,
// the editor's switches and the kind of new pages.

#include "shared/core/run_settings.h"

#include <string>

namespace kivet {

class SettingsFile;

inline constexpr int kMinFontSize = 2;
inline constexpr int kMaxFontSize = 200;
// The text control's own bounds of its zoom.
inline constexpr int kMinZoom = -10;
inline constexpr int kMaxZoom = 20;

// The state before the settings are read: a first run (no settings file) makes HTML5 pages,
// an existing file without the key keeps the classic pages.
RunSettings startingState(bool settingsFileExists);

// The line written as "kivet"/"Version".
std::string versionLine();

// Each key read replaces its part of state; a missing key, a value that does not parse and a
// font size that cannot be shown keep what state held (the defaults at start-up). The tool bar
// code is not checked here: start-up hides the bar for a code it does not know.
void readSettings(const SettingsFile &file, RunSettings &state);

// Every key, in the order a first run lists them in the file.
void writeSettings(SettingsFile &file, const RunSettings &state);

// At exit, over the file as it stands then (a second kivet may have written it meanwhile): the
// keys whose value this run changed from what it read at start, and every key the file lacks.
void mergeSettings(SettingsFile &file, const RunSettings &atStart, const RunSettings &now);

} // namespace kivet
