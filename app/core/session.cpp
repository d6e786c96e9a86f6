/*
 * Stores the open documents as numbered keys, File1 and Line1 upwards, with Count saying how many
 * to read back. Writing and reading share the two key builders, so both sides agree on the names.
 * Both work on a SettingsFile in memory; loading and saving it is left to the caller.
 */
#include "app/core/session.h"

#include "app/core/settings_file.h"

#include <algorithm>

namespace kivet {

namespace {

constexpr const char *kSessionSection = "Session";
constexpr const char *kCount = "Count";

std::string fileKey(int n)
{
    return "File" + std::to_string(n);
}

std::string lineKey(int n)
{
    return "Line" + std::to_string(n);
}

} // namespace

Session readSession(const SettingsFile &file)
{
    Session session;
    const int count = file.readInteger(kSessionSection, kCount, 0);
    for (int n = 1; n <= count; ++n) {
        std::string path = file.readString(kSessionSection, fileKey(n), "");
        if (path.empty())
            continue;
        // The clamp turns a stored 0 or negative line into 1.
        session.push_back(
            {std::move(path), std::max(1, file.readInteger(kSessionSection, lineKey(n), 1))});
    }
    return session;
}

void writeSession(SettingsFile &file, const Session &session)
{
    // Must be read before Count is replaced below: it tells how many old entries may need
    // emptying.
    const int before = file.readInteger(kSessionSection, kCount, 0);
    const int count = static_cast<int>(session.size());
    if (count == 0 && before == 0)
        return; // no section for nothing
    file.writeInteger(kSessionSection, kCount, count);
    for (int n = 1; n <= count; ++n) {
        file.writeString(kSessionSection, fileKey(n), session[n - 1].path);
        file.writeInteger(kSessionSection, lineKey(n), session[n - 1].caretLine);
    }
    // Going from five documents to three empties File4, Line4, File5 and Line5. The keys
    // themselves stay, with no text.
    for (int n = count + 1; n <= before; ++n) {
        file.writeString(kSessionSection, fileKey(n), "");
        file.writeString(kSessionSection, lineKey(n), "");
    }
}

} // namespace kivet
