#pragma once

// Where kivet's own files live. A kivet run from its build folder, a portable folder or any
// folder that is not an installed prefix keeps everything beside itself. An installed kivet
// (<prefix>/bin/kivet with <prefix>/share/kivet/) is shared by every user of the machine, so
// each user's settings, tags and words go to the user's configuration folder and the
// dictionary comes from the prefix's share/kivet/ or the system's Hunspell folder.

#include <string>

namespace kivet {

// What the rule reads of the process's surroundings.
struct Surroundings
{
    std::string home;       // the user's home folder
    std::string configHome; // $XDG_CONFIG_HOME ("" when unset)
    std::string stateHome;  // $XDG_STATE_HOME ("" when unset)
    std::string systemDictionaryFolder = "/usr/share/hunspell";

    static Surroundings ofProcess();
};

class ProgramFiles
{
public:
    // programFolder: the folder of the running program, with or without a trailing "/".
    static ProgramFiles locate(const std::string &programFolder,
                               const Surroundings &surroundings = Surroundings::ofProcess());
    // Everything beside the program, whatever the folder looks like (tests, benchmarks).
    static ProgramFiles beside(const std::string &programFolder);

    bool installed() const { return m_installed; }
    // Both end with "/". The user folder holds kivet.ini, kcustom.txt and DODEZIZ.TXT.
    const std::string &programFolder() const { return m_programFolder; }
    const std::string &userFolder() const { return m_userFolder; }

    std::string settingsFile() const { return m_userFolder + "kivet.ini"; }
    std::string customTagsFile() const { return m_userFolder + "kcustom.txt"; }
    std::string userDictionary() const { return m_userFolder + "DODEZIZ.TXT"; }
    // The Hunspell word list and its affix file.
    const std::string &dictionary() const { return m_dictionary; }
    const std::string &affixFile() const { return m_affixFile; }
    // Copies of unsaved documents: the user's state folder for an installed program, a
    // folder beside a portable one.
    const std::string &recoveryFolder() const { return m_recoveryFolder; }

    // Creates an installed program's user folder with its missing parents, private to the
    // user. A folder that cannot be made shows when a file is written into it.
    void makeUserFolder() const;

private:
    bool m_installed = false;
    std::string m_programFolder;
    std::string m_userFolder;
    std::string m_dictionary;
    std::string m_affixFile;
    std::string m_recoveryFolder;
};

} // namespace kivet
