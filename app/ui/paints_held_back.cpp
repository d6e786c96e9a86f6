#include "app/ui/paints_held_back.h"

#include <QWidget>

PaintsHeldBack::PaintsHeldBack(QWidget *window)
{
    if (!window->updatesEnabled())
        return;
    window->setUpdatesEnabled(false);
    m_window = window;
}

PaintsHeldBack::~PaintsHeldBack()
{
    if (m_window)
        m_window->setUpdatesEnabled(true);
}
