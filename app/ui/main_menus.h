#pragma once

// The main window's own menus, shown while no document window is active; its Toolbar and Go
// menus stay in the menu bar beside a document's menus.

#include <QList>
#include <array>
#include <string_view>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

struct MainMenus
{
    QMenu *file = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *kImportTable = nullptr;
    QAction *kimportRTF = nullptr;
    QAction *Browser1 = nullptr;
    QAction *Fontsetup = nullptr;
    QAction *kCustomTags = nullptr;
    QAction *kPrefsMenu = nullptr;
    std::array<QAction *, 8> history{};
    QAction *N2 = nullptr;
    QAction *Exit1 = nullptr;

    QAction *kImageBar = nullptr;

    QMenu *kMenuToolbar = nullptr;
    QAction *ktbarTop = nullptr;
    QAction *ktbarLeft = nullptr;
    QAction *ktbarRight = nullptr;
    QAction *ktbarBottom = nullptr;
    QAction *ktbarTestR = nullptr;
    QAction *ktbarTestB = nullptr;
    QAction *ktbarHide = nullptr;

    QMenu *Window1 = nullptr;

    // The whole menu bar without a document, in order.
    QList<QAction *> entries;

    // The placement item for a tool bar code; nullptr for an unknown code.
    QAction *placement(std::string_view code) const;
};

MainMenus buildMainMenus(QWidget *owner);
