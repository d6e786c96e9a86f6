#pragma once

// Small pieces shared by the designer bars.

#include "shared/core/rect.h"

class QToolButton;
class QWidget;

// The small picture button that closes a bar by running the bar's own command.
QToolButton *makeCloseButton(QWidget *panel, const char *objectName, const char *hint);

void placeWidget(QWidget *widget, const kivet::Rect &rect);
