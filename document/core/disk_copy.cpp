/*
 * Detects outside changes by comparing file stamps first and reading the file only when they
 * differ. The held stamp and hash describe the document's version, and the told stamp the last
 * change reported.
 */
#include "document/core/disk_copy.h"

#include <sys/stat.h>

namespace kivet {

FileStamp fileStamp(const std::string &path)
{
    struct stat st
    {
    };
    // Only a regular file holds a version; a folder or device there is never written anyway.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_size)};
}

void DiskCopy::holds(const FileStamp &version, std::string_view bytes)
{
    m_held = version;
    m_heldHash = std::hash<std::string_view>{}(bytes);
    m_told.reset();
}

void DiskCopy::forget()
{
    m_held.reset();
    m_told.reset();
}

bool DiskCopy::holdsBytesOf(const FileStamp &now, const ReadFile &read)
{
    const std::optional<std::string> bytes = now.exists ? read() : std::nullopt;
    if (!bytes || std::hash<std::string_view>{}(*bytes) != m_heldHash)
        return false;
    // Adopting the new stamp spares later checks of this version another read.
    m_held = now;
    return true;
}

DiskCopy::Change DiskCopy::unnoticedChange(const FileStamp &now, const ReadFile &read)
{
    // The order matters: the stamp comparisons come first, so the file is read only when they
    // settle nothing.
    if (!m_held || now == *m_held || now == m_told || holdsBytesOf(now, read))
        return Change::None;
    m_told = now;
    return now.exists ? Change::Changed : Change::Deleted;
}

bool DiskCopy::overwritesOther(const FileStamp &now, const ReadFile &read)
{
    // Ignores m_told: a change already reported still counts here.
    return m_held && now.exists && now != *m_held && !holdsBytesOf(now, read);
}

} // namespace kivet
