#include "app/ui/system_colors.h"

#include "app/core/settings.h"

#include <QApplication>
#include <QPalette>

namespace {

// Desktop colour indexes and the palette role nearest to each; indexes not listed draw as text.
struct SystemColorRow
{
    int index;
    QPalette::ColorRole role;
};

constexpr SystemColorRow kSystemColors[] = {
    {1, QPalette::Window},           // desktop
    {4, QPalette::Window},           // menu
    {5, QPalette::Base},             // window
    {6, QPalette::Shadow},           // window frame
    {7, QPalette::WindowText},       // menu text
    {8, QPalette::Text},             // window text
    {9, QPalette::HighlightedText},  // caption text
    {13, QPalette::Highlight},       // highlight
    {14, QPalette::HighlightedText}, // highlighted text
    {15, QPalette::Button},          // button face
    {16, QPalette::Dark},            // button shadow
    {17, QPalette::PlaceholderText}, // grey text
    {18, QPalette::ButtonText},      // button text
    {20, QPalette::Light},           // button highlight
    {21, QPalette::Shadow},          // dark shadow
    {22, QPalette::Midlight},        // light
    {23, QPalette::ToolTipText},     // info text
    {24, QPalette::ToolTipBase},     // info background
};

} // namespace

QColor colorFromSetting(int color)
{
    if (!kivet::isSystemColor(color))
        return QColor(kivet::colorRed(color), kivet::colorGreen(color), kivet::colorBlue(color));
    QPalette::ColorRole role = QPalette::Text;
    for (const SystemColorRow &row : kSystemColors) {
        if (row.index == kivet::systemColorIndex(color))
            role = row.role;
    }
    return QApplication::palette().color(QPalette::Active, role);
}

int settingFromColor(const QColor &color, int current)
{
    if (colorFromSetting(current).rgb() == color.rgb())
        return current;
    return kivet::plainColor(color.red(), color.green(), color.blue());
}
