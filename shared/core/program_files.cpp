/*
 * Works out the paths of the program's files for a portable or an installed layout. locate asks
 * installPrefix for a prefix; without one, beside puts everything into the program's folder, and
 * with one the user's files go under the base folders of the surroundings. The stored folders end
 * with a slash, so file names are simply appended. Finding the paths creates nothing;
 * makeUserFolder does that and has to run before the first write to a new user folder.
 */
#include "shared/core/program_files.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivet {
namespace {

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool isFolder(const std::string &path)
{
    struct stat st
    {
    };
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string &path)
{
    struct stat st
    {
    };
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An XDG base folder: the variable's value when it is an absolute path (relative ones are
// invalid and ignored), else the default under the home folder.
std::string baseFolder(const std::string &value, const std::string &home, const char *fallback)
{
    // With the home "/home/u" and the fallback ".config/", an empty or relative value gives
    // "/home/u/.config/", while "/cfg" gives "/cfg/".
    if (!value.empty() && value.front() == '/')
        return withSlash(value);
    return withSlash(home) + fallback;
}

// The prefix of <prefix>/bin/ when <prefix>/share/kivet/ exists beside it; "" otherwise.
std::string installPrefix(const std::string &programFolder)
{
    std::string folder = programFolder;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string::size_type slash = folder.rfind('/');
    // The last component has to be exactly "bin": "/usr/bin/" loses its end slash, splits before
    // "bin" and leaves "/usr/", while "/usr/sbin" gives "".
    if (slash == std::string::npos || folder.compare(slash, std::string::npos, "/bin") != 0)
        return {};
    const std::string prefix = folder.substr(0, slash + 1);
    return isFolder(prefix + "share/kivet") ? prefix : std::string();
}

} // namespace

Surroundings Surroundings::ofProcess()
{
    Surroundings s;
    s.home = variable("HOME");
    if (s.home.empty()) {
        // getpwuid gives null for a user without an entry, and home then stays empty.
        if (const passwd *user = getpwuid(getuid()))
            s.home = user->pw_dir;
    }
    s.configHome = variable("XDG_CONFIG_HOME");
    s.stateHome = variable("XDG_STATE_HOME");
    return s;
}

ProgramFiles ProgramFiles::beside(const std::string &programFolder)
{
    ProgramFiles files;
    files.m_programFolder = withSlash(programFolder);
    files.m_userFolder = files.m_programFolder;
    files.m_dictionary = files.m_programFolder + "english.dct";
    files.m_affixFile = files.m_programFolder + "english.aff";
    files.m_recoveryFolder = files.m_programFolder + "recovery/";
    return files;
}

ProgramFiles ProgramFiles::locate(const std::string &programFolder,
                                  const Surroundings &surroundings)
{
    const std::string prefix = installPrefix(programFolder);
    if (prefix.empty())
        return beside(programFolder);
    ProgramFiles files;
    files.m_installed = true;
    files.m_programFolder = withSlash(programFolder);
    files.m_userFolder =
        baseFolder(surroundings.configHome, surroundings.home, ".config/") + "kivet/";
    files.m_recoveryFolder =
        baseFolder(surroundings.stateHome, surroundings.home, ".local/state/") + "kivet/recovery/";
    const std::string data = prefix + "share/kivet/";
    // The word list alone decides, so both dictionary files come from the same folder.
    if (isFile(data + "english.dct")) {
        files.m_dictionary = data + "english.dct";
        files.m_affixFile = data + "english.aff";
    } else {
        const std::string system = withSlash(surroundings.systemDictionaryFolder);
        files.m_dictionary = system + "en_US.dic";
        files.m_affixFile = system + "en_US.aff";
    }
    return files;
}

void ProgramFiles::makeUserFolder() const
{
    if (!m_installed)
        return;
    // Starting at 1 skips the root slash. "/home/u/.config/kivet/" leads to mkdir for "/home",
    // "/home/u", "/home/u/.config" and "/home/u/.config/kivet"; the slash at the end brings in the
    // last one. mkdir leaves a folder that exists, and its mode, as it was.
    for (std::string::size_type end = m_userFolder.find('/', 1); end != std::string::npos;
         end = m_userFolder.find('/', end + 1))
        mkdir(m_userFolder.substr(0, end).c_str(), 0700);
}

} // namespace kivet
