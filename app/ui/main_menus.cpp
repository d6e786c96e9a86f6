/*
 * Builds the menus the main window shows while no document is active and returns them as a struct
 * of plain pointers. The objects belong to the owner widget or to their menus, so the struct can
 * be copied freely but must not be used after the owner is gone. Nothing is connected here: the
 * caller wires the actions. The order in which entries are appended is the order of the menu bar.
 * Tool bar placements come from one table, which also serves the lookup from a code to its menu
 * item.
 */
#include "app/ui/main_menus.h"

#include "shared/core/translate.h"
#include "shared/ui/menu_building.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <cstring>

namespace {

// One item of the Toolbar menu. The member pointer says which field of MainMenus receives the
// action, so one loop can build the items and placement() can find them again.
struct Placement
{
    const char *name;
    const char *caption;
    const char *code;
    QAction *MainMenus::*action;
};

// The order here is the order in the menu, and the codes must differ, since placement() returns
// the first match.
constexpr Placement kPlacements[] = {
    {"ktbarTop", KIVET_TEXT("MainMenus", "Top"), "T", &MainMenus::ktbarTop},
    {"ktbarLeft", KIVET_TEXT("MainMenus", "Left"), "L", &MainMenus::ktbarLeft},
    {"ktbarRight", KIVET_TEXT("MainMenus", "Right"), "R", &MainMenus::ktbarRight},
    {"ktbarBottom", KIVET_TEXT("MainMenus", "Bottom"), "B", &MainMenus::ktbarBottom},
    {"ktbarTestR", KIVET_TEXT("MainMenus", "Test Right"), "TR", &MainMenus::ktbarTestR},
    {"ktbarTestB", KIVET_TEXT("MainMenus", "Test Bottom"), "TB", &MainMenus::ktbarTestB},
    {"ktbarHide", KIVET_TEXT("MainMenus", "Hide"), "H", &MainMenus::ktbarHide},
};

// The caption must be marked with KIVET_TEXT in the same context, "MainMenus", or the lookup finds
// no translation and gives the source text back.
QString translated(const char *caption)
{
    return QCoreApplication::translate("MainMenus", caption);
}

} // namespace

MainMenus buildMainMenus(QWidget *owner)
{
    MainMenus m;
    m.file = newMenu(owner, "File1", QCoreApplication::translate("MainMenus", "&File"));
    m.New1 = addMenuItem(m.file, "New1", QCoreApplication::translate("MainMenus", "&New"),
                         QKeySequence::New);
    m.Open1 = addMenuItem(m.file, "Open1", QCoreApplication::translate("MainMenus", "&Open ..."),
                          QKeySequence::Open);
    m.file->addSeparator();
    const ImportItems import = addImportMenu(m.file);
    m.kImportTable = import.kImportTable;
    m.kimportRTF = import.kimportRTF;
    m.file->addSeparator();
    m.Browser1 =
        addMenuItem(m.file, "Browser1", QCoreApplication::translate("MainMenus", "&Browser"));
    QMenu *setup =
        addSubMenu(m.file, "PageSetUp1", QCoreApplication::translate("MainMenus", "S&etup ..."));
    m.Fontsetup =
        addMenuItem(setup, "Fontsetup", QCoreApplication::translate("MainMenus", "Screen &Font"));
    setup->addSeparator();
    m.kCustomTags =
        addMenuItem(setup, "kCustomTags", QCoreApplication::translate("MainMenus", "Custom T&ags"));
    setup->addSeparator();
    m.kPrefsMenu =
        addMenuItem(setup, "kPrefsMenu", QCoreApplication::translate("MainMenus", "S&ettings"));
    m.file->addSeparator();
    m.N2 = addHistoryItems(m.file, m.history);
    m.Exit1 = addMenuItem(m.file, "Exit1", QCoreApplication::translate("MainMenus", "E&xit"),
                          QKeySequence::Quit);
    m.entries << m.file->menuAction();

    // Placeholders that a document's menus of the same place replace.
    const std::pair<const char *, const char *> placeholders[] = {
        {"fakeEdit", KIVET_TEXT("MainMenus", "&Edit")},
        {"fakeType", KIVET_TEXT("MainMenus", "Ty&pe")},
        {"fakeColor", KIVET_TEXT("MainMenus", "Co&lor")},
        {"fakeChar", KIVET_TEXT("MainMenus", "C&har")},
        {"fakeCode", KIVET_TEXT("MainMenus", "&Code")},
        {"kImageBar", KIVET_TEXT("MainMenus", "&Image")},
        {"fakeTable", KIVET_TEXT("MainMenus", "T&able")},
        {"fakeFrames", KIVET_TEXT("MainMenus", "Fra&mes")},
        {"fakeScript", KIVET_TEXT("MainMenus", "Sc&ript")},
    };
    for (const auto &[name, caption] : placeholders) {
        auto *action = new QAction(translated(caption), owner);
        action->setObjectName(name);
        // The image entry's action is kept in the struct, so that the caller can connect it; the
        // other placeholders are reached through entries alone.
        if (std::strcmp(name, "kImageBar") == 0)
            m.kImageBar = action;
        m.entries << action;
    }

    m.kMenuToolbar =
        newMenu(owner, "kMenuToolbar", QCoreApplication::translate("MainMenus", "Tool&bar"));
    // An action group is exclusive by default, so checking one placement unchecks the one before
    // it. The check mark moves on the click itself, before a handler can decide whether the
    // placement is possible.
    auto *group = new QActionGroup(owner);
    for (const Placement &p : kPlacements) {
        QAction *action = addMenuItem(m.kMenuToolbar, p.name, translated(p.caption));
        action->setCheckable(true);
        action->setData(QString(p.code));
        group->addAction(action);
        m.*(p.action) = action;
        // Separators after these two split the menu into three parts: Top, Left, Right, Bottom;
        // then Test Right, Test Bottom; then Hide.
        if (p.action == &MainMenus::ktbarBottom || p.action == &MainMenus::ktbarTestB)
            m.kMenuToolbar->addSeparator();
    }
    // Hide is checked until a placement is run. setChecked() does not emit triggered, so this runs
    // no command.
    m.ktbarHide->setChecked(true);
    m.entries << m.kMenuToolbar->menuAction();

    m.Window1 = newMenu(owner, "Window1", QCoreApplication::translate("MainMenus", "&Go"));
    m.entries << m.Window1->menuAction();

    auto *fakeTest = new QAction(QCoreApplication::translate("MainMenus", "&Test"), owner);
    fakeTest->setObjectName("fakeTest");
    m.entries << fakeTest;
    return m;
}

// Compares the whole code, with case: "T" finds Top and not Test Right, whose code is "TR".
// Callers that pass a stored code must be ready for nullptr.
QAction *MainMenus::placement(std::string_view code) const
{
    for (const Placement &p : kPlacements) {
        if (p.code == code)
            return this->*(p.action);
    }
    return nullptr;
}
