// Large pages through the real main window: File > Open to the first paint of the text and to
// the moment the control has no more work queued, a case change of the whole text, and typing
// in a wrapped and an unwrapped page.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/ui/editor.h"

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
#include <string>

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
    std::optional<QString> chooseFileToOpen(const FileRequest &) override { return path; }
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

void untilIdle()
{
    static IdleWork work;
    do
        QCoreApplication::processEvents();
    while (work.busy());
}

// A shown main window of ordinary size and a page of the given size on disk.
class LargePage
{
public:
    explicit LargePage(size_t size) : m_main(m_folder.path() + "/", &m_dialogs)
    {
        m_dialogs.path = m_folder.path() + "/page.htm";
        QFile file(m_dialogs.path);
        const std::string text = htmlPage(size);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        m_main.resize(1280, 800);
        m_main.show();
        m_main.New1Click();
        untilIdle();
    }
    ~LargePage() { m_main.close(); }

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

// Iteration time: click to idle; the counter: click to the window answering again.
void upperCaseAll5MB(benchmark::State &state)
{
    LargePage page(5'000'000);
    page.open();
    untilIdle();
    QAbstractButton *upper = page.doc().findChild<QAbstractButton *>("ktypeupcase");
    double answered = 0;
    for (auto _ : state) {
        page.editor().selectAll();
        const Clock::time_point start = Clock::now();
        upper->click();
        page.editor().viewport()->repaint();
        answered += millisecondsSince(start);
        untilIdle();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        page.editor().undo();
        untilIdle();
    }
    state.counters["answered_ms"] = answered / static_cast<double>(state.iterations());
    if (page.doc().text().compare(0, 6, "<html>") != 0)
        state.SkipWithError("undo did not bring the text back");
}
BENCHMARK(upperCaseAll5MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A key typed at the start, in the middle or near the end of a 5 MB page, to its echo painted:
// a letter typed over one selected character (a page past the length limit may not grow), or
// Backspace deleting it. The page opens unwrapped; Options, Word wrap wraps it first where the
// benchmark says so.
void typeIn5MBPage(benchmark::State &state, bool wrapped)
{
    LargePage page(5'000'000);
    page.open();
    untilIdle();
    if (wrapped) {
        page.doc().findChild<QAction *>("kWordWrap")->trigger();
        untilIdle();
    }
    if (page.editor().wordWrap() != wrapped)
        state.SkipWithError("the page is not wrapped as it should be");
    const int at = static_cast<int>((page.editor().length() - 2) * state.range(0) / 2);
    const bool backspace = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (backspace)
            page.editor().undo();
        page.doc().setSelStart(at);
        page.doc().setSelLength(1);
        untilIdle();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, backspace ? Qt::Key_Backspace : Qt::Key_A, Qt::NoModifier,
                        backspace ? "\b" : "a");
        QApplication::sendEvent(&page.editor(), &press);
        page.editor().viewport()->repaint();
    }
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
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

void typeIn5MBUnwrapped(benchmark::State &state)
{
    typeIn5MBPage(state, false);
}
BENCHMARK(typeIn5MBUnwrapped)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"at", "backspace"})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

} // namespace
