/*
 * Keeps a list of windows that runs parallel to the tabs of QTabBar, index for index, and passes
 * activation both ways between the bar and the window area. A window enters by add() and leaves by
 * remove(), which its hiding or destruction sets off; a dragged tab moves its entry along. The
 * event filter renews a changed caption and drops the sizes stored for it. Layout asks the size
 * hints, which measured() answers from those sizes, and paintEvent() chooses between Qt's painting
 * and paintInSight().
 */
#include "app/ui/document_tabs.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>

namespace {

const QString kMark = QStringLiteral("[*]");

// A window title as a title bar shows it: "[*]" stands for the modified mark, "[*][*]" for the
// letters "[*]" themselves.
QString shownTitle(const QMdiSubWindow &window)
{
    const QString title = window.windowTitle();
    const bool marked =
        window.isWindowModified() &&
        window.style()->styleHint(QStyle::SH_TitleBar_ModifyNotification, nullptr, &window);
    QString shown;
    qsizetype at = 0;
    // With the window modified and the style showing it, "a[*]" gives "a*", otherwise "a". The
    // pair "[*][*]" gives "[*]" in both cases. A third mark after a pair counts as a single one
    // again.
    while (at < title.size()) {
        if (QStringView(title).mid(at, kMark.size()) != kMark) {
            shown += title.at(at++);
            continue;
        }
        at += kMark.size();
        if (QStringView(title).mid(at, kMark.size()) == kMark) {
            shown += kMark;
            at += kMark.size();
        } else if (marked) {
            shown += '*';
        }
    }
    return shown;
}

} // namespace

DocumentTabs::DocumentTabs(QMdiArea *area, QWidget *parent) : QTabBar(parent), m_area(area)
{
    setObjectName("kDocumentTabs");
    setDocumentMode(true);
    setMovable(true);
    // follow() sets the current tab when the area activates a window, and that lands here again;
    // the test against the active window ends the round.
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        QMdiSubWindow *window = windowAt(index);
        if (window && window != m_area->activeSubWindow())
            m_area->setActiveSubWindow(window);
    });
    connect(this, &QTabBar::tabMoved, this, [this](int from, int to) { m_tabs.move(from, to); });
    connect(area, &QMdiArea::subWindowActivated, this, &DocumentTabs::follow);
}

void DocumentTabs::add(QMdiSubWindow *window)
{
    // The entry comes before the tab: insertTab() lays out the bar and may make the tab current,
    // and both look the new index up in m_tabs.
    m_tabs.append(Tab{window, {}});
    window->installEventFilter(this);
    // By the time of this signal only the QObject part of the window is left, so remove() takes a
    // QObject and compares nothing but the address.
    connect(window, &QObject::destroyed, this, &DocumentTabs::remove);
    const int index = insertTab(count(), window->windowIcon(), shownTitle(*window));
    // The window may have been activated before it had a tab, when follow() could not find it.
    if (window == m_area->activeSubWindow())
        setCurrentIndex(index);
}

QList<QMdiSubWindow *> DocumentTabs::windows() const
{
    QList<QMdiSubWindow *> result;
    result.reserve(m_tabs.size());
    for (const Tab &tab : m_tabs)
        result << tab.window;
    return result;
}

int DocumentTabs::indexOf(const QMdiSubWindow *window) const
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).window == window)
            return i;
    }
    return -1;
}

QMdiSubWindow *DocumentTabs::windowAt(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs.at(index).window : nullptr;
}

void DocumentTabs::letGo()
{
    hide();
    for (const Tab &tab : std::as_const(m_tabs)) {
        tab.window->removeEventFilter(this);
        disconnect(tab.window, nullptr, this, nullptr);
    }
    // The bar still has its tabs after this, but windowAt() now gives null for them and the size
    // hints fall back to Qt's.
    m_tabs.clear();
}

void DocumentTabs::follow(QMdiSubWindow *window)
{
    if (const int index = indexOf(window); index >= 0)
        setCurrentIndex(index);
}

// A window may come here twice, once hidden and once destroyed; the second call finds no entry and
// does nothing.
void DocumentTabs::remove(const QObject *window)
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).window != window)
            continue;
        // The tab's measures go first: removing the tab lays out those left.
        m_tabs.removeAt(i);
        removeTab(i);
        return;
    }
}

bool DocumentTabs::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QMdiSubWindow *>(watched);
    switch (window ? event->type() : QEvent::None) {
    case QEvent::WindowTitleChange:
    case QEvent::ModifiedChange:
        if (const int index = indexOf(window); index >= 0) {
            // The old sizes go before setTabText(), which lays out the tabs and asks for new ones.
            for (QSize &size : m_tabs[index].sizes)
                size = QSize();
            setTabText(index, shownTitle(*window));
        }
        break;
    // A hide event also comes when a parent is hidden; isHidden() is true only if the window
    // itself was, so the tabs outlast a hidden main window.
    case QEvent::Hide:
        // A closed window's tab goes at once, before the window area picks the next one.
        if (window->isHidden())
            remove(window);
        break;
    default:
        break;
    }
    return QTabBar::eventFilter(watched, event);
}

