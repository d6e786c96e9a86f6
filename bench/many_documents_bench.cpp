// Opening many small documents from the command line and quitting: each step should cost the
// same whatever the number of documents already open.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Each QFile closes at the end of its loop pass, so the bytes are on disk before a path is used.
// The paths stay valid only as long as the QTemporaryDir, which deletes its contents when
// destroyed.
std::vector<std::string> smallPages(const QTemporaryDir &folder, int count)
{
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QString("page%1.htm").arg(i));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(
                "<html>\n<head><title>Page</title></head>\n<body><p>Text.</p></body>\n</html>\n");
        paths.push_back(QFile::encodeName(path).toStdString());
    }
    return paths;
}

// Reads the process's own resident set from Linux's /proc; yields 0 where that file or its VmRSS
// line is absent.
double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel gives the figure in kB: "VmRSS:   204800 kB" loses its six-character label
        // and padding, the first word 204800 is taken, and dividing by 1024 gives 200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The program with its window shown, as at start-up, and a folder of small pages.
struct ManyPages
{
    explicit ManyPages(int count)
        : pages(smallPages(folder, count)), main(folder.path() + "/", &dialogs)
    {
        main.show();
        QCoreApplication::processEvents();
    }

    // Declaration order matters: pages and main are built from folder, and main holds a pointer to
    // dialogs. Destruction runs in reverse, so the window goes before the dialogs and the folder.
    QTemporaryDir folder;
    std::vector<std::string> pages;
    NoDialogs dialogs;
    TkMain main;
};

void openManyDocuments(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new window for each pass, so that opening starts with no documents; writing the pages
        // and showing the window stay off the clock.
        ManyPages program(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        program.main.openFiles(program.pages);
        QCoreApplication::processEvents();
        state.PauseTiming();
        // Both counters are read before close(), while the documents are still open; findChildren
        // searches the whole widget tree, not just direct children.
        state.counters["widgets"] =
            static_cast<double>(program.main.findChildren<QWidget *>().size());
        state.counters["rssMB"] = residentMegabytes();
        program.main.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(openManyDocuments)
    ->Arg(1)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void switchBetweenManyDocuments(benchmark::State &state)
{
    // One window serves all 50 switches, so the setup runs once, ahead of the timed loop.
    ManyPages program(static_cast<int>(state.range(0)));
    program.main.openFiles(program.pages);
    QCoreApplication::processEvents();
    QMdiArea *area = program.main.mdiArea();
    // Once the setting-up is paid, which the two others measure.
    for (auto _ : state) {
        area->activateNextSubWindow();
        // Counts the events that the switch queued, such as repaints, as part of its cost.
        QCoreApplication::processEvents();
    }
    program.main.close();
}
BENCHMARK(switchBetweenManyDocuments)
    ->Arg(1)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

void quitWithManyDocuments(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ManyPages program(static_cast<int>(state.range(0)));
        // Opening happens with the clock stopped, and its queued events are drained so that they
        // don't count towards quitting.
        program.main.openFiles(program.pages);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        program.main.close();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(quitWithManyDocuments)
    ->Arg(1)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
