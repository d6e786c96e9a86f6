#pragma once

// Small pieces shared by the tag bars.

#include "shared/core/bar_layout.h"

class QFont;
class QString;
class QToolButton;
class QWidget;

// The small picture button that closes a bar by running the bar's own command.
QToolButton *makeCloseButton(QWidget *panel, const char *objectName, const QString &hint);

void placeWidget(QWidget *widget, const kivet::Rect &rect);

// Draws the caption of a button, check box or label in a smaller font than the bar's while it
// is wider than the room the control leaves it, or taller than the control; the control keeps
// its place and size. Run it after the control is placed and whenever its caption grows.
void fitCaption(QWidget *control, const QFont &barFont);

// The width the control needs to show its caption whole in that font: the caption with the
// control's frame, and the tick box or the picture beside it.
int captionWidth(const QWidget *control, const QFont &font);

// Puts every child of the panel that the layout names in its place. A caption wider than its
// button is drawn in a smaller font inside it; the button keeps its place.
void placeControls(QWidget *panel, const kivet::BarLayout &layout);
