/*
 * Builds menus and their items and gives them object names, by which findChild can look them up.
 * The overload for standard keys makes a plain item first and then replaces its shortcuts with the
 * theme's list, completed from a small table. The import and history entries go through the same
 * helpers. Nothing is connected here, so callers work with the returned actions.
 */
#include "shared/ui/menu_building.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

namespace {

struct UsualBinding
{
    QKeySequence::StandardKey key;
    const char *binding;
};

constexpr UsualBinding kUsualBindings[] = {
    {QKeySequence::New, "Ctrl+N"},   {QKeySequence::Open, "Ctrl+O"}, {QKeySequence::Save, "Ctrl+S"},
    {QKeySequence::Print, "Ctrl+P"}, {QKeySequence::Find, "Ctrl+F"}, {QKeySequence::Quit, "Ctrl+Q"},
};

} // namespace

QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                     QKeySequence::StandardKey key)
{
    QAction *action = addMenuItem(menu, name, caption);
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const UsualBinding &usual : kUsualBindings) {
        const QKeySequence binding(usual.binding);
        // The first shortcut is the one Qt shows beside the caption, so the usual one goes in
        // front. A theme without keys for Quit ends up with just Ctrl+Q; a binding already in the
        // list keeps its place.
        if (usual.key == key && !keys.contains(binding))
            keys.prepend(binding);
    }
    action->setShortcuts(keys);
    return action;
}

QMenu *newMenu(QWidget *owner, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(name);
    // A menu and its action are separate objects, so the action gets a name of its own: "File"
    // gives "FileMenu".
    menu->menuAction()->setObjectName(QString(name) + "Menu");
    return menu;
}

QMenu *addSubMenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

ImportItems addImportMenu(QMenu *file)
{
    QMenu *import =
        addSubMenu(file, "kImport", QCoreApplication::translate("ImportMenu", "I&mport"));
    ImportItems items{};
    items.kImportTable =
        addMenuItem(import, "kImportTable",
                    QCoreApplication::translate("ImportMenu", "&Tab delimited text to table"));
    import->addSeparator();
    items.kimportRTF =
        addMenuItem(import, "kimportRTF",
                    QCoreApplication::translate("ImportMenu", "&Rich Text Format to html"));
    return items;
}

QAction *addHistoryItems(QMenu *file, std::array<QAction *, 8> &history)
{
    for (int n = 0; n < 8; ++n) {
        // The array counts from 0 and the names from 1: history[0] is "history1", history[7] is
        // "history8".
        const QByteArray name = "history" + QByteArray::number(n + 1);
        history[n] = addMenuItem(file, name.constData(), QString());
        history[n]->setVisible(false);
    }
    QAction *separator = file->addSeparator();
    separator->setObjectName("N2");
    separator->setVisible(false);
    return separator;
}
