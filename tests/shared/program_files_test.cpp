/*
 * Checks where the program looks for its settings, dictionaries and recovery files, depending on
 * the folder it runs from. Each Machine test builds a small folder tree under its own temporary
 * root, passes a program folder and a hand-made Surroundings to ProgramFiles::locate, and compares
 * the resulting paths. A bin folder with share/kivet beside it counts as installed; other folders
 * keep everything next to the program. The last test reads the real process environment instead.
 */
#include "shared/core/program_files.h"
#include "document/core/file_io.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kivet;
namespace fs = std::filesystem;

namespace {

class Machine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X letters, so this must be a writable array and
        // not a pointer to a literal.
        char name[] = "/tmp/kivet-files-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_root = std::string(name) + "/";
        m_user.home = m_root + "home";
        m_user.systemDictionaryFolder = m_root + "hunspell/";
    }
    void TearDown() override
    {
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add);
        // A test may leave a folder read-only, and its entries could not be deleted then. The
        // iterator enters a folder only after the loop body has run for it, so the rights are back
        // before it is read.
        for (const auto &entry : fs::recursive_directory_iterator(m_root)) {
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(m_root);
    }

    std::string folder(const std::string &name) const
    {
        fs::create_directories(m_root + name);
        return m_root + name;
    }
    // <root>/name/bin/ with <root>/name/share/kivet/ beside it.
    std::string prefixBin(const std::string &name) const
    {
        // This folder is what makes the prefix an installed one; bin alone would be treated as a
        // portable program.
        folder(name + "/share/kivet");
        return folder(name + "/bin");
    }

    std::string m_root;
    Surroundings m_user;
};

TEST_F(Machine, AProgramOutsideAnInstalledPrefixKeepsEverythingBesideItself)
{
    const std::string portable = folder("portable");
    ASSERT_TRUE(writeFileAtomically(portable + "/kivet.ini", "[Toolbar]\r\nToolbar=T\r\n"));
    // A bin/ folder without share/kivet/ is no installed prefix either.
    for (const std::string &programFolder :
         {folder("build"), folder("build") + "/", portable, folder("tools/bin")}) {
        SCOPED_TRACE(programFolder);
        const ProgramFiles files = ProgramFiles::locate(programFolder, m_user);
        // The program folder comes with and without a final slash. Adding one and normalizing
        // turns both "build" and "build/" into "build/", the single form expected below.
        const std::string dir = fs::path(programFolder + "/").lexically_normal().string();
        EXPECT_FALSE(files.installed());
        EXPECT_EQ(files.programFolder(), dir);
        EXPECT_EQ(files.userFolder(), dir);
        EXPECT_EQ(files.settingsFile(), dir + "kivet.ini");
        EXPECT_EQ(files.customTagsFile(), dir + "kcustom.txt");
        EXPECT_EQ(files.userDictionary(), dir + "DODEZIZ.TXT");
        EXPECT_EQ(files.dictionary(), dir + "english.dct");
        EXPECT_EQ(files.affixFile(), dir + "english.aff");
        EXPECT_EQ(files.recoveryFolder(), dir + "recovery/");
    }
}

TEST_F(Machine, AnInstalledProgramKeepsTheUsersFilesInTheConfigurationFolder)
{
    const std::string bin = prefixBin("usr");
    // With this file present the prefix's own dictionary is chosen. The affix file is expected
    // beside it although none is written, so its path follows the dictionary's.
    ASSERT_TRUE(writeFileAtomically(m_root + "usr/share/kivet/english.dct", "1\nword\n"));
    // Neither a read-only bin/ nor a stray kivet.ini in it makes the prefix a user's folder.
    ASSERT_TRUE(writeFileAtomically(bin + "/kivet.ini", ""));
    chmod(bin.c_str(), 0555);

    const ProgramFiles files = ProgramFiles::locate(bin, m_user);
    EXPECT_TRUE(files.installed());
    EXPECT_EQ(files.programFolder(), bin + "/");
    EXPECT_EQ(files.userFolder(), m_root + "home/.config/kivet/");
    EXPECT_EQ(files.settingsFile(), m_root + "home/.config/kivet/kivet.ini");
    EXPECT_EQ(files.customTagsFile(), m_root + "home/.config/kivet/kcustom.txt");
    EXPECT_EQ(files.userDictionary(), m_root + "home/.config/kivet/DODEZIZ.TXT");
    EXPECT_EQ(files.dictionary(), m_root + "usr/share/kivet/english.dct");
    EXPECT_EQ(files.affixFile(), m_root + "usr/share/kivet/english.aff");
    EXPECT_EQ(files.recoveryFolder(), m_root + "home/.local/state/kivet/recovery/");
}

TEST_F(Machine, WithoutItsOwnDictionaryAnInstalledProgramUsesTheSystemOne)
{
    // No english.dct is written in this prefix, so the dictionary and the affix file both move to
    // the system folder, as a pair.
    const ProgramFiles files = ProgramFiles::locate(prefixBin("opt/kivet"), m_user);
    EXPECT_EQ(files.dictionary(), m_root + "hunspell/en_US.dic");
    EXPECT_EQ(files.affixFile(), m_root + "hunspell/en_US.aff");
}

TEST_F(Machine, TheBaseFoldersFollowAbsoluteXdgVariablesOnly)
{
    const std::string bin = prefixBin("usr");
    // The first case gives absolute folders, one with a final slash that must not be doubled. The
    // second gives relative ones, which are ignored in favour of the defaults below the home
    // folder.
    const struct
    {
        std::string config, state, userFolder, recovery;
    } cases[] = {
        {m_root + "cfg", m_root + "st/", m_root + "cfg/kivet/", m_root + "st/kivet/recovery/"},
        {"relative/cfg", "st", m_root + "home/.config/kivet/",
         m_root + "home/.local/state/kivet/recovery/"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.config);
        Surroundings user = m_user;
        user.configHome = c.config;
        user.stateHome = c.state;
        const ProgramFiles files = ProgramFiles::locate(bin, user);
        EXPECT_EQ(files.userFolder(), c.userFolder);
        EXPECT_EQ(files.recoveryFolder(), c.recovery);
    }
}

TEST_F(Machine, TheUserFolderIsMadeOnlyForAnInstalledProgram)
{
    const ProgramFiles installed = ProgramFiles::locate(prefixBin("usr"), m_user);
    installed.makeUserFolder();
    // The word struct is needed because stat is also the name of the function called below.
    struct stat st
    {
    };
    // SetUp only names the home folder and never creates it, so the missing parents have to be
    // made too.
    ASSERT_EQ(stat(installed.userFolder().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and leaves the permissions: the owner may do everything,
    // others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    installed.makeUserFolder(); // already there: nothing changes

    const ProgramFiles beside = ProgramFiles::beside(m_root + "missing");
    beside.makeUserFolder();
    EXPECT_FALSE(fs::exists(m_root + "missing"));
}

TEST(Surroundings, TheProcessGivesTheHomeAndTheXdgFolders)
{
    // These calls change the environment of the whole test process, so the variable set here is
    // removed again at the end.
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    unsetenv("XDG_STATE_HOME");
    const Surroundings s = Surroundings::ofProcess();
    EXPECT_EQ(s.configHome, "/somewhere/config");
    EXPECT_EQ(s.stateHome, "");
    EXPECT_FALSE(s.home.empty());
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
