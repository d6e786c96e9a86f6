/*
 * Builds the colour bar: attribute buttons first, then value buttons, all running the same insert
 * handler.
 */
#include "catalogue/ui/colour_bar.h"

#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/colour_table.h"

#include <QToolButton>

namespace {

// The colour names' context in the colour table.
constexpr const char *kContext = "ColourBar";

} // namespace

ColourBar::ColourBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kColorPanel", tr("Color tags"), "kcloseColor", tr("Close bar"),
                  kivet::colourBarLayout, parent)
{
    for (const auto &row : kivet::colourAttributeRows())
        makeRowButton(kContext, row, insert, this);
    for (const auto &row : kivet::colourValueRows()) {
        QToolButton *button = makeRowButton(kContext, row.insert, insert, this);
        // Rows without a caption colour keep the default palette. The button's palette is copied,
        // changed and set back, so its other colours stay; fromRgb makes the colour opaque.
        if (row.captionColour) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, QColor::fromRgb(*row.captionColour));
            button->setPalette(palette);
        }
    }
}
