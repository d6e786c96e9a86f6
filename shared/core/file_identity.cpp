/*
 * Compares files by device and inode when stat succeeds, and by canonical path text when it does
 * not. sameFile does this for two paths; FileSet keeps the two kinds of key in separate sets, so
 * one stat call decides which set is searched.
 */
#include "shared/core/file_identity.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace kivet {
namespace {

std::filesystem::path canonicalForm(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : canonical;
}

std::optional<std::pair<dev_t, ino_t>> identity(const std::string &path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

} // namespace

bool sameFile(const std::string &a, const std::string &b)
{
    if (a.empty() || b.empty())
        return false;
    const auto first = identity(a);
    const auto second = identity(b);
    // When just one of the two can be examined, there is no pair to compare and the paths decide.
    if (first && second)
        return *first == *second;
    return canonicalForm(a) == canonicalForm(b);
}

void FileSet::insert(const std::string &path)
{
    if (path.empty())
        return;
    // This is the same test as in contains(), so both turn to the same set.
    if (const auto file = identity(path))
        m_existing.insert(*file);
    else
        m_missing.insert(canonicalForm(path).string());
}

bool FileSet::contains(const std::string &path) const
{
    if (path.empty())
        return false;
    if (const auto file = identity(path))
        return m_existing.count(*file) != 0;
    return m_missing.count(canonicalForm(path).string()) != 0;
}

} // namespace kivet
