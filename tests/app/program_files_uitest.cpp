// An installed kivet as one user meets it: the prefix stays untouched, the user's files are
// made in the configuration folder and read back at the next start.

#include "app/ui/main_window.h"
#include "document/core/file_io.h"
#include "shared/core/program_files.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(InstalledProgram, KeepsTheUsersFilesInTheConfigurationFolder)
{
    // The temporary folder stands in for the root of the file system, so prefix and home both lie
    // inside it.
    QTemporaryDir root;
    const std::string prefix = root.path().toStdString() + "/usr/";
    fs::create_directories(prefix + "bin");
    fs::create_directories(prefix + "share/kivet");
    ASSERT_TRUE(kivet::writeFileAtomically(prefix + "share/kivet/english.dct", "1\nword\n"));
    kivet::Surroundings user;
    user.home = root.path().toStdString() + "/home";
    const std::string config = user.home + "/.config/kivet/";

    // The two rounds are two runs in a row. The first finds no settings and picks T, the second
    // must start with that T and picks L, so the file ends with Toolbar=L.
    for (const char *toolbar : {"T", "L"}) {
        ScriptedDialogs dialogs;
        TkMain main(kivet::ProgramFiles::locate(prefix + "bin", user), &dialogs);
        main.show();
        // Compared as std::string, because two char pointers would be compared by address.
        EXPECT_EQ(main.runSettings().ToolbarPosition, toolbar == std::string("T") ? "" : "T");
        main.menus().placement(toolbar)->trigger();
        // The settings are written on closing, so the window has to close before the next round
        // reads them.
        EXPECT_TRUE(main.close());
        EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    }
    EXPECT_EQ(kivet::readFileBytes(config + "kcustom.txt"), "<blockquote>~</blockquote>\r\n");
    EXPECT_NE(kivet::readFileBytes(config + "kivet.ini")->find("Toolbar=L"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(prefix + "bin"));
    // The one entry is the english.dct made above, so neither run has added a file there.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix + "share/kivet"), {}), 1);
}
