/*
 * Shows a row of buttons that stand for menu commands and holds no command logic of its own. One
 * table describes the buttons, and its row index is also the index into m_buttons and into the
 * rectangles of a layout. The main window hands a computed layout to apply(), which sizes the bar
 * and places the buttons; the grid cell it stands in is the main window's affair. A click goes
 * through forward(), which calls the main window or triggers the matching menu action of the
 * document active at that moment.
 */
#include "app/ui/main_toolbar.h"

#include "app/ui/main_window.h"
#include "shared/core/translate.h"
#include "shared/ui/palette_icon.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>
#include <cstring>

namespace {

// One button. A null command means that forward() handles the button by its name; a new row with a
// null command and no such branch would do nothing when clicked.
struct ButtonRow
{
    const char *name;
    const char *hint;
    const char *picture;              // resources/icons
    const char *label;                // the accessible name
    QAction *DocumentMenus::*command; // of the active document; nullptr: the main window's
};

// The order matters: row i is placed at layout.buttons[i], and the row of the test button must
// stand at index kivet::kTestButton.
constexpr ButtonRow kButtons[] = {
    {"ktbarOpen", KIVET_TEXT("MainToolbar", "Open file"), "open", KIVET_TEXT("MainToolbar", "Open"),
     nullptr},
    {"ktbarSave", KIVET_TEXT("MainToolbar", "Save file"), "save", KIVET_TEXT("MainToolbar", "Save"),
     &DocumentMenus::Save1},
    {"ktbarCut", KIVET_TEXT("MainToolbar", "Cut selected text"), "cut",
     KIVET_TEXT("MainToolbar", "Cut"), &DocumentMenus::Cut1},
    {"ktbarCopy", KIVET_TEXT("MainToolbar", "Copy selected text"), "copy",
     KIVET_TEXT("MainToolbar", "Copy"), &DocumentMenus::Copy1},
    {"ktbarPaste", KIVET_TEXT("MainToolbar", "Paste from clipboard"), "paste",
     KIVET_TEXT("MainToolbar", "Paste"), &DocumentMenus::Paste1},
    {"ktbarType", KIVET_TEXT("MainToolbar", "Toggle type bar"), "type",
     KIVET_TEXT("MainToolbar", "Type bar"), &DocumentMenus::kType1},
    {"ktbarColor", KIVET_TEXT("MainToolbar", "Toggle color bar"), "color",
     KIVET_TEXT("MainToolbar", "Color bar"), &DocumentMenus::kcolorbar},
    {"ktbarChar", KIVET_TEXT("MainToolbar", "Toggle character bar"), "char",
     KIVET_TEXT("MainToolbar", "Character bar"), &DocumentMenus::kISOmenu},
    {"ktbarCode", KIVET_TEXT("MainToolbar", "Toggle code bar"), "code",
     KIVET_TEXT("MainToolbar", "Code bar"), &DocumentMenus::Code1},
    {"ktImg", KIVET_TEXT("MainToolbar", "Toggle image bar"), "image",
     KIVET_TEXT("MainToolbar", "Image bar"), nullptr},
    {"ktbarTable", KIVET_TEXT("MainToolbar", "Toggle table bar"), "table",
     KIVET_TEXT("MainToolbar", "Table bar"), &DocumentMenus::Table1},
    {"ktbarFrames", KIVET_TEXT("MainToolbar", "Toggle frames bar"), "frames",
     KIVET_TEXT("MainToolbar", "Frames bar"), &DocumentMenus::Frames1},
    {"ktbarSpell", KIVET_TEXT("MainToolbar", "Run spell check"), "spell",
     KIVET_TEXT("MainToolbar", "Spell check"), &DocumentMenus::kspellCheck},
    {"ktbarFind", KIVET_TEXT("MainToolbar", "Run find"), "find", KIVET_TEXT("MainToolbar", "Find"),
     &DocumentMenus::kFind},
    {"ktbarReplace", KIVET_TEXT("MainToolbar", "Run replace"), "replace",
     KIVET_TEXT("MainToolbar", "Replace"), &DocumentMenus::kReplace},
    {"ktbarTest", KIVET_TEXT("MainToolbar", "Save file then run test browser"), "test",
     KIVET_TEXT("MainToolbar", "Test in browser"), &DocumentMenus::Test1},
};
// Catches a row added or removed without the layout's count following. It does not notice rows
// that changed places.
static_assert(std::size(kButtons) == kivet::kToolbarButtons);

} // namespace

