#include "shared/ui/bar_widgets.h"

#include <QStyle>
#include <QToolButton>

QToolButton *makeCloseButton(QWidget *panel, const char *objectName, const char *hint)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setIcon(panel->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    button->setAutoRaise(true);
    return button;
}

void placeWidget(QWidget *widget, const kivet::Rect &rect)
{
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}
