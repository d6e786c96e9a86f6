#include "catalogue/ui/closable_bar.h"

#include "shared/ui/bar_widgets.h"

#include <QToolButton>

ClosableBar::ClosableBar(const char *panelName, const char *hint, const char *closeName,
                         const char *closeHint, QWidget *parent)
    : QWidget(parent), m_close(makeCloseButton(this, closeName, closeHint))
{
    setObjectName(panelName);
    setToolTip(hint);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setFixedSize(16, 16);
}
