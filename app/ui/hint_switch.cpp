#include "app/ui/hint_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>

HintSwitch::HintSwitch(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void HintSwitch::setShown(bool shown)
{
    m_shown = shown;
    if (!shown)
        QToolTip::hideText();
}

bool HintSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_shown && event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}
