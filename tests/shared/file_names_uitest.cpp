/*
 * Checks the way from a file name's bytes to the text shown for it and back, and from file URLs to
 * bytes. The fixture's files lie in a temporary folder, because shown text with replacement
 * characters can only be matched to a name by looking at what is on the disk.
 */
#include "shared/core/file_names.h"
#include "shared/ui/file_names_qt.h"

#include <QTemporaryDir>
#include <QUrl>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class ShownNames : public testing::Test
{
protected:
    void touch(const std::string &name) const { std::ofstream(folder() + "/" + name); }
    std::string folder() const { return m_folder.path().toStdString(); }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ShownNames, ANameShownWithReplacementsIsFoundOnTheDisk)
{
    touch("\xe9t\xe9.htm");
    touch("plain.htm");
    // The byte \xe9 alone is not UTF-8, so each one is shown as U+FFFD and the text no longer
    // tells what the byte was.
    const QString shown = shownFileName(folder() + "/\xe9t\xe9.htm");
    EXPECT_TRUE(shown.endsWith(u"/\ufffdt\ufffd.htm")) << shown.toStdString();
    EXPECT_EQ(fileBytesOf(shown), folder() + "/\xe9t\xe9.htm");
    EXPECT_EQ(fileBytesOf(shownFileName(folder() + "/plain.htm")), folder() + "/plain.htm");
    // A new name keeps its text.
    EXPECT_EQ(fileBytesOf(shownFileName(folder() + "/new \u00e9.htm")),
              folder() + "/new \u00e9.htm");
}

TEST_F(ShownNames, TwoNamesThatReadAlikeAreNotGuessedBetween)
{
    touch("\xe9t\xe9.htm");
    touch("\xe8t\xe8.htm");
    const QString shown = shownFileName(folder() + "/\xe9t\xe9.htm");
    // Both files are shown as the same text, so neither is chosen and the text's own UTF-8 comes
    // back.
    EXPECT_EQ(fileBytesOf(shown), shown.toStdString());
}

TEST(LocalFileUrls, TheBytesOfTheAddressAreTheName)
{
    EXPECT_EQ(localFileBytes(QUrl("file:///tmp/%E9t%E9.htm")), "/tmp/\xe9t\xe9.htm");
    // fromLocalFile takes a plain path, so its percent sign is a character of the name and must
    // survive the URL's encoding.
    EXPECT_EQ(localFileBytes(QUrl::fromLocalFile("/tmp/a b%.htm")), "/tmp/a b%.htm");
    EXPECT_EQ(localFileBytes(QUrl("file://server/share/x.htm")), "//server/share/x.htm");
}
