#include "catalogue/ui/colour_bar.h"

#include "catalogue/core/colour_table.h"

#include <QGridLayout>
#include <QToolButton>

namespace {

constexpr int kColoursPerRow = 8;

} // namespace

ColourBar::ColourBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kColorPanel", "Color tags", "kcloseColor", "Close bar", parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(2);
    int column = 0;
    for (const auto &row : kivet::colourAttributeRows())
        grid->addWidget(makeRowButton(row, insert, this), 0, column++);
    int index = 0;
    for (const auto &row : kivet::colourValueRows()) {
        QToolButton *button = makeRowButton(row.insert, insert, this);
        if (row.captionColour) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, QColor::fromRgb(*row.captionColour));
            button->setPalette(palette);
        }
        grid->addWidget(button, 1 + index / kColoursPerRow, index % kColoursPerRow);
        ++index;
    }
    grid->addWidget(closeButton(), 2, kColoursPerRow, Qt::AlignLeft | Qt::AlignTop);
}
