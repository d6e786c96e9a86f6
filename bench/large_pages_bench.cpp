// Large pages through the real main window: File > Open to the first paint of the text and to
// the moment the control has no more work queued, a case change of the whole text, and typing
// in a wrapped and an unwrapped page.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "converters/core/tabs_to_table.h"
#include "document/core/text_rules.h"
#include "document/ui/editor.h"
#include "document/ui/find_dialogs.h"
#include "document/ui/find_replace.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string htmlPage(size_t size)
{
    static const char *const lines[] = {
        "<p>The quick brown fox jumps over the lazy dog, and the dog \x93sleeps\x94 on.</p>\r\n",
        "<table border=0 cellpadding=2 cellspacing=0 width=100%><tr><td>cell</td></tr>\r\n",
        "<a href=\"chapter-two.htm\">Chapter two \x96 the return</a> &nbsp; <br>\r\n",
        "    <li>An item of a list with <strong>strong</strong> and <i>italic</i> words, a longer "
        "line that wraps in a window of ordinary width, as paragraphs of running text do.\r\n",
    };
    std::string text = "<html>\r\n<head>\r\n<title>Benchmark</title>\r\n</head>\r\n<body>\r\n";
    for (size_t i = 0; text.size() < size; ++i)
        text += lines[i % 4];
    text.resize(size);
    return text;
}

// File > Open answers with the page the benchmark wrote.
class OpenDialog : public NoDialogs
{
public:
    QString path;
    std::optional<std::string> chooseFileToOpen(const FileRequest &) override
    {
        return path.toStdString();
    }
};

// The control does the work it defers (wrapping, styling) on zero-length timers of objects it
// does not show; they are found by the timer events they receive.
class IdleWork : public QObject
{
public:
    IdleWork() { QCoreApplication::instance()->installEventFilter(this); }
    bool busy() const
    {
        return std::any_of(m_timers.begin(), m_timers.end(), [](const QPointer<QTimer> &timer) {
            return timer && timer->isActive();
        });
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            auto *timer = qobject_cast<QTimer *>(receiver);
            if (timer && timer->interval() == 0 && !m_timers.contains(timer))
                m_timers.append(timer);
        }
        return false;
    }

private:
    QList<QPointer<QTimer>> m_timers;
};

IdleWork &idleWork()
{
    static IdleWork work;
    return work;
}

bool layoutBusy()
{
    return idleWork().busy();
}

void untilIdle()
{
    do
        QCoreApplication::processEvents();
    while (idleWork().busy());
}

// A shown main window of ordinary size and a page of the given size on disk.
class LargePage
{
public:
    explicit LargePage(size_t size) : m_main(m_folder.path() + "/", &m_dialogs)
    {
        offer("page.htm", htmlPage(size));
        m_main.resize(1280, 800);
        m_main.show();
        m_main.New1Click();
        untilIdle();
    }
    ~LargePage() { m_main.close(); }

