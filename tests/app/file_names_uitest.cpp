// Files whose names are not UTF-8 keep their bytes through a kill and the recovery that follows.
#include "document/ui/editor.h"
#include "document/ui/recovery_keeper.h"
#include "support/program_fixture.h"

#include <QTest>
#include <filesystem>

using FileNames = ProgramTest;

namespace {

// A folder that cannot be opened counts as 0 instead of throwing, so the test can poll it even
// before it exists.
std::size_t filesIn(const std::string &folder)
{
    std::error_code error;
    const std::filesystem::directory_iterator entries(folder, error);
    return error ? 0 : static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

} // namespace

TEST_F(FileNames, ARecoveredDocumentIsSavedToTheFileItCameFrom)
{
    const std::string name = "\xe9t\xe9.htm"; // Latin-1, read by Qt as U+FFFD each
    writeFile(name, "<p>old</p>");
    start();
    TkEdit *doc = open(name);
    ASSERT_NE(doc, nullptr);
    main->recovery().setDelay(0);
    const std::string recovery = main->files().recoveryFolder();
    editorOf(*doc).replaceRange(0, 0, "mine ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return filesIn(recovery) == 1; }));
    // Dropping the main window without closing the document leaves its recovery copy behind for
    // the next start.
    main.reset(); // killed: nothing closes

    dialogs.answers = {Answer::Yes};
    start();
    settle();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Recover the unsaved changes of " + path(name) + "?"});
    ASSERT_EQ(main->documents().size(), 1);
    TkEdit &recovered = *main->documents().front();
    // Had the name gone through a QString, each \xe9 byte would have become U+FFFD and the path
    // would no longer match the file on disk.
    EXPECT_EQ(recovered.DocFileName(), path(name));
    recovered.Save1Click();
    // No message here means that the save took the recovered path without asking for anything.
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(readFile(name), "mine <p>old</p>");
    ASSERT_TRUE(exitProgram());
}
