/*
 * Holds the recent-files list as menu state and carries it to and from the settings file. A push
 * shifts the entries down and is also noted in m_pushed, so that mergeInto can replay this run's
 * pushes over whatever list the file holds at exit. Document menus are copies, built by mirror and
 * later given new captions.
 */
#include "app/core/history.h"

#include "app/core/settings_file.h"

namespace kivet {
namespace {

constexpr const char *kHistorySection = "History";

} // namespace

void History::fill(const SettingsFile &file)
{
    for (int n = 1; n <= kHistorySize; ++n) {
        const std::string text = file.readString(kHistorySection, std::to_string(n), "");
        if (text.empty())
            continue;
        m_menu.entries[n - 1] = text;
        m_menu.visible[n - 1] = true;
        if (n == 1)
            m_menu.separatorVisible = true;
    }
}

void History::write(SettingsFile &file) const
{
    for (int n = 1; n <= kHistorySize; ++n) {
        if (!entry(n).empty())
            file.writeString(kHistorySection, std::to_string(n), entry(n));
    }
}

void History::mergeInto(SettingsFile &file) const
{
    if (m_pushed.empty())
        return;
    History current;
    current.fill(file);
    // Replayed oldest first, so the last push ends at entry 1: a file list of A, B with pushes C,
    // D becomes D, C, A, B.
    for (const std::string &entry : m_pushed)
        current.push(entry);
    current.write(file);
}

void History::push(const std::string &file)
{
    m_pushed.push_back(file);
    // The list holds no more than this, so the oldest push dropped here could not survive a replay
    // anyway.
    if (m_pushed.size() > kHistorySize)
        m_pushed.erase(m_pushed.begin());
    for (int i = kHistorySize - 1; i >= 1; --i) {
        m_menu.entries[i] = m_menu.entries[i - 1];
        if (!m_menu.entries[i].empty())
            m_menu.visible[i] = true;
    }
    m_menu.entries[0] = file;
    if (!file.empty())
        m_menu.visible[0] = true;
    if (m_menu.visible[0])
        m_menu.separatorVisible = true;
}

HistoryMenu History::mirror() const
{
    HistoryMenu menu;
    // Visibility comes from the texts, not from m_menu.visible, where an item emptied by a shift
    // stays shown.
    for (int i = 0; i < kHistorySize; ++i) {
        if (m_menu.entries[i].empty())
            continue;
        menu.entries[i] = m_menu.entries[i];
        menu.visible[i] = true;
    }
    menu.separatorVisible = menu.visible[0];
    return menu;
}

void History::refreshCaptions(HistoryMenu &menu) const
{
    // Visibility is left alone: an entry that was empty when the menu was built gets its text but
    // stays hidden.
    menu.entries = m_menu.entries;
}

std::string historyCaption(const std::string &entry)
{
    std::string caption;
    caption.reserve(entry.size());
    for (const char c : entry) {
        if (c == '&')
            caption += "&&";
        else
            caption += c == '\t' ? ' ' : c;
    }
    return caption;
}

} // namespace kivet