MainToolbar::MainToolbar(TkMain *main) : QWidget(main), m_main(main)
{
    setObjectName("kToolbar");
    setAccessibleName(QCoreApplication::translate("MainToolbar", "Tool bar"));
    // Neither the bar nor its buttons take the keyboard focus, so a click on Cut or Paste leaves
    // it in the text the command works on.
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kivet::kToolbarButtons; ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = new QToolButton(this);
        button->setObjectName(row.name);
        const QString hint = QCoreApplication::translate("MainToolbar", row.hint);
        button->setToolTip(hint);
        button->setAccessibleName(QCoreApplication::translate("MainToolbar", row.label));
        button->setAccessibleDescription(hint);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setIcon(paletteIcon(row.picture));
        // The index is captured by value; the loop variable is gone when a click comes.
        connect(button, &QToolButton::clicked, this, [this, i] { forward(i); });
        m_buttons[i] = button;
    }
    // The bar stays out of sight until a placement has given it a size and a cell.
    hide();
}

void MainToolbar::apply(const kivet::ToolbarLayout &layout)
{
    m_edge = layout.edge;
    const bool across =
        layout.edge == kivet::ToolbarEdge::Top || layout.edge == kivet::ToolbarEdge::Bottom;
    // A fixed height or width is a minimum and a maximum in one. Both are lifted first, or a bar
    // that moves from the top to the left would keep its old fixed height as well as the new
    // width.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (across)
        setFixedHeight(layout.thickness());
    else
        setFixedWidth(layout.thickness());
    for (int i = 0; i < kivet::kToolbarButtons; ++i) {
        QToolButton *button = m_buttons[i];
        const kivet::Rect &r = layout.buttons[i];
        // A layout without all buttons shows the test button alone. The hidden ones keep their old
        // geometry, which the next full layout replaces.
        const bool shown = layout.allButtons || i == kivet::kTestButton;
        button->setVisible(shown);
        if (!shown)
            continue;
        button->setGeometry(r.left, r.top, r.width, r.height);
        // The picture takes three quarters of the button, rounded down: a button 25 wide gets a
        // picture 18 wide.
        button->setIconSize(QSize(r.width * 3 / 4, r.height * 3 / 4));
    }
    // The test button alone is a long strip: it shows its frame so that it reads as a button.
    // Its picture lies or stands as the button does.
    QToolButton *test = m_buttons[kivet::kTestButton];
    const kivet::Rect &t = layout.buttons[kivet::kTestButton];
    test->setAutoRaise(layout.allButtons);
    // A square button gets the lying picture, as only a height greater than the width picks the
    // tall one.
    test->setIcon(paletteIcon(t.height > t.width ? "test-tall" : "test"));
}

// Finds a button by its name in the table; nullptr for an unknown name.
QToolButton *MainToolbar::button(const char *objectName) const
{
    for (QToolButton *button : m_buttons) {
        if (button->objectName() == objectName)
            return button;
    }
    return nullptr;
}

// Open and image work without a document, so they are handled before the active document is looked
// up. The other buttons do nothing while there is none.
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
    // The row's member pointer picks the action out of the active document's own menus, so one
    // button serves whichever document is in front.
    QAction *action = document->menus().*(row.command);
    // The buttons are not greyed with their commands; a click on a disabled command ends here.
    if (action->isEnabled())
        action->trigger();
}
