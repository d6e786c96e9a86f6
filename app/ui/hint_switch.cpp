#include "app/ui/hint_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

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
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    if (!m_shown)
        return true;
    // Hints are the program's own texts, many of them tags ("<h1>~</h1>"): they are shown as
    // they are written, never read as rich text.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && !widget->toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           Qt::convertFromPlainText(widget->toolTip(), Qt::WhiteSpaceNoWrap),
                           widget, {}, widget->toolTipDuration());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
