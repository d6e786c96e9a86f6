#include "document/core/print_file.h"

#include "shared/core/translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kivet {
namespace {

bool exists(const std::string &path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0;
}

std::string folderOf(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string sentence(int code)
{
    return std::string(std::strerror(code)) + ".";
}

// Asks the system what stops writing into path: a folder that is missing or closed, or a
// write that fails (a full disk, a quota). probeWrite adds a byte to a file about to go.
std::string whyNotWritable(const std::string &path, bool probeWrite)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        const std::string folder = folderOf(path);
        if (::access(folder.c_str(), W_OK) != 0)
            return fillIn(translate("PrintFile", "The folder %1 cannot be written: %2"),
                          {folder, sentence(errno)});
        return sentence(code);
    }
    std::string reason;
    if (probeWrite && (::write(fd, "%", 1) != 1 || ::fsync(fd) != 0))
        reason = sentence(errno);
    ::close(fd);
    return reason;
}

} // namespace

std::string defaultPdfPath(const std::string &docFileName, bool untitled, const std::string &home)
{
    if (untitled)
        return home + "/" + docFileName + ".pdf";
    const std::string::size_type slash = docFileName.rfind('/');
    const std::string::size_type nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string::size_type dot = docFileName.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? docFileName.substr(0, dot) : docFileName) + ".pdf";
}

PrintFile::PrintFile(std::string path) : m_path(std::move(path)), m_existed(exists(m_path)) {}

bool PrintFile::written() const
{
    struct stat st
    {
    };
    return ::stat(m_path.c_str(), &st) == 0 && st.st_size > 0;
}

std::string PrintFile::discard() const
{
    if (m_existed || !exists(m_path))
        return whyNotWritable(m_path, false);
    const std::string reason = whyNotWritable(m_path, true);
    ::unlink(m_path.c_str());
    return reason;
}

} // namespace kivet
