#include "app/ui/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <cstring>

namespace {

QAction *item(QMenu *menu, const char *name, const char *caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QMenu *menu(QWidget *owner, const char *name, const char *caption)
{
    auto *m = new QMenu(caption, owner);
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "Menu");
    return m;
}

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
    m.file = menu(owner, "File1", "&File");
    m.New1 = item(m.file, "New1", "&New", QKeySequence::New);
    m.Open1 = item(m.file, "Open1", "&Open ...", QKeySequence::Open);
    m.file->addSeparator();
    QMenu *import = m.file->addMenu("I&mport");
    import->setObjectName("kImport");
    m.kImportTable = item(import, "kImportTable", "&Tab delimited text to table");
    import->addSeparator();
    m.kimportRTF = item(import, "kimportRTF", "&Rich Text Format to html");
    m.file->addSeparator();
    m.Browser1 = item(m.file, "Browser1", "&Browser");
    QMenu *setup = m.file->addMenu("S&etup ...");
    setup->setObjectName("PageSetUp1");
    m.Fontsetup = item(setup, "Fontsetup", "Screen &Font");
    setup->addSeparator();
    m.kCustomTags = item(setup, "kCustomTags", "Custom T&ags");
    m.kCustomTags->setEnabled(false);
    setup->addSeparator();
    m.kPrefsMenu = item(setup, "kPrefsMenu", "S&ettings");
    m.kPrefsMenu->setEnabled(false);
    m.file->addSeparator();
    for (int n = 0; n < 8; ++n) {
        const QByteArray name = "history" + QByteArray::number(n + 1);
        m.history[n] = item(m.file, name.constData(), "");
        m.history[n]->setVisible(false);
    }
    m.N2 = m.file->addSeparator();
    m.N2->setObjectName("N2");
    m.N2->setVisible(false);
    m.Exit1 = item(m.file, "Exit1", "E&xit", QKeySequence::Quit);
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
        if (std::strcmp(name, "kImageBar") == 0) {
            action->setEnabled(false);
            m.kImageBar = action;
        }
        m.entries << action;
    }

    m.kMenuToolbar = menu(owner, "kMenuToolbar", "Tool&bar");
    auto *group = new QActionGroup(owner);
    for (const Placement &p : kPlacements) {
        QAction *action = item(m.kMenuToolbar, p.name, p.caption);
        action->setCheckable(true);
        action->setData(QString(p.code));
        group->addAction(action);
        m.*(p.action) = action;
        if (p.action == &MainMenus::ktbarBottom || p.action == &MainMenus::ktbarTestB)
            m.kMenuToolbar->addSeparator();
    }
    m.ktbarHide->setChecked(true);
    m.entries << m.kMenuToolbar->menuAction();

    m.Window1 = menu(owner, "Window1", "&Go");
    m.entries << m.Window1->menuAction();

    auto *fakeTest = new QAction("&Test", owner);
    fakeTest->setObjectName("fakeTest");
    m.entries << fakeTest;
    return m;
}

QAction *MainMenus::placement(const char *code) const
{
    for (const Placement &p : kPlacements) {
        if (std::strcmp(p.code, code) == 0)
            return this->*(p.action);
    }
    return nullptr;
}
