// Type bar buttons on a document near the length limit: each click goes through the real
// button, the editing core and the editor control.
#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/ui/editor.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

std::string largePage()
{
    std::string text;
    while (text.size() < 490000)
        text += "<p>Some words of a page, a line of them \xE9t\xE9 caf\xE9.</p>\r\n";
    return text;
}

// A main window with one document holding text; nothing it could ask waits for an answer.
class BenchDocument
{
public:
    explicit BenchDocument(const std::string &text)
        : m_main(m_folder.path() + "/", &m_dialogs), m_doc(m_main.New1Click())
    {
        m_doc->replaceWholeText(text, 0);
    }
    ~BenchDocument() { closeWithoutQuestions(m_main); }
    TkEdit &doc() { return *m_doc; }
    QAbstractButton *button(const char *name) { return m_doc->findChild<QAbstractButton *>(name); }

private:
    NoDialogs m_dialogs;
    QTemporaryDir m_folder;
    TkMain m_main;
    TkEdit *m_doc;
};

void BM_WrapButtonIn500KDocument(benchmark::State &state)
{
    const std::string text = largePage();
    BenchDocument bench(text);
    QAbstractButton *h1 = bench.button("ktypeh1");
    // A new place each time: one line that grows by every click would measure its layout.
    int offset = 1000;
    for (auto _ : state) {
        bench.doc().setSelStart(offset);
        bench.doc().setSelLength(5);
        h1->click();
        offset = (offset + 7919) % 400000;
    }
    if (bench.doc().text().size() != text.size() + 9 * static_cast<size_t>(state.iterations()))
        state.SkipWithError("the insert did not happen");
}

void BM_TitleButtonOn500KSelection(benchmark::State &state)
{
    BenchDocument bench(largePage());
    QAbstractButton *title = bench.button("ktypetitle");
    const int length = static_cast<int>(bench.doc().text().size());
    for (auto _ : state) {
        bench.doc().setSelStart(0);
        bench.doc().setSelLength(length);
        title->click();
    }
    if (bench.doc().text().compare(0, 12, "<p>some Word") != 0)
        state.SkipWithError("the case did not change");
}

} // namespace

// The document may not pass the length limit: 1000 wraps add 9000 characters.
BENCHMARK(BM_WrapButtonIn500KDocument)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleButtonOn500KSelection)->Unit(benchmark::kMillisecond);
