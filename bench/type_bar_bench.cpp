// A type bar button on a document near the length limit: the insert goes through the real
// button, the editing core and the editor control.
#include "app/ui/main_window.h"
#include "document/ui/editor.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kClicks = 1000;

void BM_WrapInto500KDocument(benchmark::State &state)
{
    QTemporaryDir folder;
    TkMain main(folder.path() + "/");
    TkEdit *doc = main.New1Click();
    std::string text;
    while (text.size() < 490000)
        text += "<p>Some words of a page, a line of them.</p>\r\n";
    doc->replaceWholeText(text, 0);
    auto *h1 = doc->findChild<QAbstractButton *>("ktypeh1");
    const int middle = static_cast<int>(text.size() / 2);
    for (auto _ : state) {
        doc->setSelStart(middle);
        doc->setSelLength(5);
        h1->click();
    }
    if (doc->text().size() != text.size() + 9 * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the insert did not happen");
    doc->editor()->setModified(false);
    main.close();
}

} // namespace

BENCHMARK(BM_WrapInto500KDocument)->Iterations(kClicks)->Unit(benchmark::kMicrosecond);