    // The next file dialog answers with a file of that name holding bytes.
    void offer(const QString &name, const std::string &bytes)
    {
        m_dialogs.path = m_folder.path() + "/" + name;
        QFile file(m_dialogs.path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    TkMain &main() { return m_main; }

    // Opens the page; returns the time to the first paint of its text.
    double open()
    {
        const Clock::time_point start = Clock::now();
        m_main.Open1Click();
        m_doc = m_main.activeDocument();
        m_doc->editor()->viewport()->repaint();
        return millisecondsSince(start);
    }
    void close()
    {
        m_doc->editor()->setModified(false);
        m_doc->close();
        QCoreApplication::processEvents();
    }
    TkEdit &doc() { return *m_doc; }
    void setDoc(TkEdit *doc) { m_doc = doc; }
    KEditor &editor() { return *m_doc->editor(); }

private:
    OpenDialog m_dialogs;
    QTemporaryDir m_folder;
    TkMain m_main;
    TkEdit *m_doc = nullptr;
};

// Iteration time: open to idle; the counter: open to the first paint.
void openLargePage(benchmark::State &state)
{
    LargePage page(static_cast<size_t>(state.range(0)));
    double firstPaint = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        firstPaint += page.open();
        untilIdle();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        page.close();
    }
    state.counters["first_paint_ms"] = firstPaint / static_cast<double>(state.iterations());
}
BENCHMARK(openLargePage)
    ->Arg(500'000)
    ->Arg(5'000'000)
    ->Arg(50'000'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Iteration time: a command on the whole page to idle; the counter: to the window answering
// again. Undo takes the command back between iterations.
void measureCommand(benchmark::State &state, LargePage &page, const std::function<void()> &command)
{
    double answered = 0;
    const std::string before = page.doc().text();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        command();
        page.editor().viewport()->repaint();
        answered += millisecondsSince(start);
        untilIdle();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        if (page.doc().text() == before)
            state.SkipWithError("the command changed nothing");
        page.editor().undo();
        untilIdle();
    }
    state.counters["answered_ms"] = answered / static_cast<double>(state.iterations());
    if (page.doc().text() != before)
        state.SkipWithError("undo did not bring the text back");
}

// Select all and the type bar's uppercase button.
void upperCaseAll5MB(benchmark::State &state)
{
    LargePage page(5'000'000);
    page.open();
    untilIdle();
    QAbstractButton *upper = page.doc().findChild<QAbstractButton *>("ktypeupcase");
    measureCommand(state, page, [&] {
        page.editor().selectAll();
        upper->click();
    });
}
BENCHMARK(upperCaseAll5MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Replace All of a word that the page holds about 90,000 times, by one of the same length (a
// page past the length limit may not grow).
void replaceAll5MB(benchmark::State &state)
{
    LargePage page(5'000'000);
    page.open();
    untilIdle();
    auto *replaceDialog = page.doc().findChild<ReplaceDialog *>("ReplaceDialog1");
    auto *findReplace = page.doc().findChild<FindReplace *>();
    replaceDialog->setFindText("in");
    replaceDialog->setReplaceText("IN");
    const std::string text = page.doc().text();
    size_t matches = 0;
    for (size_t at = text.find("in"); at != std::string::npos; at = text.find("in", at + 2))
        ++matches;
    measureCommand(state, page, [&] {
        page.doc().setSelStart(0);
        findReplace->DoReplaceAll();
    });
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(replaceAll5MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Tab-delimited text whose table is as long as a document may be, imported through the menu:
// to the table shown, and to idle.
void importLargestTable(benchmark::State &state)
{
    const std::string row = "Gruy\xe8re\t12.50\tcheese, hard\t\t2026-12-22\r\n";
    const auto tableLength = [&](size_t rows) {
        std::string text;
        for (size_t i = 0; i < rows; ++i)
            text += row;
        return kivet::TabsToTable(text, kivet::LineBreak::CrLf).size();
    };
    size_t rows = 1;
    while (kivet::fitsLengthLimit(tableLength(rows * 2)))
        rows *= 2;
    for (size_t step = rows / 2; step > 0; step /= 2) {
        if (kivet::fitsLengthLimit(tableLength(rows + step)))
            rows += step;
    }
    std::string tabs;
    for (size_t i = 0; i < rows; ++i)
        tabs += row;
    LargePage page(1000);
    page.offer("table.txt", tabs);
    double shown = 0;
    size_t length = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        page.main().kImportTableClick();
        page.setDoc(page.main().activeDocument());
        page.editor().viewport()->repaint();
        shown += millisecondsSince(start);
        untilIdle();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        length = static_cast<size_t>(page.editor().length());
        page.close();
    }
    state.counters["answered_ms"] = shown / static_cast<double>(state.iterations());
    state.counters["characters"] = static_cast<double>(length);
    if (length < tabs.size())
        state.SkipWithError("the table did not come in");
}
BENCHMARK(importLargestTable)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Sends a key as the window system would (queued) and waits for the first paint of the text
// after the key has taken effect; returns the time from the key to that paint.
double pressAndWaitForEcho(KEditor &editor, Qt::Key key, const QString &text,
                           const std::function<bool()> &tookEffect)
{
    class PaintWatch : public QObject
    {
    public:
        explicit PaintWatch(const std::function<bool()> &tookEffect) : m_tookEffect(tookEffect) {}
        bool painted = false;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && m_tookEffect())
                painted = true;
            return false;
        }

    private:
        const std::function<bool()> &m_tookEffect;
    } watch(tookEffect);
    editor.viewport()->installEventFilter(&watch);
    const Clock::time_point start = Clock::now();
    QCoreApplication::postEvent(&editor,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    while (!watch.painted)
        QCoreApplication::processEvents();
    return millisecondsSince(start);
}

void reportLatencies(benchmark::State &state, std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty())
        return;
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["worst_ms"] = latencies.back();
}

// Opens the page and unwraps it if it opened wrapped; returns Options, Word wrap.
QAction *openUnwrapped(LargePage &page)
{
    page.open();
    untilIdle();
    QAction *wrap = page.doc().findChild<QAction *>("kWordWrap");
    if (page.editor().wordWrap()) {
        wrap->trigger();
        untilIdle();
    }
    return wrap;
}

// Options, Word wrap switched on for an unwrapped 5 MB page, to idle.
void wordWrapOn5MB(benchmark::State &state)
{
    LargePage page(5'000'000);
    QAction *wrap = openUnwrapped(page);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        wrap->trigger();
        untilIdle();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        wrap->trigger();
        untilIdle();
    }
}
BENCHMARK(wordWrapOn5MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A key pressed while the control is still wrapping a 5 MB page (just switched on through
// Options, Word wrap), to its echo painted. The control wraps in slices between events, so the
// key waits for one slice at most.
void keyWhileWrapping5MB(benchmark::State &state)
{
    LargePage page(5'000'000);
    QAction *wrap = openUnwrapped(page);
    KEditor &editor = page.editor();
    const int at = 10;
    std::vector<double> latencies;
    for (auto _ : state) {
        page.doc().setSelStart(at);
        page.doc().setSelLength(1);
        wrap->trigger();
        QCoreApplication::processEvents();
        if (!layoutBusy())
            state.SkipWithError("the layout was over before the key");
        latencies.push_back(pressAndWaitForEcho(
            editor, Qt::Key_A, "a", [&] { return editor.characters(at, at + 1) == "a"; }));
        state.SetIterationTime(latencies.back() / 1000);
        untilIdle();
        editor.undo();
        wrap->trigger();
        untilIdle();
    }
    reportLatencies(state, latencies);
}
BENCHMARK(keyWhileWrapping5MB)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A key typed at the start, in the middle or near the end of a 5 MB page, to its echo painted:
// a letter typed over one selected character (a page past the length limit may not grow), or
// Backspace deleting it. Options, Word wrap wraps or unwraps it first where the benchmark says
// so.
void typeIn5MBPage(benchmark::State &state, bool wrapped)
{
    LargePage page(5'000'000);
    page.open();
    untilIdle();
    if (page.editor().wordWrap() != wrapped) {
        page.doc().findChild<QAction *>("kWordWrap")->trigger();
        untilIdle();
    }
    if (page.editor().wordWrap() != wrapped)
        state.SkipWithError("the page is not wrapped as it should be");
    const int at = static_cast<int>((page.editor().length() - 2) * state.range(0) / 2);
    const bool backspace = state.range(1) == 1;
    std::vector<double> latencies;
    for (auto _ : state) {
        if (backspace)
            page.editor().undo();
        page.doc().setSelStart(at);
        page.doc().setSelLength(1);
        untilIdle();
        const int length = page.editor().length();
        latencies.push_back(pressAndWaitForEcho(
            page.editor(), backspace ? Qt::Key_Backspace : Qt::Key_A, backspace ? "\b" : "a", [&] {
                return backspace ? page.editor().length() == length - 1
                                 : page.editor().characters(at, at + 1) == "a";
            }));
        state.SetIterationTime(latencies.back() / 1000);
    }
    reportLatencies(state, latencies);
    const std::string text = page.doc().text();
    if (!backspace && text[static_cast<size_t>(at)] != 'a')
        state.SkipWithError("the key typed nothing");
    if (backspace && static_cast<int>(text.size()) != page.editor().length())
        state.SkipWithError("the length went wrong");
}

void typeIn5MB(benchmark::State &state)
{
    typeIn5MBPage(state, true);
}
BENCHMARK(typeIn5MB)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"at", "backspace"})
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

void typeIn5MBUnwrapped(benchmark::State &state)
{
    typeIn5MBPage(state, false);
}
BENCHMARK(typeIn5MBUnwrapped)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"at", "backspace"})
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

} // namespace
