#pragma once

// Whole-file reading and crash-safe writing for documents, the settings file and the tag list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivet {

inline constexpr std::uint64_t kNoSizeLimit = UINT64_MAX;

// The file's bytes exactly as stored; nullopt when it cannot be read whole (missing, a folder,
// a pipe or device, no permission, more than limit bytes, not enough memory). The size is
// checked before anything is allocated. On failure *error (when given) says why, in a sentence.
std::optional<std::string> readFileBytes(const std::string &path, std::string *error = nullptr,
                                         std::uint64_t limit = kNoSizeLimit);

// The largest document the program opens: an eighth of the computer's memory (a loaded text
// costs several times its size in the editor), at most 1 GiB, so that character offsets and
// the editor's Unicode copy stay within 32 bits.
std::uint64_t largestDocumentSize();

// "1.5 GiB", "17 MiB", "300 bytes": a size for a message.
std::string describeSize(std::uint64_t bytes);

bool fileExists(const std::string &path);

// Whether a process of that id exists (this one included); files that carry a writer's id are
// left alone while it does.
bool processIsRunning(int pid);

// Writes a new file beside the target and renames it over the target, so a failure leaves the
// old file as it was. A symbolic link is written through to its target; the old file's
// permission bits are kept. On failure returns false and, when given, sets *error.
bool writeFileAtomically(const std::string &path, std::string_view bytes,
                         std::string *error = nullptr);

// The folder part of a path ("/a/b.htm" gives "/a"; "b.htm" gives ".").
std::string folderOf(const std::string &path);

} // namespace kivet
