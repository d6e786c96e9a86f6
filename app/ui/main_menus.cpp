#include "app/ui/main_menus.h"

#include "shared/ui/menu_building.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <cstring>

namespace {

struct Placement
{
    const char *name;
    const char *caption;
    const char *code;
    QAction *MainMenus::*action;
};

constexpr Placement kPlacements[] = {
    {"ktbarTop", "Top", "T", &MainMenus::ktbarTop},
    {"ktbarLeft", "Left", "L", &MainMenus::ktbarLeft},
    {"ktbarRight", "Right", "R", &MainMenus::ktbarRight},
    {"ktbarBottom", "Bottom", "B", &MainMenus::ktbarBottom},
    {"ktbarTestR", "Test Right", "TR", &MainMenus::ktbarTestR},
    {"ktbarTestB", "Test Bottom", "TB", &MainMenus::ktbarTestB},
    {"ktbarHide", "Hide", "H", &MainMenus::ktbarHide},
};

} // namespace

MainMenus buildMainMenus(QWidget *owner)
{
    MainMenus m;
    m.file = newMenu(owner, "File1", "&File");
    m.New1 = addMenuItem(m.file, "New1", "&New", QKeySequence::New);
    m.Open1 = addMenuItem(m.file, "Open1", "&Open ...", QKeySequence::Open);
    m.file->addSeparator();
    const ImportItems import = addImportMenu(m.file);
    m.kImportTable = import.kImportTable;
    m.kimportRTF = import.kimportRTF;
    m.file->addSeparator();
    m.Browser1 = addMenuItem(m.file, "Browser1", "&Browser");
    QMenu *setup = m.file->addMenu("S&etup ...");
    setup->setObjectName("PageSetUp1");
    m.Fontsetup = addMenuItem(setup, "Fontsetup", "Screen &Font");
    setup->addSeparator();
    m.kCustomTags = addMenuItem(setup, "kCustomTags", "Custom T&ags");
    setup->addSeparator();
    m.kPrefsMenu = addMenuItem(setup, "kPrefsMenu", "S&ettings");
    m.file->addSeparator();
    m.N2 = addHistoryItems(m.file, m.history);
    m.Exit1 = addMenuItem(m.file, "Exit1", "E&xit", QKeySequence::Quit);
    m.entries << m.file->menuAction();

    // Placeholders that a document's menus of the same place replace.
    const std::pair<const char *, const char *> placeholders[] = {
        {"fakeEdit", "&Edit"},   {"fakeType", "Ty&pe"},     {"fakeColor", "Co&lor"},
        {"fakeChar", "C&har"},   {"fakeCode", "&Code"},     {"kImageBar", "&Image"},
        {"fakeTable", "T&able"}, {"fakeFrames", "Fra&mes"}, {"fakeScript", "Sc&ript"},
    };
    for (const auto &[name, caption] : placeholders) {
        auto *action = new QAction(caption, owner);
        action->setObjectName(name);
        if (std::strcmp(name, "kImageBar") == 0)
            m.kImageBar = action;
        m.entries << action;
    }

    m.kMenuToolbar = newMenu(owner, "kMenuToolbar", "Tool&bar");
    auto *group = new QActionGroup(owner);
    for (const Placement &p : kPlacements) {
        QAction *action = addMenuItem(m.kMenuToolbar, p.name, p.caption);
        action->setCheckable(true);
        action->setData(QString(p.code));
        group->addAction(action);
        m.*(p.action) = action;
        if (p.action == &MainMenus::ktbarBottom || p.action == &MainMenus::ktbarTestB)
            m.kMenuToolbar->addSeparator();
    }
    m.ktbarHide->setChecked(true);
    m.entries << m.kMenuToolbar->menuAction();

    m.Window1 = newMenu(owner, "Window1", "&Go");
    m.entries << m.Window1->menuAction();

    auto *fakeTest = new QAction("&Test", owner);
    fakeTest->setObjectName("fakeTest");
    m.entries << fakeTest;
    return m;
}

QAction *MainMenus::placement(std::string_view code) const
{
    for (const Placement &p : kPlacements) {
        if (p.code == code)
            return this->*(p.action);
    }
    return nullptr;
}
