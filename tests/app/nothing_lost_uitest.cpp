// What a hostile file, a second kivet or the end of the session must not cost the user.
#include "document/core/file_io.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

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
