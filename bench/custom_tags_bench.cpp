// Reading and writing a large tag list (30000 entries, about 1 MB, the largest file the program
// reads), and opening the code bar on it in a real document window.
#include "app/ui/main_window.h"
#include "customtags/core/custom_tag_list.h"
#include "document/core/file_io.h"

#include <QAction>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

std::string largeTagFile()
{
    std::vector<std::string> tags;
    for (int i = 0; i < 30000; ++i)
        tags.push_back("<span class=\"c" + std::to_string(i) + "\">~</span>");
    return kivet::formatCustomTags(tags);
}

void BM_ParseCustomTags(benchmark::State &state)
{
    const std::string bytes = largeTagFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::parseCustomTags(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseCustomTags)->Unit(benchmark::kMillisecond);

void BM_FormatCustomTags(benchmark::State &state)
{
    const auto tags = kivet::parseCustomTags(largeTagFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::formatCustomTags(tags));
}
BENCHMARK(BM_FormatCustomTags)->Unit(benchmark::kMillisecond);

void BM_OpenCodeBarOnLargeList(benchmark::State &state)
{
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString() + "/";
    kivet::writeFileAtomically(dir + "kcustom.txt", largeTagFile());
    kivet::writeFileAtomically(dir + "english.dct", "1\nword\n"); // no missing-dictionary box
    TkMain main(folder.path() + "/");
    main.resize(1000, 700);
    main.show();
    TkEdit *doc = main.New1Click();
    QAction *code = doc->barCommand(BarKind::Code);
    auto *list = doc->findChild<QListWidget *>("kCodeListBox");
    for (auto _ : state) {
        code->trigger(); // opens and fills the list
        state.PauseTiming();
        if (list->count() != 30000)
            state.SkipWithError("the list was not filled");
        code->trigger();
        state.ResumeTiming();
    }
    main.close(); // as Exit does: the documents close before the main window goes
}
BENCHMARK(BM_OpenCodeBarOnLargeList)->Unit(benchmark::kMillisecond);

} // namespace
