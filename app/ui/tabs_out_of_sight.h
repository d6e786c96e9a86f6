#pragma once

// Keeps the document tabs out of sight for a run of openings or closings: shown tabs are laid
// out and painted again for each tab added, renamed or removed. They come back, laid out
// once, when the run ends.

#include <QPointer>

class QTabBar;

class TabsOutOfSight
{
public:
    explicit TabsOutOfSight(QTabBar *tabs);
    ~TabsOutOfSight();
    TabsOutOfSight(const TabsOutOfSight &) = delete;
    TabsOutOfSight &operator=(const TabsOutOfSight &) = delete;

private:
    QPointer<QTabBar> m_tabs; // none when they were out of sight already
};
