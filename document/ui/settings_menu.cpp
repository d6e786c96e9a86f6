#include "document/ui/settings_menu.h"

#include "document/ui/document_window.h"

#include <QAction>

SettingsMenu::SettingsMenu(TkEdit *window) : QObject(window)
{
    DocumentHost &host = window->host();
    const DocumentMenus &menus = window->menus();
    connect(menus.Browser1, &QAction::triggered, this, [&host] { host.Browser1Click(); });
    // The new font shows at once in the document the command came from.
    connect(menus.Fontsetup, &QAction::triggered, this, [&host, window] {
        host.FontsetupClick();
        window->FormActivate();
    });
    connect(menus.kCustomTags, &QAction::triggered, this, [&host] { host.kCustomTagsClick(); });
    connect(menus.kPrefsMenu, &QAction::triggered, this, [&host] { host.kPrefsMenuClick(); });
}
