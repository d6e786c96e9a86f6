/*
 * Lays out a row of picture buttons and passes their clicks on. One index ties together a row of
 * kButtons, the button made from it and its rectangle in the layout. apply() takes a finished
 * layout and sets sizes, visibility and pictures; it does not place the bar in the window, which
 * is the caller's part. Clicks end in forward(), which calls the main window or triggers a menu
 * action of the active document.
 */
#include "app/ui/main_toolbar.h"

#include "app/ui/main_window.h"
#include "shared/ui/palette_icon.h"

#include <QAction>
#include <QToolButton>
#include <cstring>

namespace {

// One button: its texts, its picture and the menu action it stands for.
struct ButtonRow
{
    const char *name;
    const char *hint;
    const char *picture;              // resources/icons
    const char *label;                // the accessible name
    QAction *DocumentMenus::*command; // of the active document; nullptr: the main window's
};

constexpr ButtonRow kButtons[] = {
    {"ktbarOpen", "Open file", "open", "Open", nullptr},
    {"ktbarSave", "Save file", "save", "Save", &DocumentMenus::Save1},
    {"ktbarCut", "Cut selected text", "cut", "Cut", &DocumentMenus::Cut1},
    {"ktbarCopy", "Copy selected text", "copy", "Copy", &DocumentMenus::Copy1},
    {"ktbarPaste", "Paste from clipboard", "paste", "Paste", &DocumentMenus::Paste1},
    {"ktbarType", "Toggle type bar", "type", "Type bar", &DocumentMenus::kType1},
    {"ktbarColor", "Toggle color bar", "color", "Color bar", &DocumentMenus::kcolorbar},
    {"ktbarChar", "Toggle character bar", "char", "Character bar", &DocumentMenus::kISOmenu},
    {"ktbarCode", "Toggle code bar", "code", "Code bar", &DocumentMenus::Code1},
    {"ktImg", "Toggle image bar", "image", "Image bar", nullptr},
    {"ktbarTable", "Toggle table bar", "table", "Table bar", &DocumentMenus::Table1},
    {"ktbarFrames", "Toggle frames bar", "frames", "Frames bar", &DocumentMenus::Frames1},
    {"ktbarSpell", "Run spell check", "spell", "Spell check", &DocumentMenus::kspellCheck},
    {"ktbarFind", "Run find", "find", "Find", &DocumentMenus::kFind},
    {"ktbarReplace", "Run replace", "replace", "Replace", &DocumentMenus::kReplace},
    {"ktbarTest", "Save file then run test browser", "test", "Test in browser",
     &DocumentMenus::Test1},
};
// The loops run to kToolbarButtons and index this table, so both must have the same length.
static_assert(std::size(kButtons) == kivet::kToolbarButtons);

} // namespace

MainToolbar::MainToolbar(TkMain *main) : QWidget(main), m_main(main)
{
    setObjectName("kToolbar");
    setAccessibleName("Tool bar");
    // Neither the bar nor its buttons take the focus, so a click leaves it where it was, for
    // instance in the text that Cut or Paste works on.
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kivet::kToolbarButtons; ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = new QToolButton(this);
        button->setObjectName(row.name);
        button->setToolTip(row.hint);
        button->setAccessibleName(row.label);
        button->setAccessibleDescription(row.hint);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setIcon(paletteIcon(row.picture));
        connect(button, &QToolButton::clicked, this, [this, i] { forward(i); });
        m_buttons[i] = button;
    }
    // The bar stays hidden until a placement has given it a size and an edge.
    hide();
}

void MainToolbar::apply(const kivet::ToolbarLayout &layout)
{
    m_edge = layout.edge;
    const bool across =
        layout.edge == kivet::ToolbarEdge::Top || layout.edge == kivet::ToolbarEdge::Bottom;
    // The earlier fixed size is lifted first. Otherwise a bar that moves from the top to the left
    // would keep its fixed height as well as the new width.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (across)
        setFixedHeight(layout.thickness());
    else
        setFixedWidth(layout.thickness());
    for (int i = 0; i < kivet::kToolbarButtons; ++i) {
        QToolButton *button = m_buttons[i];
        const kivet::Rect &r = layout.buttons[i];
        // A layout without allButtons shows the test button alone.
        const bool shown = layout.allButtons || i == kivet::kTestButton;
        button->setVisible(shown);
        if (!shown)
            continue;
        button->setGeometry(r.left, r.top, r.width, r.height);
        // The picture takes three quarters of the button: 24 pixels give 18, leaving 3 on each
        // side.
        button->setIconSize(QSize(r.width * 3 / 4, r.height * 3 / 4));
    }
    // The test button alone is a long strip: it shows its frame so that it reads as a button.
    // Its picture lies or stands as the button does.
    QToolButton *test = m_buttons[kivet::kTestButton];
    const kivet::Rect &t = layout.buttons[kivet::kTestButton];
    test->setAutoRaise(layout.allButtons);
    test->setIcon(paletteIcon(t.height > t.width ? "test-tall" : "test"));
}

QToolButton *MainToolbar::button(const char *objectName) const
{
    for (QToolButton *button : m_buttons) {
        if (button->objectName() == objectName)
            return button;
    }
    return nullptr;
}

// Open and the image bar are picked out by name because they belong to the main window and work
// without a row command. Every other button needs an active document.
void MainToolbar::forward(int index)
{
    const ButtonRow &row = kButtons[index];
    if (std::strcmp(row.name, "ktbarOpen") == 0) {
        m_main->Open1Click();
        return;
    }
    if (std::strcmp(row.name, "ktImg") == 0) {
        m_main->kImageBarClick();
        return;
    }
    TkEdit *document = m_main->activeDocument();
    if (!row.command || !document)
        return;
    // Going through the menu action gives the button the same effect as the menu item, and a
    // disabled item makes the click do nothing.
    QAction *action = document->menus().*(row.command);
    if (action->isEnabled())
        action->trigger();
}
