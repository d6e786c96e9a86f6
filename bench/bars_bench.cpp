// Showing a tag bar (laying out its controls and fitting their captions) and placing the main
// tool bar, through the real windows, painted as the user sees them.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/ui/document_window.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Program
{
    QTemporaryDir folder;
    NoDialogs dialogs;
    TkMain main{folder.path() + "/", &dialogs};
    TkEdit *document = nullptr;

    Program()
    {
        main.resize(1280, 800);
        main.show();
        document = main.New1Click();
        QApplication::processEvents();
    }
    ~Program() { main.close(); }
};

void showBar(benchmark::State &state, BarKind kind)
{
    Program program;
    QAction *command = program.document->barCommand(kind);
    for (auto _ : state) {
        command->trigger(); // shown, laid out, tool bar placed again
        program.main.grab();
        command->trigger();
    }
}

void placeToolbar(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.main.runToolbarCommand(kivet::ToolbarCommand::Left);
        program.main.runToolbarCommand(kivet::ToolbarCommand::Top);
        program.main.grab();
    }
}

} // namespace

BENCHMARK_CAPTURE(showBar, typeBar, BarKind::Type)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showBar, characterBar, BarKind::Char)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showBar, formsBar, BarKind::Forms)->Unit(benchmark::kMillisecond);
BENCHMARK(placeToolbar)->Unit(benchmark::kMillisecond);
