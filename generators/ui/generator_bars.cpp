/*
 * Builds a designer bar for the given document and hands it back with its close button and a
 * callback that runs its layout again; the callback holds a plain pointer, so it must not outlive
 * the bar.
 */
#include "generators/ui/generator_bars.h"

#include "generators/ui/frames_panel.h"
#include "generators/ui/table_panel.h"

#include <QToolButton>

BarPanel makeTablePanel(TkEdit &document)
{
    auto *panel = new TablePanel(&document);
    return {panel, panel->closeButton(), [panel] {
                panel->layOut();
            }};
}

BarPanel makeFramesPanel(TkEdit &document)
{
    auto *panel = new FramesPanel(&document);
    return {panel, panel->closeButton(), [panel] {
                panel->layOut();
            }};
}
