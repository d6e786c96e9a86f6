#include "app/ui/tabs_out_of_sight.h"

#include <QMdiArea>
#include <QTabBar>

TabsOutOfSight::TabsOutOfSight(QMdiArea *area)
{
    auto *tabs = area->findChild<QTabBar *>();
    if (!tabs || tabs->isHidden())
        return;
    tabs->hide();
    m_tabs = tabs;
}

TabsOutOfSight::~TabsOutOfSight()
{
    if (m_tabs)
        m_tabs->show();
}
