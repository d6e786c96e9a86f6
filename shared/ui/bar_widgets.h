#pragma once

// Small pieces shared by the tag bars.

#include "shared/core/bar_layout.h"

#include <QString>

class QToolButton;
class QWidget;

// The small picture button that closes a bar by running the bar's own command; the hint comes
// translated already.
QToolButton *makeCloseButton(QWidget *panel, const char *objectName, const QString &hint);

void placeWidget(QWidget *widget, const kivet::Rect &rect);

// Puts every child of the panel that the layout names in its place. A caption wider than its
// button is drawn in a smaller font inside it; the button keeps its place.
void placeControls(QWidget *panel, const kivet::BarLayout &layout);
