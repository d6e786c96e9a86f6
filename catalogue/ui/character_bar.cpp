#include "catalogue/ui/character_bar.h"

#include "catalogue/core/character_table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

namespace {

constexpr int kButtonsPerRow = 33;

} // namespace

CharacterBar::CharacterBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kISOpanel", "Insert ISO character codes at cursor", "kcloseChar", "Close bar",
                  parent),
      m_group(new QButtonGroup(this))
{
    // Not exclusive: a click on the pressed button releases it, which an exclusive group
    // would refuse.
    m_group->setExclusive(false);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(1);
    int index = 0;
    for (const auto &row : kivet::characterBarRows()) {
        QToolButton *button = makeRowButton(row, insert, this);
        button->setCheckable(true);
        m_group->addButton(button);
        grid->addWidget(button, index / kButtonsPerRow, index % kButtonsPerRow);
        ++index;
    }
    grid->addWidget(closeButton(), 2, kButtonsPerRow, Qt::AlignLeft | Qt::AlignTop);
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *pressed, bool on) {
        if (!on)
            return;
        for (QAbstractButton *other : m_group->buttons()) {
            if (other != pressed)
                other->setChecked(false);
        }
    });
}
