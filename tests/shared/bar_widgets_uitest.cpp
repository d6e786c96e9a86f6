// Captions too wide for their controls are drawn smaller inside them.

#include "shared/ui/bar_widgets.h"
#include "shared/ui/palette_icon.h"
#include "support/caption_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

// Each control is laid out with placeWidget at two widths, and fitCaption then chooses its font
// from the bar's. The caption must fit both times and the geometry must stay as placed, but the
// font may drop below 13 pixels only at the narrow width.
TEST(BarWidgets, AWideCaptionShrinksInsideItsControlAndANarrowOneKeepsTheBarsFont)
{
    QWidget bar;
    QFont barFont;
    barFont.setPixelSize(13);
    bar.setFont(barFont);
    auto *picture = new QPushButton("<Bild in das Dokument einfügen>", &bar);
    picture->setIcon(paletteIcon("image"));
    auto *tool = new QToolButton(&bar);
    tool->setText("Rechtschreibung");
    QWidget *const controls[] = {
        new QCheckBox("<! inclure des commentaires>", &bar),
        new QPushButton("<insérer le tableau centré>", &bar),
        picture,
        new QLabel("colonnes :", &bar),
        tool,
    };
    for (QWidget *control : controls) {
        // Too narrow by a quarter, then wide enough with room to spare.
        control->setFont(barFont);
        // Measured once, in the 13-pixel font just set, because fitCaption changes the font that
        // the hint depends on. A natural width of 100 gives the widths 75 and 120.
        const int natural = control->sizeHint().width();
        // The narrow width comes first, so the wide pass starts from a shrunken font and shows
        // that 13 pixels come back.
        for (const int width : {natural * 3 / 4, natural + 20}) {
            const QRect place(10, 4, width, 24);
            placeWidget(control, {place.left(), place.top(), place.width(), place.height()});
            fitCaption(control, bar.font());
            EXPECT_EQ(control->geometry(), place);
            EXPECT_TRUE(showsWholeCaption(control)) << width;
            const int pixels = QFontInfo(control->font()).pixelSize();
            if (width > natural)
                EXPECT_EQ(pixels, 13) << width;
            else
                EXPECT_LT(pixels, 13) << width;
        }
    }
}
