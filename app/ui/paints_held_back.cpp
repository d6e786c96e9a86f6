/*
 * Switches a window's updates off for the object's lifetime and watches the application's events
 * meanwhile; the destructor and the event filter both end in release(), which acts once.
 */
#include "app/ui/paints_held_back.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaintsHeldBack::PaintsHeldBack(QWidget *window)
{
    // A nested hold finds updates off already and keeps no window, so the outer hold alone
    // switches them on again.
    if (!window->updatesEnabled())
        return;
    window->setUpdatesEnabled(false);
    m_window = window;
    QCoreApplication::instance()->installEventFilter(this);
}

PaintsHeldBack::~PaintsHeldBack()
{
    release();
}

bool PaintsHeldBack::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->isModal())
            release();
    }
    return false;
}

void PaintsHeldBack::release()
{
    if (!m_window)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_window->setUpdatesEnabled(true);
    m_window = nullptr;
}
