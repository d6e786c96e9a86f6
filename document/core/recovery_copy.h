#pragma once

// Recovery copies: the bytes and the file name of a modified document, kept in the recovery
// folder until the document is saved or closed on purpose, so that a crash, a kill or the end
// of the session costs no edit. Each copy's name carries the id of the kivet that wrote it.

#include "document/core/disk_copy.h"
#include "document/core/encoding.h"
#include "document/core/process_identity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct RecoveryCopy
{
    std::string fileName; // the document's DocFileName ("Untitled" for a new one)
    std::string text;     // its bytes exactly
    FileFormat format;    // how they are read and saved
    // The version of the file the text was based on; unknown for a copy of an older kivet.
    std::optional<DiskVersion> basedOn;

    bool operator==(const RecoveryCopy &) const = default;
};

// A first line that names the format, a line with the text's encoding, the file version the
// text is based on, the text's length, the file name's length and the name on a line of its
// own, then the text: any name and any bytes read back as they were. Copies of the first
// format, which had no encoding line, are Windows-1252; copies before the third know no version
// and no length.
std::string formatRecoveryCopy(const RecoveryCopy &copy);
// A copy cut short inside its text still reads; *missing (when given) tells how many bytes of
// the text are not there.
std::optional<RecoveryCopy> parseRecoveryCopy(std::string_view bytes,
                                              std::size_t *missing = nullptr);

// How long from an edit until the copy is written: delayMs after the last edit, but no later than
// longestMs after the first edit the copy does not hold yet, so that typing without a pause is
// still copied that often.
int msUntilCopy(int delayMs, int longestMs, std::int64_t sinceFirstUncopiedEditMs);

// "<pid>-<serial>-<boot id>-<start ticks>.recovery": the writer, told apart from a process that
// has its id after a reboot. Older kivets wrote "<pid>-<serial>.recovery".
std::string recoveryCopyName(const ProcessIdentity &writer, unsigned serial);

// The copies in folder (full paths, oldest first) that no running kivet keeps: their writer has
// ended, or its id now belongs to another process, or it was this process's id (a kivet with
// the same id before it).
std::vector<std::string> orphanedRecoveryCopies(const std::string &folder);

struct FoundRecoveryCopy
{
    std::optional<RecoveryCopy> copy; // nullopt when nothing of it can be recovered
    std::size_t missing = 0;          // the bytes of its text that a damaged copy lost
    std::string error;                // why the file cannot be read, when it cannot
};
FoundRecoveryCopy readRecoveryCopy(const std::string &path);

// Writes the copy atomically as folder + name, creating the folder (private to the user).
bool writeRecoveryCopy(const std::string &folder, const std::string &name, const RecoveryCopy &copy,
                       std::string *error = nullptr);

} // namespace kivet
