// What a hostile file, a second kivet or the end of the session must not cost the user.
#include "document/core/file_io.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <filesystem>
#include <fstream>

using NothingLost = ProgramTest;

TEST_F(NothingLost, AFileTooLargeToHoldIsRefusedAndTheOtherDocumentsStay)
{
    TkEdit &kept = documentWith("<p>kept</p>");
    editorOf(kept).replaceRange(0, 0, "edited ");
    {
        std::ofstream out(path("huge.htm"));
    }
    std::filesystem::resize_file(path("huge.htm"), std::uint64_t{4} << 30);

    EXPECT_EQ(main->openDocument(path("huge.htm")), nullptr);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Cannot open file " + path("huge.htm") +
                                       "\r\nThe file holds 4.0 GiB, more than the " +
                                       kivet::describeSize(kivet::largestDocumentSize()) +
                                       " that kivet can hold on this computer."});
    ASSERT_EQ(main->documents().size(), 2);
    EXPECT_EQ(main->documents().back()->DocFileName(), "Untitled");
    EXPECT_EQ(kept.text(), "edited <p>kept</p>");
    EXPECT_TRUE(kept.isModified());
}

TEST_F(NothingLost, ASettingsFileTooLargeToReadIsNeverWrittenOver)
{
    const std::string huge = "[Toolbar]\r\nToolbar=L\r\n" + std::string(17 << 20, ';');
    writeFile("kivet.ini", huge);
    start();
    EXPECT_EQ(main->shared().ToolbarPosition, "");
    main->menus().placement("B")->trigger();
    ASSERT_TRUE(exitProgram());
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Unable to write to " + path("kivet.ini") +
                                       "\r\nThe file holds 17 MiB, more than the 16 MiB that "
                                       "kivet can hold on this computer. It is left as it is."});
    EXPECT_TRUE(readFile("kivet.ini") == huge);
}

TEST_F(NothingLost, TwoInstancesInOneFolderKeepEachOthersChoices)
{
    writeFile("kivet.ini", "[Toolbar]\r\nToolbar=T\r\n[History]\r\n1=" + path("old.htm") + "\r\n");
    writeFile("mine.htm", "mine");
    start();
    ScriptedDialogs otherDialogs;
    auto other = std::make_unique<TkMain>(folder->path() + "/", &otherDialogs);
    other->show();
    settle();

    main->menus().placement("L")->trigger();
    TkEdit *doc = other->openDocument(path("mine.htm"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(other->close()); // pushes mine.htm and writes the file first
    other.reset();
    ASSERT_TRUE(exitProgram());

    start();
    EXPECT_EQ(main->shared().ToolbarPosition, "L");
    EXPECT_EQ(main->history().entry(1), path("mine.htm"));
    EXPECT_EQ(main->history().entry(2), path("old.htm"));
}
