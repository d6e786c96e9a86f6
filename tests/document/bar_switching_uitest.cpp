// The seven tag bars through the real document window: one at a time, each laid out by its
// rules for the window's size at the moment it is shown, and kept so until it is shown again.

#include "app/ui/main_toolbar.h"
#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/character_table.h"
#include "customtags/core/custom_tag_layout.h"
#include "document/ui/editor.h"
#include "generators/core/frames_bar_layout.h"
#include "generators/core/table_bar_layout.h"
#include "imagebar/ui/image_panel.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using kivet::Rect;

namespace {

struct BarRow
{
    BarKind kind;
    const char *panel;
    const char *close;
    // The bar's height is the client height divided by this, rounded down: 720 / 4 is 180, 560 / 6
    // is 93.
    int divisor;
};

// Tests pick bars by index, such as kBars[3] for the code bar and kBars[6] for the forms bar, so a
// new row belongs at the end.
const BarRow kBars[] = {
    {BarKind::Type, "kTypePanel", "kcloseType", 4},
    {BarKind::Color, "kColorPanel", "kcloseColor", 6},
    {BarKind::Char, "kISOpanel", "kcloseChar", 6},
    {BarKind::Code, "kCodePanel", "kcloseBar", 4},
    {BarKind::Table, "kTablePanel", "kcloseTable", 4},
    {BarKind::Frames, "kFramesPanel", "kcloseFramesPanel", 4},
    {BarKind::Forms, "kFormsPanel", "kformclosebut", 6},
};

// Where the bar's rules put its controls for its size, by objectName.
kivet::BarLayout expectedLayout(BarKind kind, int w, int h)
{
    switch (kind) {
    case BarKind::Type:
        return kivet::typeBarLayout(w, h);
    case BarKind::Color:
        return kivet::colourBarLayout(w, h);
    case BarKind::Char:
        return kivet::characterBarLayout(w, h);
    case BarKind::Forms:
        return kivet::formsBarLayout(w, h);
    // These rules return a struct instead of named places, so its members are paired with object
    // names here. The table and frames bars below give a selection of their controls.
    case BarKind::Code: {
        const auto l = kivet::codeBarLayout(w, h);
        return {{"kCodeListBox", l.list}, {"kcloseBar", l.close}};
    }
    case BarKind::Table: {
        const auto l = kivet::tableBarLayout(w, h);
        using enum kivet::TableSetting;
        return {{"kTrackRow", l[Row].track},     {"kTrackCol", l[Col].track},
                {"kTrackWidth", l[Width].track}, {"kTableComments", l.tableComments},
                {"kPasteCTable", l.pasteCTable}, {"kcloseTable", l.closeTable}};
    }
    case BarKind::Frames: {
        const auto l = kivet::framesBarLayout(w, h);
        return {{"kRow1", l.rowBox[0]},
                {"kRow6", l.rowBox[5]},
                {"kinsertFrames", l.insertFrames},
                {"kcloseFramesPanel", l.close}};
    }
    case BarKind::Image: // laid out by the image bar's own tests
        break;
    }
    // An empty layout gives expectLaidOut() nothing to compare.
    return {};
}

} // namespace

class BarSwitching : public ProgramTest
{
protected:
    // For a bar that has been shown before; visible() searches with findChild() because its bar
    // may have no panel.
    QWidget *panel(TkEdit &doc, const BarRow &bar) { return find<QWidget>(&doc, bar.panel); }
    // Whether the bar is on the screen; a bar never shown has no panel yet.
    static bool visible(TkEdit &doc, const BarRow &bar)
    {
        const auto *p = doc.findChild<QWidget *>(bar.panel);
        return p && p->isVisible();
    }
    // One command both shows and hides a bar, so two calls in a row show an open bar afresh.
    void toggle(TkEdit &doc, BarKind kind)
    {
        doc.barCommand(kind)->trigger();
        settle();
    }
    // Every control of the bar stands where the rules put it for the bar's size w by h.
    void expectLaidOut(TkEdit &doc, const BarRow &bar, int w, int h)
    {
        QWidget *p = panel(doc, bar);
        for (const kivet::PlacedControl &control : expectedLayout(bar.kind, w, h)) {
            auto *widget = p->findChild<QWidget *>(QString::fromStdString(control.name));
            // A failure here leaves the helper, not the test that called it.
            ASSERT_NE(widget, nullptr) << control.name;
            EXPECT_EQ(rectOf(widget), control.rect) << bar.panel << ' ' << control.name;
        }
    }
};

