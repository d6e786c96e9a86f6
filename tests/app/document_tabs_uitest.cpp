// The document tabs above the window area: they follow the windows, a moved tab moves its
// window in the window list, a middle click or a tab's menu closes, assistive technology reads them
// as tabs, and they look as Qt's own tab bar would with the same tabs. The area brings a window to
// the front when the focus goes into it, and a run of openings paints the window once, at its end
// or when a question comes up.

#include "app/ui/document_tabs.h"
#include "app/ui/paints_held_back.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

class DocumentTabsTest : public ProgramTest
{
protected:
    std::vector<std::string> openPages(int count)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            const std::string name = "page" + std::to_string(i) + ".htm";
            writeFile(name, "<p>" + name + "</p>");
            paths.push_back(path(name));
        }
        start().openFiles(paths);
        settle();
        return paths;
    }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs()->count(); ++i)
            texts << tabs()->tabText(i);
        return texts;
    }
    DocumentTabs *tabs() const { return main->documentTabs(); }
};

TEST_F(DocumentTabsTest, AMovedTabMovesItsWindowInTheWindowListAndTheSwitchOrder)
{
    const std::vector<std::string> paths = openPages(3);
    const QList<TkEdit *> opened = main->documents();
    const QString a = QString::fromStdString(paths[0]);
    const QString b = QString::fromStdString(paths[1]);
    const QString c = QString::fromStdString(paths[2]);
    EXPECT_EQ(tabTexts(), (QStringList{a, b, c}));
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(main->activeDocument(), opened[2]);

    tabs()->moveTab(0, 2);
    settle();
    EXPECT_EQ(tabTexts(), (QStringList{b, c, a}));
    EXPECT_EQ(main->documents(), (QList<TkEdit *>{opened[1], opened[2], opened[0]}));
    EXPECT_EQ(goMenuWindows(), (QStringList{"&1 " + b, "&2 " + c, "&3 " + a}));
    // The active document stays active and its tab current, now in the middle.
    EXPECT_EQ(main->activeDocument(), opened[2]);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    QTest::keyClick(&focusedEditor(*opened[2]), Qt::Key_Tab, Qt::ControlModifier);
    settle();
    EXPECT_EQ(main->activeDocument(), opened[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    settle();
    EXPECT_EQ(main->activeDocument(), opened[1]);
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(DocumentTabsTest, AMiddleClickClosesTheDocumentOfTheTabClicked)
{
    const std::vector<std::string> paths = openPages(3);
    const QList<TkEdit *> opened = main->documents();
    opened[0]->ReplaceSelection("x");
    dialogs.answers = {Answer::Cancel};
    QTest::mouseClick(tabs(), Qt::MiddleButton, {}, tabs()->tabRect(0).center());
    settle();
    EXPECT_EQ(main->documents(), opened) << "the question was cancelled";

    QTest::mouseClick(tabs(), Qt::MiddleButton, {}, tabs()->tabRect(1).center());
    settle();
    EXPECT_EQ(main->documents(), (QList<TkEdit *>{opened[0], opened[2]}));
    EXPECT_EQ(main->activeDocument(), opened[2]);
    EXPECT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->currentIndex(), 1);

    // The active one: the tab to its right, or here the one left of it, comes to the front.
    QTest::mouseClick(tabs(), Qt::MiddleButton, {}, tabs()->tabRect(1).center());
    settle();
    EXPECT_EQ(main->documents(), (QList<TkEdit *>{opened[0]}));
    EXPECT_EQ(main->activeDocument(), opened[0]);
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

// A tab's own menu closes the document of the tab it was opened on.
TEST_F(DocumentTabsTest, TheTabsMenuClosesItsDocument)
{
    openPages(2);
    const QList<TkEdit *> opened = main->documents();
    const QPoint at = tabs()->tabRect(0).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, tabs()->mapToGlobal(at));
    QApplication::sendEvent(tabs(), &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "Close Tab");
    menu->actions().first()->trigger();
    menu->close();
    settle();
    EXPECT_EQ(main->documents(), (QList<TkEdit *>{opened[1]}));
}

TEST_F(DocumentTabsTest, AssistiveTechnologyReadsAListOfPageTabsNamedAsTheyShow)
{
    const std::vector<std::string> paths = openPages(3);
    main->documents().at(1)->ReplaceSelection("x");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    ASSERT_GE(list->childCount(), 3);
    const QString names[] = {QString::fromStdString(paths[0]),
                             QString::fromStdString(paths[1]) + "*",
                             QString::fromStdString(paths[2])};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *tab = list->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab) << i;
        EXPECT_EQ(tab->text(QAccessible::Name), names[i]) << i;
    }
}

