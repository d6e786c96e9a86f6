// The recent-files list in the File menus: what closing documents puts there, what the menus
// show, what the entries open, and what kivet.ini keeps of it.

#include "support/program_fixture.h"

#include <QAction>
#include <QMenu>

namespace {

// A hidden item reads as "-", so that it can be told from a visible item whose caption is empty.
// GapsInTheFileStayInTheMenu relies on that difference.
QStringList captions(const std::array<QAction *, 8> &items)
{
    QStringList texts;
    for (QAction *item : items)
        texts << (item->isVisible() ? item->text() : QString("-"));
    return texts;
}

// Opens the menu as the user does, so that it runs what it runs when it opens.
void openMenu(QMenu *menu)
{
    menu->popup(QPoint(0, 0));
    menu->close();
}

} // namespace

class History : public ProgramTest
{
protected:
    // The list grows when a document closes, not when it opens, so each successful call puts one
    // entry at the front. A file that does not open adds nothing.
    void openAndClose(const std::string &name)
    {
        if (TkEdit *document = open(name))
            document->Close1Click();
        settle();
    }
    QStringList mainItems() const { return captions(main->menus().history); }
    QAction *mainItem(const char *name) const { return find<QAction>(main->menus().file, name); }
};

TEST_F(History, ClosingTheSameFileTwiceFillsTwoEntriesThatSurviveARestart)
{
    writeFile("a.htm", "a");
    start();
    EXPECT_EQ(mainItems(), QStringList(8, "-"));
    EXPECT_FALSE(mainItem("N2")->isVisible());
    openAndClose("a.htm");
    openAndClose("a.htm");
    const QString a = QString::fromStdString(path("a.htm"));
    EXPECT_EQ(mainItems(), (QStringList{a, a, "-", "-", "-", "-", "-", "-"}));
    EXPECT_TRUE(mainItem("N2")->isVisible());
    ASSERT_TRUE(exitProgram());
    const std::string written = readFile("kivet.ini");
    // Both closings of a.htm are kept, as entries 1 and 2: the list does not merge equal paths.
    // Entries are numbered from 1 and lines end in CRLF.
    EXPECT_NE(written.find("[History]\r\n1=" + path("a.htm") + "\r\n2=" + path("a.htm") + "\r\n"),
              std::string::npos)
        << written;
    // Empty slots are not written. The search runs over the whole file, so no other key or value
    // in it may contain "3=" either.
    EXPECT_EQ(written.find("3="), std::string::npos);

    start();
    EXPECT_EQ(mainItems(), (QStringList{a, a, "-", "-", "-", "-", "-", "-"}));
    mainItem("history2")->trigger();
    settle();
    ASSERT_EQ(main->documents().size(), 1);
    EXPECT_EQ(main->activeDocument()->DocFileName(), path("a.htm"));
    EXPECT_EQ(mainItems().first(), a); // opening does not change the list
}

TEST_F(History, AnUntitledEntryIsNotFound)
{
    TkEdit &document = newDocument();
    document.Close1Click();
    settle();
    // A document that never had a file is listed too, under its caption. Choosing it looks for a
    // file of that name, fails, and leaves the entry in place.
    EXPECT_EQ(mainItems().first(), "Untitled");
    mainItem("history1")->trigger();
    settle();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"File not found."});
    EXPECT_TRUE(main->documents().isEmpty());
    EXPECT_EQ(mainItems().first(), "Untitled");
}

TEST_F(History, TheNinthFileDropsTheOldestAndExitPushesEveryOpenWindow)
{
    std::string file = "[History]\r\n";
    // Fills all eight slots, /old/1 to /old/8, so that the next closing has to push one out.
    for (int n = 1; n <= 8; ++n)
        file += std::to_string(n) + "=/old/" + std::to_string(n) + "\r\n";
    writeFile("kivet.ini", file);
    for (const char *name : {"x.htm", "y.htm", "z.htm"})
        writeFile(name, name);
    start();
    openAndClose("x.htm");
    // x.htm takes slot 1, /old/1 to /old/7 each move down by one, and /old/8 falls off the end.
    EXPECT_EQ(mainItems(), (QStringList{QString::fromStdString(path("x.htm")), "/old/1", "/old/2",
                                        "/old/3", "/old/4", "/old/5", "/old/6", "/old/7"}));
    open("y.htm");
    open("z.htm");
    main->New1Click();
    ASSERT_TRUE(exitProgram());
    const std::string written = readFile("kivet.ini");
    // Exit pushes the open windows in the order they were opened: y.htm, z.htm, then the untitled
    // one. The last pushed stands first, which gives Untitled, z, y, x, and /old/1 moves from slot
    // 2 to slot 5.
    EXPECT_NE(written.find("[History]\r\n1=Untitled\r\n2=" + path("z.htm") + "\r\n3=" +
                           path("y.htm") + "\r\n4=" + path("x.htm") + "\r\n5=/old/1\r\n"),
              std::string::npos)
        << written;
}

