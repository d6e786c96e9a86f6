#pragma once

// The program's own pictures: line drawings in resources/icons, drawn in the palette's button
// text colour whenever they are painted, so they follow a light or a dark theme.

#include <QIcon>

// name: a file of resources/icons without ".svg", such as "open" or "close".
QIcon paletteIcon(const QString &name);