// The tabs paint only the tabs in sight; the picture is the one Qt's tab bar paints of the same
// tabs, scrolled alike, with the scroll buttons and the tears at the cut tabs.
TEST_F(DocumentTabsTest, TheTabsLookAsQtsTabBarWithTheSameTabs)
{
    struct Case
    {
        int documents;
        int current;
    };
    const Case cases[] = {{3, 1}, {40, 39}, {40, 20}, {40, 0}};
    for (const Case &c : cases) {
        openPages(c.documents);
        main->resize(700, 500);
        settle();
        QWidget holder;
        QTabBar plain(&holder);
        plain.setDocumentMode(true);
        plain.setMovable(true);
        plain.setFont(tabs()->font());
        for (int i = 0; i < tabs()->count(); ++i)
            plain.addTab(tabs()->tabIcon(i), tabs()->tabText(i));
        holder.resize(tabs()->size());
        plain.resize(tabs()->size());
        holder.show();
        // Scrolled as the tabs were: to the last opened, then to the one asked for.
        plain.setCurrentIndex(c.documents - 1);
        main->mdiArea()->setActiveSubWindow(tabs()->windowAt(c.current));
        plain.setCurrentIndex(c.current);
        settle();
        const auto side = static_cast<QTabBar::ButtonPosition>(
            plain.style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, &plain));
        QWidget *button = tabs()->tabButton(c.current, side);
        ASSERT_NE(button, nullptr) << c.documents << " " << c.current;
        auto *room = new QWidget;
        room->resize(button->size());
        plain.setTabButton(c.current, side, room);
        settle();
        ASSERT_EQ(plain.tabRect(c.current), tabs()->tabRect(c.current))
            << c.documents << " " << c.current;

        // Without the children: the buttons are widgets of their own.
        const auto picture = [](QWidget &bar) {
            QImage image(bar.size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            bar.render(&image, {}, {}, QWidget::DrawWindowBackground);
            return image;
        };
        EXPECT_EQ(picture(*tabs()), picture(plain)) << c.documents << " " << c.current;
        ASSERT_TRUE(exitProgram());
    }
}

TEST_F(DocumentTabsTest, TheFocusGoingIntoADocumentBringsItToTheFront)
{
    openPages(3);
    const QList<TkEdit *> opened = main->documents();
    focusedEditor(*opened[2]);
    for (int i : {0, 1, 2, 0}) {
        editorOf(*opened[i]).setFocus();
        settle();
        EXPECT_EQ(main->activeDocument(), opened[i]) << i;
        EXPECT_EQ(tabs()->currentIndex(), i);
    }
}

namespace {

struct PaintCount : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

TEST_F(DocumentTabsTest, ARunOfOpeningsPaintsTheWindowOnceItEnds)
{
    std::vector<std::string> paths;
    for (const char *name : {"a.htm", "b.htm", "c.htm", "d.htm"}) {
        writeFile(name, name);
        paths.push_back(path(name));
    }
    start();
    settle();
    PaintCount count;
    main->menuBar()->installEventFilter(&count);
    main->openFiles(paths);
    EXPECT_EQ(count.paints, 0);
    settle();
    EXPECT_GE(count.paints, 1);
    EXPECT_TRUE(main->updatesEnabled());
    EXPECT_EQ(main->activeDocument(), main->documents().at(3));
    EXPECT_TRUE(main->activeDocument()->editor()->updatesEnabled());
    EXPECT_TRUE(main->activeDocument()->editor()->isVisible());
}

// A question asked during a run of openings comes up over a window painted again.
TEST_F(DocumentTabsTest, AModalWindowDuringARunOfOpeningsLetsTheWindowPaint)
{
    start();
    settle();
    {
        const PaintsHeldBack heldBack(main.get());
        EXPECT_FALSE(main->updatesEnabled());
        QWidget question(main.get(), Qt::Dialog);
        question.show();
        EXPECT_FALSE(main->updatesEnabled()) << "a window that asks nothing";
        question.hide();
        question.setWindowModality(Qt::ApplicationModal);
        question.show();
        EXPECT_TRUE(main->updatesEnabled());
    }
    EXPECT_TRUE(main->updatesEnabled());
}
