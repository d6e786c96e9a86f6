#pragma once

// Small builders shared by the main window's and the document window's menus. Captions come
// translated already.

#include <QKeySequence>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QWidget;

QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &shortcut = {});
// A standard key has its usual binding (Ctrl+Q for Quit) on every platform theme, which may
// leave it empty, and the theme's own bindings besides.
QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                     QKeySequence::StandardKey key);
QMenu *newMenu(QWidget *owner, const char *name, const QString &caption);
QMenu *addSubMenu(QMenu *parent, const char *name, const QString &caption);

struct ImportItems
{
    QAction *kImportTable;
    QAction *kimportRTF;
};
ImportItems addImportMenu(QMenu *file);

// history1 to history8 and the separator N2 after them, all hidden until they have a caption.
QAction *addHistoryItems(QMenu *file, std::array<QAction *, 8> &history);
