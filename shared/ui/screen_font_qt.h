#pragma once

// The screen font between its stored form and Qt's font and colour.

#include "shared/core/run_settings.h"

#include <QColor>
#include <QFont>

QFont toQFont(const kivet::ScreenFont &font);

// A system colour (0x80000000 + index) is drawn in the palette's matching role.
QColor toQColor(int32_t platformColor);
int32_t toPlatformColor(const QColor &color);
