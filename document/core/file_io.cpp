#include "document/core/file_io.h"

#include "shared/core/translate.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <new>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivet {
namespace {

// Follows symbolic links to the file that a write must replace, also when it does not exist yet.
std::string resolveTarget(const std::string &path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char buffer[PATH_MAX];
        const ssize_t n = readlink(current.c_str(), buffer, sizeof buffer - 1);
        if (n <= 0)
            return current;
        std::string target(buffer, static_cast<size_t>(n));
        if (target.front() != '/')
            target = folderOf(current) + "/" + target;
        current = target;
    }
    return current;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char *p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Temporary files carry the writer's process id, so that one left by a crash can be told from
// one being written. Their names are short: any legal file name can be saved beside them.
constexpr std::string_view kTemporaryPrefix = ".kivet-save-";
// The old bytes of a file written in place; kept when the process dies before it is done.
constexpr std::string_view kKeptCopyPrefix = ".kivet-kept-";

std::string temporaryName(const std::string &folder, std::string_view prefix)
{
    return folder + "/" + std::string(prefix) + std::to_string(getpid()) + "-XXXXXX";
}

// The process id in a name of that pattern ("<prefix><pid>-" and six characters), or 0.
pid_t writerOf(std::string_view name, std::string_view prefix)
{
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    name.remove_prefix(prefix.size());
    const auto dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != 6 || dash > 9)
        return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Removes what an earlier save that was killed left in the folder: only regular files of the
// temporary pattern whose writer has ended.
void removeStaleTemporaries(const std::string &folder)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    const int fd = dirfd(dir);
    while (const dirent *entry = readdir(dir)) {
        const pid_t writer = writerOf(entry->d_name, kTemporaryPrefix);
        struct stat st
        {
        };
        if (writer > 0 && !processIsRunning(writer) &&
            fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(fd, entry->d_name, 0);
    }
    closedir(dir);
}

bool syncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot flush a folder; they say so with EINVAL.
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    const int code = errno;
    ::close(fd);
    errno = code;
    return synced;
}

bool writeAt(int fd, std::string_view bytes)
{
    return lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes) &&
           ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
}

// Writes over the file itself, which keeps its owner, its group and its other names. Its old
// bytes are first copied beside it and flushed; a write that fails puts them back.
bool writeInPlace(const std::string &target, const std::string &folder, std::string_view bytes,
                  std::string *error)
{
    auto fail = [error](int code, const std::string &kept = {}) {
        if (error) {
            *error = kept.empty() ? std::string(std::strerror(code))
                                  : fillIn(translate("FileIo", "%1; the old text is kept in %2"),
                                           {std::strerror(code), kept});
        }
        return false;
    };
    std::string reason;
    const auto old = readFileBytes(target, &reason);
    if (!old) {
        if (error)
            *error = reason;
        return false;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    std::string kept = temporaryName(folder, kKeptCopyPrefix);
    const int keptFd = mkostemp(kept.data(), O_CLOEXEC);
    if (keptFd < 0 || fchmod(keptFd, 0600) != 0 || !writeAll(keptFd, *old) || fsync(keptFd) != 0 ||
        ::close(keptFd) != 0 || !syncFolder(folder)) {
        const int code = errno;
        if (keptFd >= 0) {
            ::close(keptFd);
            ::unlink(kept.c_str());
        }
        ::close(fd);
        return fail(code);
    }
    if (!writeAt(fd, bytes)) {
        const int code = errno;
        const bool restored = writeAt(fd, *old);
        ::close(fd);
        if (!restored)
            return fail(code, kept);
        ::unlink(kept.c_str());
        return fail(code);
    }
    if (::close(fd) != 0)
        return fail(errno, kept);
    ::unlink(kept.c_str());
    syncFolder(folder);
    return true;
}
} // namespace