TEST_F(BarSwitching, EveryBarTakesItsShareOfTheClientAreaAndItsRulesAtTwoSizes)
{
    start();
    for (const QSize size : {QSize(1000, 720), QSize(800, 560)}) {
        setClientSize(size.width(), size.height());
        TkEdit &doc = newDocument();
        for (const BarRow &bar : kBars) {
            toggle(doc, bar.kind);
            QWidget *p = panel(doc, bar);
            ASSERT_TRUE(p->isVisible()) << bar.panel;
            // The client area holds the status line: a type bar at 1000 by 720 is 180 high.
            EXPECT_EQ(p->height(), size.height() / bar.divisor) << bar.panel;
            EXPECT_EQ(p->width(), doc.width()) << bar.panel;
            EXPECT_EQ(doc.editor()->geometry().top(), p->height()) << bar.panel;
            expectLaidOut(doc, bar, doc.width(), size.height() / bar.divisor);
            // Comparing addresses works because both loops refer to rows of the same array.
            // Opening a bar must have closed the one before it.
            for (const BarRow &other : kBars)
                EXPECT_EQ(visible(doc, other), &other == &bar) << other.panel;
        }
        // Each close button hides its own bar, and the text has the window again.
        for (const BarRow &bar : kBars) {
            // The close button of the round before has hidden its bar, so this opens the next one.
            // In the first round the forms bar is still open from above and gives way to the type
            // bar.
            toggle(doc, bar.kind);
            QTest::mouseClick(find<QToolButton>(&doc, bar.close), Qt::LeftButton);
            settle();
            EXPECT_FALSE(panel(doc, bar)->isVisible()) << bar.close;
            EXPECT_FALSE(doc.bars()->isVisible());
            EXPECT_EQ(doc.editor()->geometry().top(), 0);
        }
        doc.Close1Click();
        settle();
    }
    // Fixed numbers for one place, since the checks above compare the window with the same rule
    // functions and would not notice a change in those.
    EXPECT_EQ(kivet::placeOf(kivet::typeBarLayout(1000, 180), "kcloseType"),
              (Rect{931, 139, 16, 16}));
}

TEST_F(BarSwitching, ABarIsBuiltWhenItIsFirstShownAndKeptAfterwards)
{
    TkEdit &doc = newDocument();
    for (const BarRow &bar : kBars)
        EXPECT_EQ(doc.findChild<QWidget *>(bar.panel), nullptr) << bar.panel;
    const BarRow &code = kBars[3];
    toggle(doc, code.kind);
    QWidget *built = panel(doc, code);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->isVisible());
    for (const BarRow &bar : kBars) {
        const bool shown = &bar == &code;
        EXPECT_EQ(doc.findChild<QWidget *>(bar.panel) != nullptr, shown) << bar.panel;
    }
    // The first call hides the bar, the second shows it. A list with the one known pointer proves
    // that the panel was used again and not built a second time.
    toggle(doc, code.kind);
    toggle(doc, code.kind);
    EXPECT_EQ(doc.findChildren<QWidget *>(code.panel), QList<QWidget *>{built});
    EXPECT_TRUE(built->isVisible());
}

TEST_F(BarSwitching, ABarShownInASmallWindowKeepsItsLayoutUntilShownAgain)
{
    start();
    setClientSize(800, 560);
    TkEdit &doc = newDocument();
    for (const BarRow &bar : kBars) {
        toggle(doc, bar.kind);
        // Kept from before the window grows, as the controls must stay at the places worked out
        // for this width.
        const int smallWidth = doc.width();
        setClientSize(1200, 800);
        // The panel spans the wider window; its controls stay where they were.
        EXPECT_EQ(panel(doc, bar)->width(), doc.width());
        // Still 140 or 93, from the height of 560, although the window is now 800 high.
        EXPECT_EQ(panel(doc, bar)->height(), 560 / bar.divisor) << bar.panel;
        expectLaidOut(doc, bar, smallWidth, 560 / bar.divisor);
        // Hiding and showing is what brings a new layout: a bar with divisor 4 goes from 140 to
        // 200. The third call hides it, so that the next round starts without a bar.
        toggle(doc, bar.kind);
        toggle(doc, bar.kind);
        expectLaidOut(doc, bar, doc.width(), 800 / bar.divisor);
        toggle(doc, bar.kind);
        setClientSize(800, 560);
    }
}

