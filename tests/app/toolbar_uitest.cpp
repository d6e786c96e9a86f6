// The main tool bar's placements through the real main window: the Toolbar menu, its check
// marks, the sizes taken from the client area, start-up and restart, and the re-placing after
// a change of the bars.

#include "app/core/toolbar_layout.h"
#include "app/ui/main_toolbar.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>

using kivet::Rect;

namespace {

// Drives the tool bar by triggering placement actions in the menu, then checks the outcome in four
// places: the bar's geometry, the check marks, the ToolbarPosition setting and the text of
// kivet.ini. A placement reads the client size when it happens, so the tests set the size first
// and choose afterwards; a resize alone must leave the old thickness. Tests that depend on a saved
// code write kivet.ini before start(), and exitProgram() writes the setting back for the next
// start.
const char *const kCodes[] = {"T", "L", "R", "B", "TR", "TB", "H"};

} // namespace

// The helpers go through main on each call and keep no pointers, so one test can use them before
// and after exitProgram() and start().
class Toolbar : public ProgramTest
{
protected:
    void choose(const char *code)
    {
        main->menus().placement(code)->trigger();
        settle();
    }
    // Returns a list, not a single code, so that no mark at all or two marks at once fail the
    // comparison too. The order is that of kCodes.
    std::vector<std::string> checkedCodes() const
    {
        std::vector<std::string> checked;
        for (const char *code : kCodes) {
            if (main->menus().placement(code)->isChecked())
                checked.push_back(code);
        }
        return checked;
    }
    MainToolbar *bar() const { return main->toolbar(); }
    QToolButton *button(const char *name) const { return bar()->button(name); }
    // Where the bar stands in the area it shares with the documents.
    Rect barRect() const
    {
        // Mapped to the central widget because the layout's rectangles start at that widget's
        // corner, below the menu bar.
        const QPoint at = bar()->mapTo(main->centralWidget(), QPoint(0, 0));
        return {at.x(), at.y(), bar()->width(), bar()->height()};
    }
    int visibleButtons() const
    {
        // isHidden() asks about the button itself, so a button still counts when only a parent is
        // out of sight.
        const QList<QToolButton *> buttons = bar()->findChildren<QToolButton *>();
        return static_cast<int>(std::count_if(buttons.begin(), buttons.end(),
                                              [](const QToolButton *b) { return !b->isHidden(); }));
    }
};

TEST_F(Toolbar, TopAndLeftFollowTheWorkedNumbers)
{
    start();
    setClientSize(900, 600);
    choose("T");
    EXPECT_EQ(checkedCodes(), std::vector<std::string>{"T"});
    EXPECT_EQ(main->runSettings().ToolbarPosition, "T");
    EXPECT_EQ(barRect(), (Rect{0, 0, 900, 40}));
    // The 32 pixel button leaves 4 pixels above and below in the 40 pixel bar. Open ends at 6 + 32
    // = 38 and Save follows 4 further on, at 42; Save ends at 74 and Cut starts at 82, so the gap
    // there is 8.
    EXPECT_EQ(rectOf(button("ktbarOpen")), (Rect{6, 4, 32, 32}));
    EXPECT_EQ(rectOf(button("ktbarSave")).left, 42);
    EXPECT_EQ(rectOf(button("ktbarCut")).left, 82);
    EXPECT_EQ(rectOf(button("ktbarType")).left, 194);
    EXPECT_EQ(rectOf(button("ktbarTest")),
              (Rect{rectOf(button("ktbarReplace")).right() + 12, 4, 64, 32}));
    EXPECT_EQ(visibleButtons(), 16);
    // The documents take the rest of the area.
    EXPECT_EQ(main->mdiArea()->geometry().top(), 40);

    // 880 / 22 = 40, so the upright bar is as thick as the top one was and its buttons are again
    // 32 wide.
    setClientSize(880, 600);
    choose("L");
    EXPECT_EQ(checkedCodes(), std::vector<std::string>{"L"});
    const int area = main->centralWidget()->height();
    // Only the status line comes off the client height; an upright bar fills what is left.
    EXPECT_EQ(area, 600 - main->statusBar()->height());
    EXPECT_EQ(barRect(), (Rect{0, 0, 40, area}));
    EXPECT_EQ(rectOf(button("ktbarOpen")), (Rect{4, 4, 32, 32}));
    EXPECT_EQ(rectOf(button("ktbarSave")).top, 40);
    EXPECT_EQ(rectOf(button("ktbarCut")).top, 80);
    // Along an upright bar the test button grows in height instead: 32 x 54, against 64 x 32 in
    // the top bar.
    EXPECT_EQ(rectOf(button("ktbarTest")).width, 32);
    EXPECT_EQ(rectOf(button("ktbarTest")).height, 54);
    EXPECT_EQ(main->mdiArea()->geometry().left(), 40);
}

