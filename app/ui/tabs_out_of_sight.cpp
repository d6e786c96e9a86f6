/*
 * Hides a shown tab bar, and shows it again on destruction if it still exists.
 */
#include "app/ui/tabs_out_of_sight.h"

#include <QTabBar>

TabsOutOfSight::TabsOutOfSight(QTabBar *tabs)
{
    if (tabs->isHidden())
        return;
    tabs->hide();
    m_tabs = tabs;
}

TabsOutOfSight::~TabsOutOfSight()
{
    if (m_tabs)
        m_tabs->show();
}
