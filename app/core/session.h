#pragma once

// The documents open at the last exit, in the order of the window list, with the line each
// caret stood on; kivet.ini keeps them in the section "Session".

#include <string>
#include <vector>

namespace kivet {

class SettingsFile;

struct SessionDocument
{
    std::string path;
    int caretLine = 1; // from 1
    bool operator==(const SessionDocument &) const = default;
};

using Session = std::vector<SessionDocument>;

// Entries without a path are passed over; a line that does not parse is line 1.
Session readSession(const SettingsFile &file);
// Replaces the session in the file; the entries of a longer one before it are emptied. An
// empty session adds no section to a file that has none.
void writeSession(SettingsFile &file, const Session &session);

} // namespace kivet