TEST_F(Toolbar, EveryPlacementStandsAtItsEdgeWithItsButtons)
{
    start();
    setClientSize(1000, 720);
    const int area = main->centralWidget()->height();
    for (const char *code : {"T", "L", "R", "B", "TR", "TB"}) {
        choose(code);
        // The expected rectangles come from the layout function itself, so this loop checks that
        // the widgets follow it; the numbers are pinned down in the test above. H is left out
        // because it shows no bar to measure.
        const auto expected = kivet::toolbarLayout(*kivet::toolbarCommandOf(code), 1000, 720, area);
        EXPECT_EQ(checkedCodes(), std::vector<std::string>{code});
        EXPECT_EQ(main->runSettings().ToolbarPosition, code);
        EXPECT_TRUE(bar()->isVisible()) << code;
        EXPECT_EQ(barRect(), expected.bar) << code;
        EXPECT_EQ(visibleButtons(), expected.allButtons ? 16 : 1) << code;
        EXPECT_EQ(rectOf(button("ktbarTest")), expected.buttons[kivet::kTestButton]) << code;
    }
    // Test Right after Top: the test button alone at the right, CW div 30 wide; Top again
    // brings all sixteen back.
    choose("T");
    choose("TR");
    // Whole-number division: 1000 / 30 = 33, so the bar starts at 967 and is as high as the area.
    EXPECT_EQ(barRect(), (Rect{1000 - 33, 0, 33, area}));
    EXPECT_FALSE(button("ktbarOpen")->isVisible());
    choose("T");
    EXPECT_EQ(visibleButtons(), 16);
    EXPECT_TRUE(button("ktbarOpen")->isVisible());
}

TEST_F(Toolbar, HideWhileHiddenChangesNothing)
{
    writeFile("kivet.ini", "[Toolbar]\r\nToolbar=\r\n");
    start();
    EXPECT_EQ(checkedCodes(), std::vector<std::string>{"H"});
    EXPECT_FALSE(bar()->isVisible());
    // An empty saved code already counts as hidden. Choosing H then must not turn the empty
    // setting into "H", or the file would change although the user changed nothing.
    choose("H");
    EXPECT_EQ(main->runSettings().ToolbarPosition, "");
    ASSERT_TRUE(exitProgram());
    EXPECT_NE(readFile("kivet.ini").find("[Toolbar]\r\nToolbar=\r\n"), std::string::npos);

    start();
    // Hiding a bar that was visible is a real change, so this time "H" is stored.
    choose("B");
    choose("H");
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(checkedCodes(), std::vector<std::string>{"H"});
    EXPECT_EQ(main->runSettings().ToolbarPosition, "H");
    choose("H");
    EXPECT_EQ(main->runSettings().ToolbarPosition, "H");
}

