#pragma once

// The recent-files list of the File menus: eight entries, the most recent first. A file enters
// it when its document window closes; nothing is compared, so a file can stand in it twice.

#include <array>
#include <string>
#include <vector>

namespace kivet {

class SettingsFile;

inline constexpr int kHistorySize = 8;

// What one File menu shows of the list: the items history1 to history8 and the separator N2.
struct HistoryMenu
{
    std::array<std::string, kHistorySize> entries; // entries[0] is history1
    std::array<bool, kHistorySize> visible{};
    bool separatorVisible = false;
};

class History
{
public:
    // Entry n (1 to 8) of the list, "" while it is empty.
    const std::string &entry(int n) const { return m_menu.entries.at(n - 1); }
    // The main window's own menu: an item shows once it has had a caption and stays shown.
    const HistoryMenu &menu() const { return m_menu; }

    // Start-up: key n of "History" fills entry n; a gap in the file stays a gap in the menu.
    void fill(const SettingsFile &file);
    // Exit: writes the entries that have a text; an empty entry leaves its key as it was.
    void write(SettingsFile &file) const;
    // Exit, over the file as it stands then: this run's pushes go on top of the file's own
    // list, so a second kivet's entries stay below them. Nothing is written without a push.
    void mergeInto(SettingsFile &file) const;
    // After a write: the pushes so far are in the file.
    void markWritten() { m_pushed.clear(); }

    // Puts file at entry 1; entry 8 falls off the end.
    void push(const std::string &file);

    // A document window's menu as it is built when the window is created: it shows the entries
    // the list had then, and keeps that visibility for its whole life.
    HistoryMenu mirror() const;
    // Each time a document's File menu opens its items take the current captions.
    void refreshCaptions(HistoryMenu &menu) const;

private:
    HistoryMenu m_menu;
    std::vector<std::string> m_pushed; // this run's pushes not yet written, oldest first
};

// The text a menu item shows for an entry: "&" doubled so that it never becomes a mnemonic,
// and tabs as blanks so that no part reads as a shortcut.
std::string historyCaption(const std::string &entry);

} // namespace kivet
