#pragma once

// The settings file keeps colours in its own encoding, where a desktop colour is a flag plus
// an index; here those indexes meet the palette, so the default window-text colour follows
// the user's theme.

#include <QColor>

QColor colorFromSetting(int color);

// A colour the user chose becomes a plain colour; one that is what the current setting
// already draws keeps that setting, so an untouched desktop colour is written back unchanged.
int settingFromColor(const QColor &color, int current);
