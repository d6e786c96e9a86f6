/*
 * Compares two files by identity where both can be queried, and otherwise by the canonical form of
 * their paths, so names not yet on disk can be matched too.
 */
#include "shared/core/file_identity.h"

#include <filesystem>
#include <sys/stat.h>

namespace kivet {
namespace {

std::filesystem::path canonicalForm(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : canonical;
}

} // namespace

bool sameFile(const std::string &a, const std::string &b)
{
    // An empty path names no file, so two empty ones do not match.
    if (a.empty() || b.empty())
        return false;
    struct stat first
    {
    };
    struct stat second
    {
    };
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return canonicalForm(a) == canonicalForm(b);
}

} // namespace kivet