TEST_F(Toolbar, StartUpPlacesTheSavedCodeAndARestartRestoresIt)
{
    struct Case
    {
        const char *saved;
        const char *checked;
        bool visible;
    };
    // Codes are matched by exact case: "h" and "l" are as unknown as "X". Unknown and empty codes
    // hide the bar and check H, while the setting keeps the saved text.
    const Case cases[] = {
        {"T", "T", true},   {"B", "B", true},   {"L", "L", true},  {"R", "R", true},
        {"TR", "TR", true}, {"TB", "TB", true}, {"H", "H", false}, {"", "H", false},
        {"X", "H", false},  {"h", "H", false},  {"l", "H", false},
    };
    for (const Case &c : cases) {
        writeFile("kivet.ini", std::string("[Toolbar]\r\nToolbar=") + c.saved + "\r\n");
        start();
        EXPECT_EQ(checkedCodes(), std::vector<std::string>{c.checked}) << c.saved;
        EXPECT_EQ(bar()->isVisible(), c.visible) << c.saved;
        EXPECT_EQ(main->runSettings().ToolbarPosition, c.saved);
        ASSERT_TRUE(exitProgram());
        // Written back unchanged, unknown codes included.
        EXPECT_NE(readFile("kivet.ini").find(std::string("Toolbar=") + c.saved + "\r\n"),
                  std::string::npos)
            << c.saved;
    }

    // "B" ends at the bottom edge, above the status line.
    writeFile("kivet.ini", "[Toolbar]\r\nToolbar=B\r\n");
    start();
    // Equality with the height means that bottom() is the edge just past the bar, not its last row
    // of pixels as in QRect.
    EXPECT_EQ(barRect().bottom(), main->centralWidget()->height());
    ASSERT_TRUE(exitProgram());

    // Each code chosen in the menu comes back at the next start.
    for (const char *code : {"T", "L", "R", "B", "TR", "TB"}) {
        // Starts from the code the previous round saved, "B" for the first. Each code differs from
        // the one before it, so a choice that was not saved would show up after the restart.
        start();
        choose(code);
        ASSERT_TRUE(exitProgram());
        start();
        EXPECT_EQ(checkedCodes(), std::vector<std::string>{code});
        EXPECT_EQ(main->runSettings().ToolbarPosition, code);
        EXPECT_TRUE(bar()->isVisible()) << code;
        ASSERT_TRUE(exitProgram());
    }
}

TEST_F(Toolbar, KeepsItsSizesUntilItIsPlacedAgain)
{
    start();
    setClientSize(900, 600);
    choose("T");
    setClientSize(1200, 750);
    // Resizing the window leaves the bar's thickness and buttons as they were.
    EXPECT_EQ(barRect(), (Rect{0, 0, 1200, 40}));
    EXPECT_EQ(rectOf(button("ktbarOpen")), (Rect{6, 4, 32, 32}));

    // Showing a bar places the tool bar again from the present client size.
    TkEdit &doc = newDocument();
    doc.barCommand(BarKind::Type)->trigger();
    settle();
    // The thickness is now 50 and the button 50 - 8 = 42, where the resize alone had kept 40 and
    // 32.
    EXPECT_EQ(barRect(), (Rect{0, 0, 1200, 50}));
    EXPECT_EQ(rectOf(button("ktbarOpen")), (Rect{6, 4, 42, 42}));

    // So does closing a document window.
    setClientSize(900, 600);
    choose("R");
    setClientSize(1100, 600);
    doc.Close1Click();
    settle();
    // R was placed at 900 wide, which gives 900 / 22 = 40. Only a new placement at 1100 gives 50,
    // so the bar starts at 1050.
    EXPECT_EQ(barRect().width, 1100 / 22);
    EXPECT_EQ(barRect().right(), 1100);

    // With "H" the re-placing places nothing.
    choose("H");
    TkEdit &other = newDocument();
    other.barCommand(BarKind::Color)->trigger();
    settle();
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(checkedCodes(), std::vector<std::string>{"H"});
}

TEST_F(Toolbar, NeverTakesTheFocusAndOffersItsButtonsAsAccessibleActions)
{
    TkEdit &doc = newDocument();
    choose("T");
    for (QToolButton *b : bar()->findChildren<QToolButton *>()) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_EQ(b->accessibleDescription(), b->toolTip());
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
    EXPECT_EQ(button("ktbarTest")->toolTip(), "Save file then run test browser");
    // click() moves no focus by itself; the policy check above covers a real mouse press. What the
    // last line adds is that opening the type bar leaves the focus in the editor.
    button("ktbarType")->click();
    settle();
    EXPECT_TRUE(doc.bars()->isShown(BarKind::Type));
    EXPECT_TRUE(doc.editor()->hasFocus());
}
