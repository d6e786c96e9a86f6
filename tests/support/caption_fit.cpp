/*
 * Measures whether a caption fits its control, in the control's current font. cutCaptions walks
 * all widgets below a bar and reports those for which showsWholeCaption says no; both take the
 * text from captionOf, which gives nothing for other kinds of widget, so these pass.
 */
#include "support/caption_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    // Buttons draw a doubled ampersand as one, so only one is measured.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().replace("&&", "&");
    return {};
}

} // namespace

bool showsWholeCaption(const QWidget *control)
{
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return true;
    if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        // What the style asks for the tick box and the caption together.
        QCheckBox probe(caption);
        // The probe needs the control's own font, which may have been shrunk to fit.
        probe.setFont(box->font());
        return probe.sizeHint().width() <= box->width();
    }
    // A caption 70 wide beside a 16-pixel icon needs 86.
    int needs = QFontMetrics(control->font()).horizontalAdvance(caption);
    if (const auto *button = qobject_cast<const QPushButton *>(control);
        button && !button->icon().isNull())
        needs += button->iconSize().width();
    return needs <= control->width();
}

std::vector<std::string> cutCaptions(const QWidget *bar)
{
    std::vector<std::string> cut;
    for (const QWidget *control : bar->findChildren<QWidget *>()) {
        // Asks about visibility relative to the bar, so this also works while the bar itself is
        // not on screen.
        if (control->isVisibleTo(bar) && !showsWholeCaption(control))
            cut.push_back(control->objectName().toStdString() + " \"" +
                          captionOf(control).toStdString() + "\"");
    }
    return cut;
}
