#pragma once

// Whether two paths name one file, however each was written.

#include <set>
#include <string>
#include <sys/types.h>
#include <utility>

namespace kivet {

// The same device and inode where both files exist (a symbolic link, "./", ".." or a second
// hard link lead to one file); otherwise the same path once made absolute and canonical as far
// as it exists.
bool sameFile(const std::string &a, const std::string &b);

// Files named by paths, asked as sameFile would be asked of each of them, at the cost of one
// look-up: opening many files checks each against every open one.
class FileSet
{
public:
    void insert(const std::string &path);
    bool contains(const std::string &path) const;

private:
    std::set<std::pair<dev_t, ino_t>> m_existing;
    std::set<std::string> m_missing; // canonical paths of files that did not exist
};

} // namespace kivet
