/*
 * Checks that a session goes through a settings file and back, and that entries it cannot use do
 * no harm.
 */
#include "app/core/session.h"
#include "app/core/settings_file.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(Session, ReadsWhatItWroteAndPassesOverWhatItCannotUse)
{
    SettingsFile file("[Session]\r\nCount=4\r\nFile1=/a.htm\r\nLine1=7\r\nFile2=\r\nLine2=3\r\n"
                      "File3=/c.htm\r\nLine3=x\r\nFile4=/d.htm\r\nLine4=-5\r\n");
    // Of the four counted entries the second has no file name and is dropped. The lines "x" and -5
    // are unusable and become 1.
    EXPECT_EQ(readSession(file), (Session{{"/a.htm", 7}, {"/c.htm", 1}, {"/d.htm", 1}}));

    writeSession(file, {{"/e.htm", 2}});
    EXPECT_EQ(readSession(file), (Session{{"/e.htm", 2}}));
    // The shorter list must also empty the entries of the longer one before it.
    EXPECT_EQ(file.value("Session", "File4"), "");

    SettingsFile empty;
    writeSession(empty, {});
    EXPECT_EQ(empty.bytes(), "");
}
