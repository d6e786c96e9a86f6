#include "generators/ui/generator_bars.h"

#include "document/ui/document_window.h"
#include "generators/ui/frames_panel.h"
#include "generators/ui/table_panel.h"

void installGeneratorBars(TkEdit *document)
{
    document->registerBar(BarKind::Table, new TablePanel(document), 4);
    document->registerBar(BarKind::Frames, new FramesPanel(document), 4);
}
