#pragma once

// The tabs of the document windows, above the window area: one tab a window, in the order of
// the window list, the active window's tab current. A tab shows its window's title with the
// modified mark; a click brings its window to the front, a middle click or the tab's menu
// closes it, and a dragged tab takes its window to its new place in the list.
//
// Qt's tab bar measures the caption of every tab each time one tab is added, renamed or given
// a button, and prepares every tab each time it paints; here each tab is measured once for as
// long as its caption holds, and only the tabs in sight are painted, so a change costs about
// the same however many documents are open.

#include <QList>
#include <QSize>
#include <QTabBar>

class QMdiArea;
class QMdiSubWindow;

class DocumentTabs : public QTabBar
{
    Q_OBJECT

public:
    explicit DocumentTabs(QMdiArea *area, QWidget *parent = nullptr);

    // A tab for window at the end; it goes when the window closes.
    void add(QMdiSubWindow *window);
    // The windows in the order of their tabs.
    QList<QMdiSubWindow *> windows() const;
    int indexOf(const QMdiSubWindow *window) const;
    QMdiSubWindow *windowAt(int index) const;
    // Out of sight, the tabs no longer follow their windows: for the windows that close as
    // the program ends, which would otherwise lay the tabs out again for each.
    void letGo();

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tab
    {
        QMdiSubWindow *window;
        // Measured sizes: without and with a button on the tab, full and least.
        mutable QSize sizes[4];
    };

    QSize measured(int index, bool least) const;
    void remove(const QObject *window);
    void follow(QMdiSubWindow *window);
    void paintInSight(const QRect &area);
    QRect scrollRoom() const;
    // The first tab whose right edge is at x or beyond it.
    int firstEndingAfter(int x) const;

    QMdiArea *m_area;
    QList<Tab> m_tabs;
    bool m_pressed = false; // a tab may be dragged: Qt paints the drag itself
    mutable bool m_measuringLeast = false;
};
