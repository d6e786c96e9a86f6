#include "app/ui/main_toolbar.h"

#include "app/ui/main_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <cstring>

namespace {

struct ButtonRow
{
    const char *name;
    const char *hint;
    const char *icon;                 // freedesktop icon name
    const char *label;                // shown when the icon theme lacks the icon
    QAction *DocumentMenus::*command; // of the active document; nullptr: the main window's
};

constexpr ButtonRow kButtons[] = {
    {"ktbarOpen", "Open file", "document-open", "Open", nullptr},
    {"ktbarSave", "Save file", "document-save", "Save", &DocumentMenus::Save1},
    {"ktbarCut", "Cut selected text", "edit-cut", "Cut", &DocumentMenus::Cut1},
    {"ktbarCopy", "Copy selected text", "edit-copy", "Copy", &DocumentMenus::Copy1},
    {"ktbarPaste", "Paste from clipboard", "edit-paste", "Paste", &DocumentMenus::Paste1},
    {"ktbarType", "Toggle type bar", "format-text-bold", "Type", &DocumentMenus::kType1},
    {"ktbarColor", "Toggle color bar", "color-select", "Color", &DocumentMenus::kcolorbar},
    {"ktbarChar", "Toggle character bar", "accessories-character-map", "Char",
     &DocumentMenus::kISOmenu},
    {"ktbarCode", "Toggle code bar", "text-x-script", "Code", &DocumentMenus::Code1},
    {"ktImg", "Toggle image bar", "image-x-generic", "Image", nullptr},
    {"ktbarTable", "Toggle table bar", "x-office-spreadsheet", "Table", &DocumentMenus::Table1},
    {"ktbarFrames", "Toggle frames bar", "view-grid", "Frames", &DocumentMenus::Frames1},
    {"ktbarSpell", "Run spell check", "tools-check-spelling", "Spell", &DocumentMenus::kspellCheck},
    {"ktbarFind", "Run find", "edit-find", "Find", &DocumentMenus::kFind},
    {"ktbarReplace", "Run replace", "edit-find-replace", "Replace", &DocumentMenus::kReplace},
    {"ktbarTest", "Save file then run test browser", "applications-internet", "Test",
     &DocumentMenus::Test1},
};

} // namespace

MainToolbar::MainToolbar(TkMain *main)
    : QWidget(main), m_main(main), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    setObjectName("kToolbar");
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(4);
    for (int i = 0; i < 16; ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = new QToolButton(this);
        button->setObjectName(row.name);
        button->setToolTip(row.hint);
        button->setAccessibleName(row.hint);
        button->setFocusPolicy(Qt::NoFocus);
        const QIcon icon = QIcon::fromTheme(row.icon);
        if (icon.isNull())
            button->setText(row.label);
        else
            button->setIcon(icon);
        connect(button, &QToolButton::clicked, this, [this, i] { forward(i); });
        m_buttons[i] = button;
        m_layout->addWidget(button);
    }
    m_layout->addStretch();
    hide();
}

void MainToolbar::setShape(Shape shape, Qt::Orientation orientation)
{
    m_layout->setDirection(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                         : QBoxLayout::TopToBottom);
    for (QToolButton *button : m_buttons)
        button->setVisible(shape != Shape::TestOnly || button == m_buttons.back());
}

QToolButton *MainToolbar::button(const char *objectName) const
{
    for (QToolButton *button : m_buttons) {
        if (button->objectName() == objectName)
            return button;
    }
    return nullptr;
}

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
    QAction *action = document->menus().*(row.command);
    if (action->isEnabled())
        action->trigger();
}