std::optional<std::string> readFileBytes(const std::string &path, std::string *error,
                                         std::uint64_t limit)
{
    auto fail = [error](std::string reason) -> std::optional<std::string> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    // Only regular files are read: opening a pipe would wait for a writer and a device such as
    // /dev/zero never ends, either of which would freeze the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(std::strerror(errno));
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st
    {
    };
    if (fstat(fd, &st) != 0)
        return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail(translate("FileIo", "It is not a regular file."));
    const auto size = static_cast<std::uint64_t>(st.st_size);
    auto tooLarge = [&](std::uint64_t seen) {
        std::string held = describeSize(seen);
        std::string most = describeSize(limit);
        if (held == most) {
            held = fillIn(translate("FileSize", "%1 bytes"), {std::to_string(seen)});
            most = fillIn(translate("FileSize", "%1 bytes"), {std::to_string(limit)});
        }
        return fail(fillIn(translate("FileIo", "The file holds %1, more than the %2 that kivet "
                                               "can hold on this computer."),
                           {held, most}));
    };
    if (size > limit)
        return tooLarge(size);
    try {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return fail(std::strerror(errno));
            }
            if (n == 0)
                break;
            // The file may grow while it is read.
            if (bytes.size() + static_cast<size_t>(n) > limit)
                return tooLarge(bytes.size() + static_cast<size_t>(n));
            bytes.append(buffer, static_cast<size_t>(n));
        }
        return bytes;
    } catch (const std::bad_alloc &) {
        return fail(translate("FileIo", "There is not enough memory to read it."));
    }
}

bool processIsRunning(int pid)
{
    return pid == getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

std::uint64_t largestDocumentSize()
{
    constexpr std::uint64_t ceiling = std::uint64_t{1} << 30;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return ceiling;
    const std::uint64_t memory =
        static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return std::min(ceiling, memory / 8);
}

std::string describeSize(std::uint64_t bytes)
{
    constexpr const char *multiples[] = {
        KIVET_TEXT("FileSize", "%1 KiB"), KIVET_TEXT("FileSize", "%1 MiB"),
        KIVET_TEXT("FileSize", "%1 GiB"), KIVET_TEXT("FileSize", "%1 TiB"),
        KIVET_TEXT("FileSize", "%1 PiB"), KIVET_TEXT("FileSize", "%1 EiB"),
    };
    if (bytes < 1024)
        return fillIn(translate("FileSize", "%1 bytes"), {std::to_string(bytes)});
    double value = static_cast<double>(bytes) / 1024;
    std::size_t multiple = 0;
    while (value >= 1024 && multiple + 1 < std::size(multiples)) {
        value /= 1024;
        ++multiple;
    }
    char number[32];
    std::snprintf(number, sizeof number, value < 10 ? "%.1f" : "%.0f", value);
    return fillIn(translate("FileSize", multiples[multiple]), {number});
}

bool fileExists(const std::string &path)
{
    struct stat st
    {
    };
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool writeFileAtomically(const std::string &path, std::string_view bytes, std::string *error)
{
    auto fail = [error](int code) {
        if (error)
            *error = std::strerror(code);
        return false;
    };
    const std::string target = resolveTarget(path);
    // A link to a device or a pipe must not be replaced by a regular file (as root that would
    // replace /dev/null itself).
    struct stat old
    {
    };
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    // A rename replaces even a file that may not be written: refuse one that this process may
    // not write or that has no write bit at all (read-only also for root).
    if (replacing && (access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0))
        return fail(EACCES);
    const std::string folder = folderOf(target);
    removeStaleTemporaries(folder);
    // A new file would split a file from its other names.
    if (replacing && old.st_nlink > 1)
        return writeInPlace(target, folder, bytes, error);

    std::string temp = temporaryName(folder, kTemporaryPrefix);
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    mode_t mode = 0666;
    if (replacing) {
        mode = old.st_mode & 07777;
        // The new file belongs to this process; where it may not be given the old owner and
        // group, the old file is written in place instead, so its owner can still read it.
        if ((old.st_uid != geteuid() || old.st_gid != getegid()) &&
            fchown(fd, old.st_uid, old.st_gid) != 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return writeInPlace(target, folder, bytes, error);
        }
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    if (fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(code);
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return fail(code);
    }
    // Without this a power loss can bring back the old name's contents.
    if (!syncFolder(folder))
        return fail(errno);
    return true;
}

} // namespace kivet
