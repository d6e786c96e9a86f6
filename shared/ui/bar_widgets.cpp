#include "shared/ui/bar_widgets.h"

#include "shared/ui/palette_icon.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QToolButton>

namespace {

constexpr int kCloseSize = 16;
// The smallest font a caption shrinks to; below it the caption is cut at the button's edge.
constexpr int kSmallestPixelSize = 8;
// Room the button's frame takes around its caption.
constexpr int kFrameRoom = 6;

void fitCaption(QAbstractButton *button, const QFont &barFont)
{
    QFont font = barFont;
    const QString caption = button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    const int room = button->width() - kFrameRoom;
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > kSmallestPixelSize && (QFontMetrics(font).horizontalAdvance(caption) > room ||
                                           QFontMetrics(font).height() > button->height())) {
        font.setPixelSize(--pixels);
    }
    button->setFont(font);
}

} // namespace

QToolButton *makeCloseButton(QWidget *panel, const char *objectName, const QString &hint)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(paletteIcon("close"));
    button->setIconSize(QSize(12, 12));
    button->setFixedSize(kCloseSize, kCloseSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void placeWidget(QWidget *widget, const kivet::Rect &rect)
{
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void placeControls(QWidget *panel, const kivet::BarLayout &layout)
{
    for (const kivet::PlacedControl &control : layout) {
        auto *widget = panel->findChild<QWidget *>(QString::fromStdString(control.name),
                                                   Qt::FindDirectChildrenOnly);
        if (!widget)
            continue;
        placeWidget(widget, control.rect);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && !button->text().isEmpty())
            fitCaption(button, panel->font());
    }
}