TEST_F(History, GapsInTheFileStayInTheMenu)
{
    writeFile("kivet.ini", "[History]\r\n2=/two.htm\r\n5=/five.htm\r\n");
    writeFile("n.htm", "n");
    start();
    // Slots 1, 3 and 4 have no line in the file. They stay hidden, and the entries after them do
    // not move up.
    EXPECT_EQ(mainItems(), (QStringList{"-", "/two.htm", "-", "-", "/five.htm", "-", "-", "-"}));
    EXPECT_FALSE(mainItem("N2")->isVisible());
    openAndClose("n.htm");
    // The push moves every slot down by one, gaps included: /two.htm goes from 2 to 3 and
    // /five.htm from 5 to 6. Items 2 and 5 were visible before and stay so, now with the empty
    // captions of the gaps from 1 and 4. Item 4 was never shown and remains hidden.
    EXPECT_EQ(mainItems(), (QStringList{QString::fromStdString(path("n.htm")), "", "/two.htm", "-",
                                        "", "/five.htm", "-", "-"}));
    EXPECT_TRUE(mainItem("N2")->isVisible());
    // An item with an empty caption can still be chosen, and it answers like a missing file.
    mainItem("history2")->trigger();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{"File not found."});
}

TEST_F(History, ADocumentMenuKeepsTheNumberOfEntriesItWasCreatedWith)
{
    writeFile("kivet.ini", "[History]\r\n1=/one\r\n2=/two\r\n");
    start();
    TkEdit &early = newDocument();
    EXPECT_EQ(captions(early.menus().history),
              (QStringList{"/one", "/two", "-", "-", "-", "-", "-", "-"}));
    EXPECT_TRUE(find<QAction>(early.menus().file, "N2")->isVisible());
    // Six pushes on top of /one and /two make the list exactly full: /f8 down to /f3, then /one
    // and /two.
    for (int n = 3; n <= 8; ++n) {
        main->rebuildHistory("/f" + std::to_string(n));
    }
    openMenu(early.menus().file);
    // Opening the menu refreshes the captions but shows no further items: this window was created
    // when the list held two entries, so it shows the two newest of eight.
    EXPECT_EQ(captions(early.menus().history),
              (QStringList{"/f8", "/f7", "-", "-", "-", "-", "-", "-"}));
    TkEdit &late = newDocument();
    // A window created now, with eight entries in the list, shows all of them.
    EXPECT_EQ(captions(late.menus().history),
              (QStringList{"/f8", "/f7", "/f6", "/f5", "/f4", "/f3", "/one", "/two"}));
}

TEST_F(History, AnEntryChosenInADocumentOpensANewWindowOnce)
{
    writeFile("R&D.htm", "r and d");
    writeFile("other.htm", "other");
    start();
    openAndClose("R&D.htm");
    TkEdit *other = open("other.htm");
    openMenu(other->menus().file);
    QAction *item = find<QAction>(other->menus().file, "history1");
    // The "&" of the name is doubled in the caption, since a menu would take a single one as the
    // mark of an access key. The entry still opens the path with one "&".
    EXPECT_EQ(item->text(), QString::fromStdString(path("R&&D.htm")));
    item->trigger();
    settle();
    ASSERT_EQ(main->documents().size(), 2);
    EXPECT_EQ(main->activeDocument()->DocFileName(), path("R&D.htm"));
    EXPECT_EQ(main->activeDocument()->text(), "r and d");
    EXPECT_EQ(other->text(), "other");

    // The file is open by now, so the same item gives a message and the number of windows stays at
    // 2.
    item->trigger();
    settle();
    EXPECT_EQ(main->documents().size(), 2);
    EXPECT_EQ(
        dialogs.takeMessages(),
        std::vector<std::string>{"Unable to process request.\r\nThis file is currently open."});
}

TEST_F(History, AnEntryThatIsNotUtf8IsKeptAndOpenedByItsBytes)
{
    // A kivet.ini written before holds the name's bytes as they are.
    const std::string name = "\xe9t\xe9.htm";
    writeFile(name, "latin");
    writeFile("kivet.ini", "[History]\r\n1=" + path(name) + "\r\n");
    start();
    // The caption shows U+FFFD for each byte that is not UTF-8. The path cannot be rebuilt from
    // it, so opening has to use the bytes kept beside it.
    EXPECT_EQ(mainItems().first(), QString::fromStdString(path("")) + "\ufffdt\ufffd.htm");
    mainItem("history1")->trigger();
    settle();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    ASSERT_EQ(main->documents().size(), 1);
    EXPECT_EQ(main->activeDocument()->text(), "latin");
    main->activeDocument()->Close1Click();
    settle();
    ASSERT_TRUE(exitProgram());
    // Closing pushes the same path in front of the one that was loaded. Both lines must hold the
    // original bytes, which shows that neither reading nor writing converted them.
    EXPECT_NE(readFile("kivet.ini").find("1=" + path(name) + "\r\n2=" + path(name) + "\r\n"),
              std::string::npos)
        << readFile("kivet.ini");
}
