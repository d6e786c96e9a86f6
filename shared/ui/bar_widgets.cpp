/*
 * Places a bar's controls from a layout and shrinks button captions until they fit. placeControls
 * finds each control by its object name, sets its geometry and passes buttons with text to
 * fitCaption, which asks captionWidth how much room the caption needs at each font size. The
 * measuring goes through the control's own style where the style decides the surroundings of the
 * text. makeCloseButton stands apart and builds the small close button of a panel.
 */
#include "shared/ui/bar_widgets.h"

#include "shared/ui/palette_icon.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

constexpr int kCloseSize = 16;
// The smallest font a caption shrinks to; below it the caption is cut at the control's edge.
constexpr int kSmallestPixelSize = 8;
// Room a tool button's frame takes around its caption.
constexpr int kFrameRoom = 6;
// Between a push button's picture and its caption.
constexpr int kIconSpacing = 4;

// A doubled "&" in a button's text shows as one, so it is measured as one.
QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return {};
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// What a tick box with that caption asks of its style, as the box's own size hint does.
int tickBoxWidth(const QAbstractButton *box, QStyle::ContentsType type, const QFont &font)
{
    const QStyleOptionButton option = buttonOption(box);
    // The text is measured in the trial font, not the box's current one; the style then adds the
    // room for the indicator.
    const QSize text =
        box->style()
            ->itemTextRect(QFontMetrics(font), QRect(), Qt::TextShowMnemonic, false, box->text())
            .size();
    return box->style()->sizeFromContents(type, &option, text, box).width();
}

} // namespace

int captionWidth(const QWidget *control, const QFont &font)
{
    // Check boxes and radio buttons are handled first, because the general path below would leave
    // out their indicator.
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return tickBoxWidth(box, QStyle::CT_CheckBox, font);
    if (const auto *radio = qobject_cast<const QRadioButton *>(control))
        return tickBoxWidth(radio, QStyle::CT_RadioButton, font);
    const int text = QFontMetrics(font).horizontalAdvance(captionOf(control));
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        const QStyleOptionButton option = buttonOption(button);
        // What the style keeps for the border is the button's width less its contents: 80 wide
        // with contents of 70 gives 10.
        const int frame =
            button->width() -
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + kIconSpacing;
        return text + picture + frame;
    }
    // The width outside the contents rectangle is the label's frame on both sides; the margin is
    // counted once for each side.
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return text + label->width() - label->contentsRect().width() + 2 * label->margin();
    return text + kFrameRoom;
}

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
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void placeWidget(QWidget *widget, const kivet::Rect &rect)
{
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void fitCaption(QWidget *control, const QFont &barFont)
{
    // Each fit starts from the bar's font, not the control's present one, so a caption that was
    // shrunk can grow again when its control gets wider.
    QFont font = barFont;
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() returns
    // -1.
    int pixels = QFontInfo(font).pixelSize();
    // Both width and height must fit. From 12 pixels, a caption that fits at 10 is tried at 12, 11
    // and 10; a font already at the smallest size or below is left as it is.
    while (pixels > kSmallestPixelSize && (captionWidth(control, font) > control->width() ||
                                           QFontMetrics(font).height() > control->height())) {
        font.setPixelSize(--pixels);
    }
    control->setFont(font);
}

void placeControls(QWidget *panel, const kivet::BarLayout &layout)
{
    for (const kivet::PlacedControl &control : layout) {
        // Only direct children match, so a control of the same name deeper inside the panel is not
        // moved.
        auto *widget = panel->findChild<QWidget *>(QString::fromStdString(control.name),
                                                   Qt::FindDirectChildrenOnly);
        if (!widget)
            continue;
        // The geometry must be set before fitCaption, which reads the control's new width and
        // height.
        placeWidget(widget, control.rect);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        // Labels and buttons without text are placed but keep their font.
        if (button && !button->text().isEmpty())
            fitCaption(button, panel->font());
    }
}