QSize DocumentTabs::measured(int index, bool least) const
{
    if (index < 0 || index >= m_tabs.size())
        return least ? QTabBar::minimumTabSizeHint(index) : QTabBar::tabSizeHint(index);
    const bool button = tabButton(index, LeftSide) || tabButton(index, RightSide);
    // Slot 0 is full size without a button, 1 full with one, 2 least without, 3 least with. As
    // both states are kept, a button that moves between two tabs costs no new measuring once each
    // has been seen both ways. An invalid size means not yet measured.
    QSize &size = m_tabs.at(index).sizes[(button ? 1 : 0) + (least ? 2 : 0)];
    if (size.isValid())
        return size;
    if (least) {
        // Qt measures the least size through tabSizeHint() on a shortened caption.
        m_measuringLeast = true;
        size = QTabBar::minimumTabSizeHint(index);
        m_measuringLeast = false;
    } else {
        size = QTabBar::tabSizeHint(index);
    }
    return size;
}

QSize DocumentTabs::tabSizeHint(int index) const
{
    // While Qt works out a least size the caption is a shortened one, so its size must neither
    // come from the stored full size nor replace it.
    return m_measuringLeast ? QTabBar::tabSizeHint(index) : measured(index, false);
}

QSize DocumentTabs::minimumTabSizeHint(int index) const
{
    // Without eliding a caption cannot be shortened, so the least size is the full one.
    return elideMode() == Qt::ElideNone ? tabSizeHint(index) : measured(index, true);
}

void DocumentTabs::changeEvent(QEvent *event)
{
    // Cleared before the base class handles the event, so that a layout it starts measures with
    // the new style or font.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        for (Tab &tab : m_tabs) {
            for (QSize &size : tab.sizes)
                size = QSize();
        }
    }
    QTabBar::changeEvent(event);
}

void DocumentTabs::mousePressEvent(QMouseEvent *event)
{
    // The press is not passed on, so a middle click does not make the tab current. The tab itself
    // goes only when the window hides, so a refused close leaves it.
    if (event->button() == Qt::MiddleButton) {
        if (QMdiSubWindow *window = windowAt(tabAt(event->position().toPoint())))
            window->close();
        return;
    }
    // Set before Qt handles the press, so that a repaint made in the course of it already goes to
    // Qt.
    m_pressed = event->buttons() & Qt::LeftButton;
    QTabBar::mousePressEvent(event);
}

void DocumentTabs::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    // Read after Qt has handled the release. Letting go of another button while the left one is
    // down leaves the flag set.
    m_pressed = event->buttons() & Qt::LeftButton;
}

void DocumentTabs::contextMenuEvent(QContextMenuEvent *event)
{
    QMdiSubWindow *window = windowAt(tabAt(event->pos()));
    if (!window)
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, and the window may be gone by the time the action is chosen.
    const QPointer<QMdiSubWindow> target = window;
    // The caption of the close button on the active tab.
    menu->addAction(QCoreApplication::translate("TabCloseButton", "Close Tab"), this, [target] {
        if (target)
            target->close();
    });
    menu->popup(event->globalPos());
}

void DocumentTabs::paintEvent(QPaintEvent *event)
{
    // paintInSight() counts on tabs that run from left to right and stand still; other layouts and
    // a possible drag are left to Qt.
    const bool horizontal = shape() == RoundedNorth || shape() == RoundedSouth ||
                            shape() == TriangularNorth || shape() == TriangularSouth;
    if (m_pressed || !horizontal || layoutDirection() == Qt::RightToLeft)
        QTabBar::paintEvent(event);
    else
        paintInSight(event->rect());
}

// The room the tabs scroll in, as Qt's tab bar reckons it: beside the scroll buttons, and
// inside the tears on a side with tabs beyond it.
QRect DocumentTabs::scrollRoom() const
{
    QStyleOptionTab option;
    initStyleOption(&option, currentIndex());
    option.rect = rect();
    const QRect back = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
    const QRect forth = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
    const QRect tearLeft =
        style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this);
    const QRect tearRight =
        style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &option, this);
    // Styles put both scroll buttons on one side or one at each end. In a bar 200 wide with back
    // at 160 and forth at 180, both are on the right, so the room runs from 0 up to, but not
    // including, 160.
    const bool backOnLeft = back.x() < width() / 2;
    const bool forthOnLeft = forth.x() < width() / 2;
    int left = back.right() + 1;
    int right = forth.left();
    if (backOnLeft && forthOnLeft) {
        left = forth.right() + 1;
        right = width();
    } else if (!backOnLeft && !forthOnLeft) {
        left = 0;
        right = back.left();
    }
    // If the first tab does not start where the room does, the bar is scrolled, and the room
    // shrinks by the tear. The right side is tested in the same way with the last tab.
    if (left != tabRect(0).left() && !tearLeft.isNull())
        left = tearLeft.right() + 1;
    if (right != tabRect(count() - 1).right() + 1 && !tearRight.isNull())
        right = tearRight.left();
    return QRect(left, 0, right - left, height());
}

