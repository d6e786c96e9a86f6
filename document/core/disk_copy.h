#pragma once

// Whether the file under a document was changed by another program since the document last
// loaded or saved it, so that an outside edit is never overwritten without a question.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kivet {

// One version of a file: which file the path names and when and how long it was last written.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t size = 0;

    bool operator==(const FileStamp &) const = default;
};

// The version at path now, through symbolic links; exists is false when no regular file is
// there.
FileStamp fileStamp(const std::string &path);

// A digest of a file's bytes that is the same in every run and build, so that a later run can
// tell whether a file still holds the bytes a document was based on.
std::uint64_t contentDigest(std::string_view bytes);

// What a document's text is based on: a version of its file and a digest of its bytes.
struct DiskVersion
{
    FileStamp stamp;
    std::uint64_t digest = 0;

    bool operator==(const DiskVersion &) const = default;
};

// Reads the file as it is now; nullopt when it cannot be read.
using ReadFile = std::function<std::optional<std::string>()>;

class DiskCopy
{
public:
    enum class Change { None, Changed, Deleted };

    // The document holds this version, with these bytes, as it was just loaded or saved.
    void holds(const FileStamp &version, std::string_view bytes);
    // The document holds its text again from a recovery copy that kept what it was based on.
    void holds(const DiskVersion &version);
    // The document is based on its file, but which version is not known (a recovery copy of an
    // older kivet): the first save over an existing file asks.
    void holdsUnknownVersion();
    // The document has no file of its own (a new document, an import).
    void forget();
    // The version the document holds, when it has a file and the version is known.
    const std::optional<DiskVersion> &held() const { return m_held; }

    // The outside change to tell the user when the window becomes active; each version found
    // on disk is told once. A version with the held bytes (a file touched, or written back as
    // it was) is taken as held and never told. read runs only for a version not seen before.
    Change unnoticedChange(const FileStamp &now, const ReadFile &read);
    // Whether saving now would write over bytes that this document never held. A file that is
    // gone is simply written again.
    bool overwritesOther(const FileStamp &now, const ReadFile &read);

private:
    bool holdsBytesOf(const FileStamp &now, const ReadFile &read);

    std::optional<DiskVersion> m_held;
    bool m_heldUnknown = false;
    std::optional<FileStamp> m_told;
};

} // namespace kivet
