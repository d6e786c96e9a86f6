/*
 * Adds the Settings sub-menu to a document window's Options menu and passes each of its commands
 * on to the window's host. The host is held by reference in the handlers, so it has to live as
 * long as they can be triggered.
 */
#include "document/ui/settings_menu.h"

#include "document/ui/document_window.h"
#include "shared/ui/menu_building.h"

#include <QAction>
#include <QMenu>

SettingsMenu::SettingsMenu(TkEdit *window) : QObject(window)
{
    // aboutToShow comes before the menu appears, so the sub-menu is already there at the first
    // opening. The connection ends after one call; otherwise each opening would add another
    // Settings entry.
    connect(
        window->menus().options, &QMenu::aboutToShow, this, [this, window] { build(window); },
        Qt::SingleShotConnection);
}

void SettingsMenu::build(TkEdit *window)
{
    DocumentHost &host = window->host();
    QMenu *menu = addSubMenu(window->menus().options, "kSettings", DocumentMenus::tr("Settings"));
    connect(addMenuItem(menu, "Browser1", DocumentMenus::tr("&Browser")), &QAction::triggered, this,
            [&host] { host.Browser1Click(); });
    // The new font shows at once in the document the command came from.
    connect(addMenuItem(menu, "Fontsetup", DocumentMenus::tr("Screen &Font")), &QAction::triggered,
            this, [&host, window] {
                host.FontsetupClick();
                window->FormActivate();
            });
    menu->addSeparator();
    connect(addMenuItem(menu, "kCustomTags", DocumentMenus::tr("Custom T&ags")),
            &QAction::triggered, this, [&host] { host.kCustomTagsClick(); });
    menu->addSeparator();
    connect(addMenuItem(menu, "kPrefsMenu", DocumentMenus::tr("S&ettings")), &QAction::triggered,
            this, [&host] { host.kPrefsMenuClick(); });
}
