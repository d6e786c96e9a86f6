/*
 * Builds the character bar from its table, with click handlers that insert and a button group that
 * keeps at most one button pressed. The group affects only the look, since a click inserts whether
 * it presses or releases the button.
 */
#include "catalogue/ui/character_bar.h"

#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/character_table.h"
#include "catalogue/ui/insert_command.h"

#include <QButtonGroup>
#include <QToolButton>

namespace {

constexpr const char *kContext = "CharacterBar";

} // namespace

CharacterBar::CharacterBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kISOpanel", tr("Insert ISO character codes at cursor"), "kcloseChar",
                  tr("Close bar"), kivet::characterBarLayout, parent),
      m_group(new QButtonGroup(this))
{
    // Not exclusive: a click on the pressed button releases it, which an exclusive group
    // would refuse.
    m_group->setExclusive(false);
    for (const auto &row : kivet::characterBarRows()) {
        QToolButton *button = makeRowButton(kContext, row, insert, this);
        button->setCheckable(true);
        m_group->addButton(button);
    }
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *pressed, bool on) {
        // Releasing the others below raises this signal again with on false; returning here ends
        // that chain.
        if (!on)
            return;
        for (QAbstractButton *other : m_group->buttons()) {
            if (other != pressed)
                other->setChecked(false);
        }
    });
}

void CharacterBar::opened()
{
    // Buttons are found by object name, so the captions are set back before the base class places
    // the controls.
    for (const auto &row : kivet::characterBarRows()) {
        if (auto *button = findChild<QToolButton *>(catalogueText(row.objectName)))
            button->setText(buttonCaption(kContext, row.caption));
    }
    ClosableBar::opened();
}
