/*
 * Fills the bar with attribute buttons first and colour buttons after them, all running the same
 * insert handler.
 */
#include "catalogue/ui/colour_bar.h"

#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/colour_table.h"

#include <QToolButton>

ColourBar::ColourBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kColorPanel", "Color tags", "kcloseColor", "Close bar", kivet::colourBarLayout,
                  parent)
{
    for (const auto &row : kivet::colourAttributeRows())
        makeRowButton(row, insert, this);
    for (const auto &row : kivet::colourValueRows()) {
        QToolButton *button = makeRowButton(row.insert, insert, this);
        // Rows without a caption colour keep the default palette. Only the button's text colour
        // changes, on a copy of its palette.
        if (row.captionColour) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, QColor::fromRgb(*row.captionColour));
            button->setPalette(palette);
        }
    }
}