TEST_F(BarSwitching, EachWindowKeepsItsOwnBarAndTheToolBarIsPlacedAgain)
{
    start();
    setClientSize(900, 600);
    main->menus().ktbarTop->trigger();
    TkEdit &first = newDocument();
    toggle(first, BarKind::Color);
    TkEdit &second = newDocument();
    EXPECT_FALSE(second.bars()->isVisible());
    toggle(second, BarKind::Forms);

    // The document sits in an MDI subwindow, which is what the area can activate.
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first.parentWidget()));
    settle();
    EXPECT_TRUE(first.bars()->isShown(BarKind::Color));
    EXPECT_FALSE(first.bars()->isShown(BarKind::Forms));
    EXPECT_TRUE(second.bars()->isShown(BarKind::Forms));

    // Showing a bar places the tool bar again by the present client size.
    setClientSize(1050, 750);
    toggle(first, BarKind::Type);
    // 50, where the earlier height of 600 would have given 40, so the tool bar was placed again.
    EXPECT_EQ(main->toolbar()->height(), 750 / 15);
    EXPECT_FALSE(first.bars()->isShown(BarKind::Color));

    // The image bar gives way to a tag bar, and the tool bar comes back in its place.
    main->kImageBarClick();
    settle();
    EXPECT_TRUE(main->imagePanel()->isVisible());
    EXPECT_FALSE(first.bars()->isVisible());
    EXPECT_FALSE(main->toolbar()->isVisible());
    toggle(first, BarKind::Code);
    EXPECT_FALSE(main->imagePanel()->isVisible());
    EXPECT_TRUE(main->toolbar()->isVisible());
    // The image bar hid the tool bar without touching the user's choice of its side.
    EXPECT_TRUE(main->menus().ktbarTop->isChecked());
}

TEST_F(BarSwitching, TheCharacterBarSetsItsCaptionsEachTimeItIsShown)
{
    TkEdit &doc = newDocument();
    toggle(doc, BarKind::Char);
    auto *degree = find<QToolButton>(&doc, "kISOBut176");
    EXPECT_EQ(degree->text(), QString(QChar(0xB0)));
    // A foreign caption makes the next showing prove that it writes the captions again.
    degree->setText("?");
    toggle(doc, BarKind::Char);
    toggle(doc, BarKind::Char);
    EXPECT_EQ(degree->text(), QString(QChar(0xB0)));
    EXPECT_EQ(find<QToolButton>(&doc, "kISOBut258")->text(), "tm");
}

TEST_F(BarSwitching, CaptionsTooWideForTheirButtonsShrinkInsideThem)
{
    start();
    setClientSize(800, 560);
    TkEdit &doc = newDocument();
    toggle(doc, BarKind::Forms);
    const Rect place =
        kivet::placeOf(kivet::formsBarLayout(doc.width(), 560 / 6), "kFormListMultiple");
    EXPECT_EQ(rectOf(find<QToolButton>(&doc, "kFormListMultiple")), place);
    // At 800 by 600 every caption of the catalogue's bars fits inside its button.
    for (const BarRow &bar : {kBars[0], kBars[1], kBars[2], kBars[6]}) {
        // The forms bar is open from above, but the type bar replaces it in the first round, so
        // this call opens a bar in all four.
        toggle(doc, bar.kind);
        for (QToolButton *button : panel(doc, bar)->findChildren<QToolButton *>()) {
            // A doubled ampersand is drawn as one, so the text is measured as it appears.
            const QString caption = button->text().replace("&&", "&");
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(caption), button->width())
                << button->objectName().toStdString();
        }
    }
}

TEST_F(BarSwitching, ABarOpenedFromTheImageBarIsLaidOutBesideTheToolBarThatComesBack)
{
    start();
    setClientSize(1000, 720);
    // With the tool bar at the left, its return narrows the document, so a layout worked out too
    // early would use the wrong width.
    main->menus().ktbarLeft->trigger();
    TkEdit &doc = newDocument();
    main->kImageBarClick();
    settle();
    ASSERT_FALSE(main->toolbar()->isVisible());
    const BarRow &type = kBars[0];
    toggle(doc, type.kind);
    ASSERT_TRUE(main->toolbar()->isVisible());
    // 1000 / 22 is 45, the width the left tool bar takes.
    EXPECT_EQ(main->mdiArea()->geometry().left(), 1000 / 22);
    expectLaidOut(doc, type, doc.width(), 720 / 4);
}
