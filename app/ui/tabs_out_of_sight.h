#pragma once

// Keeps the window area's tab bar out of sight for a run of openings or closings: a shown tab
// bar lays all its tabs out again for each tab added, renamed or removed, so a run of n would
// cost n times all the tabs. The bar comes back, laid out once, when the run ends.

#include <QPointer>

class QMdiArea;
class QTabBar;

class TabsOutOfSight
{
public:
    explicit TabsOutOfSight(QMdiArea *area);
    ~TabsOutOfSight();
    TabsOutOfSight(const TabsOutOfSight &) = delete;
    TabsOutOfSight &operator=(const TabsOutOfSight &) = delete;

private:
    QPointer<QTabBar> m_tabs; // none when the bar was hidden already
};
