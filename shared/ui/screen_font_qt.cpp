/*
 * Converts the stored screen font and its 32-bit colour to Qt's types, and a Qt colour back again.
 * A colour with its top bit set is an index looked up in the application palette at the moment of
 * the call, so the result depends on the theme then in force. The way back writes plain
 * components, so a system colour that makes the round trip returns as a fixed colour.
 */
#include "shared/ui/screen_font_qt.h"

#include <QApplication>
#include <QPalette>

namespace {

QPalette::ColorRole systemColorRole(int index)
{
    switch (index) {
    case 5: // window
        return QPalette::Base;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 15: // button face
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    case 8: // window text
    default:
        return QPalette::Text;
    }
}

} // namespace

QFont toQFont(const kivet::ScreenFont &font)
{
    QFont result(QString::fromStdString(font.name));
    result.setPointSize(font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

QColor toQColor(int32_t platformColor)
{
    const auto value = static_cast<uint32_t>(platformColor);
    if (value & 0x80000000u)
        return QApplication::palette().color(systemColorRole(static_cast<int>(value & 0xFF)));
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t toPlatformColor(const QColor &color)
{
    return static_cast<int32_t>(static_cast<uint32_t>(color.red()) |
                                (static_cast<uint32_t>(color.green()) << 8) |
                                (static_cast<uint32_t>(color.blue()) << 16));
}
