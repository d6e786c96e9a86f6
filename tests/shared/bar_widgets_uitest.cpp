// Captions too wide for their controls are drawn smaller inside them.

#include "shared/ui/bar_widgets.h"
#include "shared/ui/palette_icon.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QFont barFont()
{
    QFont font;
    font.setPixelSize(13);
    return font;
}

// What the control's text needs beside its caption: the tick box, the picture.
int besideCaption(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        QCheckBox bare;
        bare.setFont(box->font());
        return bare.sizeHint().width();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->icon().isNull() ? 0 : button->iconSize().width();
    return 0;
}

QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return qobject_cast<const QAbstractButton *>(control)->text();
}

} // namespace

TEST(BarWidgets, AWideCaptionShrinksInsideItsControlAndANarrowOneKeepsTheBarsFont)
{
    QWidget bar;
    bar.setFont(barFont());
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
        const QString caption = captionOf(control);
        control->setFont(bar.font());
        const int natural =
            QFontMetrics(bar.font()).horizontalAdvance(caption) + besideCaption(control);
        // Too narrow by a quarter, then wide enough with room to spare.
        for (const int width : {natural * 3 / 4, natural + 20}) {
            const QRect place(10, 4, width, 24);
            placeWidget(control, {place.left(), place.top(), place.width(), place.height()});
            fitCaption(control, bar.font());
            EXPECT_EQ(control->geometry(), place);
            const int needs = QFontMetrics(control->font()).horizontalAdvance(caption);
            EXPECT_LE(needs, captionRoom(control)) << caption.toStdString();
            EXPECT_LE(needs + besideCaption(control), width) << caption.toStdString();
            const int pixels = QFontInfo(control->font()).pixelSize();
            if (width > natural)
                EXPECT_EQ(pixels, 13) << caption.toStdString();
            else
                EXPECT_LT(pixels, 13) << caption.toStdString();
        }
    }
}
