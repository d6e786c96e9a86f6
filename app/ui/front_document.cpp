#include "app/ui/front_document.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMdiSubWindow>
#include <QVariant>

namespace {

constexpr const char *kParkedShortcuts = "kivetParkedShortcuts";

// Qt's shortcut map is searched through whenever an item is enabled or disabled, and every
// document's menus hold the same shortcuts; behind the front they would not fire anyway.
void parkShortcuts(QMdiSubWindow *window)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->shortcuts().isEmpty())
            continue;
        action->setProperty(kParkedShortcuts, QVariant::fromValue(action->shortcuts()));
        action->setShortcuts({});
    }
}

void restoreShortcuts(QMdiSubWindow *window)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        const QVariant parked = action->property(kParkedShortcuts);
        if (!parked.isValid())
            continue;
        action->setShortcuts(parked.value<QList<QKeySequence>>());
        action->setProperty(kParkedShortcuts, QVariant());
    }
}

} // namespace

// Each activation makes the window area switch its updates off and on again, which walks every
// widget below it; with the updates of the windows behind switched off, the walk stops at them.
void FrontDocument::follow(QMdiSubWindow *window)
{
    if (!window || m_window == window)
        return;
    if (m_window) {
        m_window->setUpdatesEnabled(false);
        parkShortcuts(m_window);
    }
    window->setUpdatesEnabled(true);
    restoreShortcuts(window);
    m_window = window;
}
