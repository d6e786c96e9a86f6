/*
 * Detects outside edits cheaply: a stat result is compared first, and the file's bytes are read
 * only when that leaves doubt. DiskCopy keeps the stamp and digest of the version last loaded or
 * saved. Both unnoticedChange and overwritesOther end in holdsBytesOf, which takes over the new
 * stamp when the digest still matches, so the next call with that stamp needs no read.
 */
#include "document/core/disk_copy.h"

#include <algorithm>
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
    // Nanoseconds tell apart two writes of equal size within one second.
    return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_size)};
}

std::uint64_t contentDigest(std::string_view bytes)
{
    // Multiply-and-rotate mixing, eight bytes a step, read little-endian on every machine.
    constexpr std::uint64_t multiplier = 0xc6a4a7935bd1e995ULL;
    constexpr int shift = 47;
    auto mix = [](std::uint64_t word) {
        word *= multiplier;
        word ^= word >> shift;
        return word * multiplier;
    };
    // The length is part of the seed because a short last word is padded with zero bits; without
    // it "a" and "a\0" would give the same digest.
    std::uint64_t digest = 0x9e3779b97f4a7c15ULL ^ (bytes.size() * multiplier);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t count = std::min<std::size_t>(8, bytes.size() - at);
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < count; ++i)
            word |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
        digest = (digest ^ mix(word)) * multiplier;
        at += count;
    }
    digest ^= digest >> shift;
    digest *= multiplier;
    return digest ^ (digest >> shift);
}

void DiskCopy::holds(const FileStamp &version, std::string_view bytes)
{
    holds(DiskVersion{version, contentDigest(bytes)});
}

void DiskCopy::holds(const DiskVersion &version)
{
    m_held = version;
    m_heldUnknown = false;
    m_told.reset();
}

void DiskCopy::holdsUnknownVersion()
{
    forget();
    m_heldUnknown = true;
}

void DiskCopy::forget()
{
    m_held.reset();
    m_heldUnknown = false;
    m_told.reset();
}

// m_held must be set, as both callers make sure before they get here.
bool DiskCopy::holdsBytesOf(const FileStamp &now, const ReadFile &read)
{
    const std::optional<std::string> bytes = now.exists ? read() : std::nullopt;
    if (!bytes || contentDigest(*bytes) != m_held->digest)
        return false;
    m_held->stamp = now;
    return true;
}

DiskCopy::Change DiskCopy::unnoticedChange(const FileStamp &now, const ReadFile &read)
{
    // A missing file's stamp is all defaults, so a deletion already told also equals m_told and
    // stays quiet.
    if (!m_held || now == m_held->stamp || now == m_told || holdsBytesOf(now, read))
        return Change::None;
    m_told = now;
    return now.exists ? Change::Changed : Change::Deleted;
}

bool DiskCopy::overwritesOther(const FileStamp &now, const ReadFile &read)
{
    // There is no digest to compare with, so the file is not read.
    if (m_heldUnknown)
        return now.exists;
    return m_held && now.exists && now != m_held->stamp && !holdsBytesOf(now, read);
}

} // namespace kivet
