/*
 * Checks how a print to a file cleans up after itself and which PDF name it proposes. A PrintFile
 * has to be made before the printing starts, because whether the path existed at that moment
 * decides if discard() may delete it. The first test works on real files in a temporary folder;
 * the second only compares paths.
 */
#include "document/core/print_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(PrintFile, ADiscardedPrintTakesAwayOnlyWhatItMade)
{
    const fs::path folder = fs::temp_directory_path() / ("kivet-print-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string made = (folder / "made.pdf").string();
    const std::string old = (folder / "old.pdf").string();
    std::ofstream(old) << "older";

    // At this point old.pdf exists and made.pdf does not. Afterwards both are empty files, so only
    // what was noted here can tell them apart.
    const kivet::PrintFile madeFile(made), oldFile(old);
    std::ofstream(made).close(); // the print created it and wrote nothing
    std::ofstream(old, std::ios::trunc).close();
    EXPECT_FALSE(madeFile.written());
    EXPECT_EQ(madeFile.discard(), "");
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(oldFile.discard(), "");
    EXPECT_TRUE(fs::exists(old));

    std::ofstream(old) << "%PDF";
    EXPECT_TRUE(oldFile.written());
    const kivet::PrintFile nowhere((folder / "gone" / "out.pdf").string());
    EXPECT_EQ(nowhere.discard(), "The folder " + (folder / "gone").string() +
                                     " cannot be written: No such file or directory.");
    fs::remove_all(folder);
}

TEST(PrintFile, TheDefaultPdfIsThePagesOwnNameInItsFolder)
{
    // Only a dot inside the last part of the path starts an extension, not the one in "/w.d" nor
    // the leading one of ".hidden".
    for (const auto &[name, untitled, pdf] :
         {std::tuple{"/w/site/page.html", false, "/w/site/page.pdf"},
          {"/w/site/a.b.htm", false, "/w/site/a.b.pdf"},
          {"/w/README", false, "/w/README.pdf"},
          {"/w/.hidden", false, "/w/.hidden.pdf"},
          {"/w.d/page", false, "/w.d/page.pdf"},
          {"Untitled", true, "/home/me/Untitled.pdf"}}) {
        EXPECT_EQ(kivet::defaultPdfPath(name, untitled, "/home/me"), pdf) << name;
    }
}