int DocumentTabs::firstEndingAfter(int x) const
{
    int low = 0;
    int high = count();
    // Tabs before low end left of x, and those from high on do not. With right edges 99, 199 and
    // 299 and x = 150, high falls to 1, low rises to 1, and 1 is the answer. If no tab reaches x,
    // the answer is count().
    while (low < high) {
        const int middle = (low + high) / 2;
        if (tabRect(middle).right() < x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Paints as Qt's tab bar does, but prepares only the tabs that meet area: the tabs stand left
// to right in their order, so the first of them is found by halving.
void DocumentTabs::paintInSight(const QRect &area)
{
    QStylePainter painter(this);
    const int current = currentIndex();
    if (drawBase()) {
        QStyleOptionTabBarBase base;
        base.initFrom(this);
        base.shape = shape();
        base.documentMode = documentMode();
        QStyleOptionTab overlapShape;
        overlapShape.shape = shape();
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapShape, this);
        if (parentWidget() && overlap > 0) {
            const bool south = shape() == RoundedSouth || shape() == TriangularSouth;
            // The base line lies on the edge towards the pages: in a bar 30 high with an overlap
            // of 2 it starts at 28 for tabs above the pages, at 0 for tabs below.
            base.rect = QRect(0, south ? 0 : height() - overlap, width(), overlap);
        }
        if (count() > 0)
            base.tabBarRect = tabRect(0).united(tabRect(count() - 1));
        base.selectedTabRect = tabRect(current);
        painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    }
    if (count() == 0)
        return;

    const auto *back = findChild<QToolButton *>("ScrollLeftButton", Qt::FindDirectChildrenOnly);
    const auto *forth = findChild<QToolButton *>("ScrollRightButton", Qt::FindDirectChildrenOnly);
    const bool backShown = back && back->isVisible();
    const bool forthShown = forth && forth->isVisible();
    // The buttons need not fill their place: no tab shows through them.
    if (backShown || forthShown) {
        QStyleOption option;
        option.initFrom(this);
        QRegion buttons;
        if (backShown)
            buttons |= style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
        if (forthShown)
            buttons |= style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
        if (!buttons.isEmpty())
            painter.setClipRegion(QRegion(rect()) - buttons);
    }
    const QRect shown = area.intersected(rect());
    // One more tab is taken at each end, because styles may draw a tab a little over its
    // neighbour. If the area ends at pixel 199, a tab starting at 200 is still painted and one
    // starting at 201 ends the loop.
    for (int i = std::max(firstEndingAfter(shown.left()) - 1, 0); i < count(); ++i) {
        if (tabRect(i).left() > shown.right() + 1)
            break;
        if (i == current)
            continue;
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }
    // The current tab last, over its neighbours.
    if (current >= 0) {
        QStyleOptionTab tab;
        initStyleOption(&tab, current);
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }

    if (!backShown)
        return;
    // The tears where the room cuts a tab, drawn with that tab's look.
    const QRect room = scrollRoom();
    const auto tear = [&](int index, QStyle::SubElement element, QStyle::PrimitiveElement sign) {
        QStyleOptionTab cut;
        initStyleOption(&cut, index);
        // The style needs the whole bar's rectangle to place the tear; its answer then becomes the
        // rectangle to draw in.
        cut.rect = rect();
        cut.rect = style()->subElementRect(element, &cut, this);
        painter.drawPrimitive(sign, cut);
    };
    // Finds the tab cut by the room's left edge or, if the edge falls between two tabs, the one
    // just beyond it. With the room starting at 20 and tabs at -80 to 19 and 20 to 119, the search
    // gives 1 and the step back gives 0. The result is -1 when nothing lies to the left.
    int cutLeft = firstEndingAfter(room.left());
    if (cutLeft == count() || tabRect(cutLeft).left() >= room.left())
        --cutLeft;
    if (cutLeft >= 0)
        tear(cutLeft, QStyle::SE_TabBarTearIndicatorLeft, QStyle::PE_IndicatorTabTearLeft);
    const int last = count() - 1;
    // When the last tab is also the one cut on the left, only the left tear is drawn.
    if (forthShown && last != cutLeft && tabRect(last).right() > room.right())
        tear(last, QStyle::SE_TabBarTearIndicatorRight, QStyle::PE_IndicatorTabTearRight);
}
