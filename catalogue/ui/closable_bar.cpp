#include "catalogue/ui/closable_bar.h"

#include <QStyle>
#include <QToolButton>

ClosableBar::ClosableBar(const QString &panelName, const QString &hint, const QString &closeName,
                         const QString &closeHint, QWidget *parent)
    : QWidget(parent), m_close(new QToolButton(this))
{
    setObjectName(panelName);
    setToolTip(hint);
    m_close->setObjectName(closeName);
    m_close->setToolTip(closeHint);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setFixedSize(16, 16);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
}
