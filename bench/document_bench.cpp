// Loading documents into the editor control, command insertions into a large document, and
// reading the selection where the text is one long line.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/ui/editor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

// A page of ordinary HTML lines of about 80 characters, with some Windows-1252 punctuation.
std::string realisticHtml(size_t size)
{
    static const char *const lines[] = {
        "<p>The quick brown fox jumps over the lazy dog, and the dog \x93sleeps\x94 on.</p>\r\n",
        "<table border=0 cellpadding=2 cellspacing=0 width=100%><tr><td>cell</td></tr>\r\n",
        "<a href=\"chapter-two.htm\">Chapter two \x96 the return</a> &nbsp; <br>\r\n",
        "    <li>An item of a list with <strong>strong</strong> and <i>italic</i> words\r\n",
    };
    std::string text = "<html>\r\n<head>\r\n<title>Benchmark</title>\r\n</head>\r\n<body>\r\n";
    for (size_t i = 0; text.size() < size; ++i)
        text += lines[i % 4];
    text.resize(size);
    return text;
}

void loadToFirstPaint(benchmark::State &state)
{
    const std::string text = realisticHtml(static_cast<size_t>(state.range(0)));
    KEditor editor;
    editor.resize(1000, 700);
    editor.show();
    for (auto _ : state) {
        editor.loadBytes(text);
        editor.viewport()->repaint();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(loadToFirstPaint)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// The program with one document window that holds text.
struct OpenDocument
{
    explicit OpenDocument(const std::string &text)
        : main(folder.path() + "/", &dialogs), document(main.New1Click())
    {
        document->replaceWholeText(text, 0);
    }
    ~OpenDocument() { main.close(); }

    NoDialogs dialogs;
    QTemporaryDir folder;
    TkMain main;
    TkEdit *document;
};

void wrapSelectionIn500KB(benchmark::State &state)
{
    OpenDocument program(realisticHtml(480'000));
    TkEdit *document = program.document;
    int offset = 1000;
    for (auto _ : state) {
        document->setSelStart(offset);
        document->setSelLength(5);
        document->WrapSelection("<h1>", "</h1>");
        offset = (offset + 7919) % 400'000;
    }
}
BENCHMARK(wrapSelectionIn500KB)->Unit(benchmark::kMicrosecond);

// The same page with every line break a space: one line of the given size.
std::string oneLineHtml(size_t size)
{
    std::string text = realisticHtml(size);
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Arg 1: the 480 KB page is one line; arg 0: ordinary lines. The selection lies near the end.
void readSelectionIn480KB(benchmark::State &state)
{
    OpenDocument program(state.range(0) ? oneLineHtml(480'000) : realisticHtml(480'000));
    TkEdit *document = program.document;
    document->setSelStart(400'000);
    document->setSelLength(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(document->SelStart() + document->SelLength());
}
BENCHMARK(readSelectionIn480KB)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The caret walks along the one-line page a character at a time, as the arrow keys move it,
// and the commands read where it is.
void stepCaretIn480KBLine(benchmark::State &state)
{
    OpenDocument program(oneLineHtml(480'000));
    TkEdit *document = program.document;
    int offset = 400'000;
    for (auto _ : state) {
        document->setSelStart(offset);
        benchmark::DoNotOptimize(document->SelStart() + document->SelLength());
        offset = offset < 470'000 ? offset + 1 : 400'000;
    }
}
BENCHMARK(stepCaretIn480KBLine)->Unit(benchmark::kMicrosecond);

// A key typed in a 480 KB page, to its echo painted, then taken back: arg 0 a letter in text,
// 1 a letter in a tag name (its partner is looked for), 2 "/" after "<" (the end tag is
// completed where that help is on).
void keyIn480KB(benchmark::State &state)
{
    OpenDocument program(realisticHtml(480'000));
    program.main.resize(1000, 700);
    program.main.show();
    TkEdit *document = program.document;
    KEditor &editor = *document->editor();
    const std::string text = document->text();
    const size_t table = text.find("<table", 400'000);
    const char *keys[] = {"x", "x", "/"};
    const int at = static_cast<int>(state.range(0) == 0   ? text.find("quick", 400'000)
                                    : state.range(0) == 1 ? table + 3
                                                          : table + 1);
    const QString key = keys[state.range(0)];
    for (auto _ : state) {
        document->setSelStart(at);
        document->setSelLength(0);
        editor.viewport()->repaint();
        const auto start = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, key == "/" ? Qt::Key_Slash : Qt::Key_X, Qt::NoModifier,
                        key);
        QCoreApplication::sendEvent(&editor, &press);
        editor.viewport()->repaint();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        editor.undo();
    }
}
BENCHMARK(keyIn480KB)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
