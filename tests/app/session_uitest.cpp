// Session restore as the user meets it: the documents of the last exit open again at a start
// without files, each on its caret line.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QStatusBar>
#include <filesystem>

class SessionRestore : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        for (const char *name : {"a.htm", "b.htm", "c.htm"})
            writeFile(name, std::string(name) + "\n2\n3\n4\n");
    }
    // The documents open, each as its file name and caret line.
    std::vector<std::pair<std::string, int>> opened() const
    {
        std::vector<std::pair<std::string, int>> result;
        for (TkEdit *document : main->documents())
            result.emplace_back(std::filesystem::path(document->DocFileName()).filename(),
                                document->editor()->caretLine());
        return result;
    }
    void openThreeAndExit()
    {
        start();
        const int lines[] = {3, 1, 4};
        int n = 0;
        for (const char *name : {"a.htm", "b.htm", "c.htm"})
            open(name)->editor()->goToLine(lines[n++], 1);
        newDocument(); // untitled: nothing to reopen
        ASSERT_TRUE(exitProgram());
    }
};

TEST_F(SessionRestore, TheLastExitsDocumentsReopenInOrderAndAGoneFileIsANote)
{
    openThreeAndExit();
    std::filesystem::remove(path("b.htm"));
    start();
    main->openAtStart({});
    settle();
    using Opened = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(opened(), (Opened{{"a.htm", 3}, {"c.htm", 4}}));
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(main->statusBar()->currentMessage().toStdString(),
              "Not reopened, no longer there: " + path("b.htm"));

    // The next exit keeps the two that are left, and empties what the longer list had.
    ASSERT_TRUE(exitProgram());
    const std::string settings = readFile("kivet.ini");
    const std::size_t from = settings.find("[Session]");
    ASSERT_NE(from, std::string::npos);
    const std::string section = settings.substr(from, settings.find("\n[", from) - from);
    EXPECT_NE(section.find("Count=2\r\n"), std::string::npos);
    EXPECT_EQ(section.find("b.htm"), std::string::npos); // the history may name it
    EXPECT_NE(section.find("File3=\r\n"), std::string::npos);
    start();
    main->openAtStart({});
    EXPECT_EQ(opened(), (Opened{{"a.htm", 3}, {"c.htm", 4}}));
}

TEST_F(SessionRestore, FilesOnTheCommandLineOrTheSettingTurnedOffOpenNoSession)
{
    openThreeAndExit();
    start();
    main->openAtStart({path("b.htm")});
    using Opened = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(opened(), (Opened{{"b.htm", 1}}));
    ASSERT_TRUE(exitProgram());

    std::string settings = readFile("kivet.ini");
    const std::size_t at = settings.find("RestoreSession=1");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, 16, "RestoreSession=0");
    writeFile("kivet.ini", settings);
    start();
    main->openAtStart({});
    EXPECT_TRUE(main->documents().isEmpty());
}

TEST_F(SessionRestore, ASettingsFileWithoutASessionOpensNothing)
{
    writeFile("kivet.ini", "[Editor]\r\nLineNumbers=0\r\n");
    start();
    main->openAtStart({});
    EXPECT_TRUE(main->documents().isEmpty());
    EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty());
}
