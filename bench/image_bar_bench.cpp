// The image bar through the real main window: a click on a large picture until its preview is
// painted, and listing a folder of 10,000 files. The counters give the memory the step took
// above the window before it (peak resident size).
#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/ui/editor.h"
#include "imagebar/ui/image_panel.h"
#include "imagebar/ui/picture_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// Resident and peak resident size of the process, in MB.
double statusField(const char *name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == name) {
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// From here on the peak resident size counts again from the current size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The pictures, made once per run: a 4000 by 3000 photo-like JPEG, a 10000 by 10000 PNG with
// shapes on it, and a folder of 10,000 files of which every tenth is a picture.
struct Fixtures
{
    QTemporaryDir folder;
    QString pictures = folder.path() + "/pictures";
    QString many = folder.path() + "/many";

    Fixtures()
    {
        QDir().mkpath(pictures);
        QDir().mkpath(many);
        QImage photo(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x * y) & 0xFF, (x + y) & 0xFF, (x ^ y) & 0xFF);
        }
        photo.save(pictures + "/photo.jpg", "JPG", 90);
        QImage poster(10000, 10000, QImage::Format_RGB32);
        poster.fill(Qt::white);
        QPainter painter(&poster);
        for (int i = 0; i < 100; ++i)
            painter.fillRect(i * 95, i * 97, 600, 400, QColor(i * 2, 100, 255 - i * 2));
        painter.end();
        poster.save(pictures + "/poster.png", "PNG");
        for (int i = 0; i < 10000; ++i) {
            QFile file(many +
                       QString("/file%1.%2").arg(i, 5, 10, QChar('0')).arg(i % 10 ? "txt" : "png"));
            file.open(QIODevice::WriteOnly);
        }
    }
};

// Runs the event loop until the condition holds: the models and the decoder report back
// through it.
// Runs the event loop until the condition holds, and returns the longest gap between two
// ticks of a 1 ms timer: how long the window could not answer meanwhile.
template <typename Condition> double waitFor(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    double longest = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, (now - last) / 1e6);
        last = now;
        if (done() || clock.elapsed() > 20000)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return longest;
}

Fixtures &fixtures()
{
    static Fixtures made;
    return made;
}

struct Program
{
    QTemporaryDir folder;
    NoDialogs dialogs;
    TkMain main{folder.path() + "/", &dialogs};
    ImagePanel *panel = nullptr;
    PicturePreview *preview = nullptr;
    QListView *files = nullptr;

    Program()
    {
        main.resize(1280, 800);
        main.show();
        main.New1Click();
        QCoreApplication::processEvents();
        main.menus().kImageBar->trigger();
        panel = main.imagePanel();
        preview = panel->findChild<PicturePreview *>("PMultiImage1");
        files = panel->findChild<QListView *>("FileListBox1");
        QCoreApplication::processEvents();
    }
    ~Program() { closeWithoutQuestions(main); }

    // The longest stall of the window while the list fills.
    double showFolder(const QString &path, int rows)
    {
        QElapsedTimer clock;
        clock.start();
        panel->showFolder(path);
        const double start = clock.nsecsElapsed() / 1e6;
        auto *model = files->model();
        return std::max(start, waitFor([&] {
                            return panel->filesListed() &&
                                   model->rowCount(files->rootIndex()) == rows;
                        }));
    }

    // A click on the file's row, until the decoded picture is painted.
    double click(const QString &name)
    {
        auto *model = files->model();
        const QModelIndex row = model->match(model->index(0, 0), Qt::DisplayRole, name).value(0);
        QElapsedTimer clock;
        clock.start();
        files->setCurrentIndex(row);
        const double start = clock.nsecsElapsed() / 1e6;
        const double stall = std::max(start, waitFor([&] { return !preview->loading(); }));
        preview->repaint();
        return stall;
    }

    void clear()
    {
        files->clearSelection();
        waitFor([&] { return !preview->loading(); });
    }
};

void showPicture(benchmark::State &state, const char *name)
{
    Fixtures &f = fixtures();
    Program program;
    if (state.range(0))
        program.panel->findChild<QCheckBox *>("kImgScale")->click();
    program.showFolder(f.pictures, 2);
    double above = 0, stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.clear();
        const double before = statusField("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        stall = std::max(stall, program.click(name));
        state.PauseTiming();
        above = std::max(above, statusField("VmHWM:") - before);
        if (!program.preview->hasPicture()) {
            state.SkipWithError("no picture shown");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["peak_MB_above_window"] = above;
    state.counters["longest_stall_ms"] = stall;
}

void BM_ImageBarShowJpeg4000x3000(benchmark::State &state)
{
    showPicture(state, "photo.jpg");
}
BENCHMARK(BM_ImageBarShowJpeg4000x3000)
    ->ArgName("scaled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_ImageBarShowPng10000x10000(benchmark::State &state)
{
    showPicture(state, "poster.png");
}
BENCHMARK(BM_ImageBarShowPng10000x10000)
    ->ArgName("scaled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A fresh window each time: the file system model keeps what it listed once.
void BM_ImageBarListFolderOf10000Files(benchmark::State &state)
{
    Fixtures &f = fixtures();
    double above = 0, stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        const double before = statusField("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        stall = std::max(stall, program->showFolder(f.many, 1000));
        state.PauseTiming();
        above = std::max(above, statusField("VmHWM:") - before);
        program.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB_above_window"] = above;
    state.counters["longest_stall_ms"] = stall;
}
BENCHMARK(BM_ImageBarListFolderOf10000Files)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
