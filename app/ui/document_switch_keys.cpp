/*
 * Makes one window shortcut for each key in the table, which moves the current tab by the key's
 * step.
 */
#include "app/ui/document_switch_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

namespace {

struct SwitchKey
{
    QKeyCombination key;
    int step;
};

// Shift+Tab arrives as Backtab, with or without the Shift it came from.
const SwitchKey kSwitchKeys[] = {
    {Qt::CTRL | Qt::Key_Tab, 1},
    {Qt::CTRL | Qt::Key_PageDown, 1},
    {Qt::CTRL | Qt::Key_Backtab, -1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
    {Qt::CTRL | Qt::Key_PageUp, -1},
};

void step(QTabBar *tabs, int step)
{
    if (tabs->count() < 2)
        return;
    // Adding count keeps the sum from going negative: of 3 tabs, 0 with step -1 gives 2 % 3 = 2,
    // and 2 with step 1 gives 6 % 3 = 0.
    const int count = tabs->count();
    tabs->setCurrentIndex((tabs->currentIndex() + step + count) % count);
}

} // namespace

void installDocumentSwitchKeys(QWidget *window, QTabBar *tabs)
{
    for (const SwitchKey &key : kSwitchKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key.key), window);
        QObject::connect(shortcut, &QShortcut::activated, tabs,
                         [tabs, s = key.step] { step(tabs, s); });
    }
}
