/*
 * Common base of the tag bars: it owns the close button and applies the layout function to the
 * current size.
 */
#include "catalogue/ui/closable_bar.h"

#include "shared/ui/bar_widgets.h"

#include <QToolButton>

ClosableBar::ClosableBar(const char *panelName, const QString &hint, const char *closeName,
                         const QString &closeHint, Layout layout, QWidget *parent)
    : QWidget(parent), m_close(makeCloseButton(this, closeName, closeHint)), m_layout(layout)
{
    setObjectName(panelName);
    setToolTip(hint);
}

void ClosableBar::opened()
{
    placeControls(this, m_layout(width(), height()));
}

BarPanel ClosableBar::barPanel()
{
    // The callback calls the virtual opened(), so a derived bar's own version runs.
    return {this, m_close, [this] {
                opened();
            }};
}
