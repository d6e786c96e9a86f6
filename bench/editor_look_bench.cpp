// The editor's colouring and undo on large pages: opening a 5 MB page until the control has
// nothing left to do, with colouring on and off; typing at the end of it; taking back a
// Replace All of 100,000 matches.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/core/file_io.h"
#include "document/ui/editor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// About 80 characters a line of ordinary markup, with an embedded script now and then.
std::string page(std::size_t size)
{
    static const char *const lines[] = {
        "<p class=\"intro\">The quick brown fox jumps over the lazy dog &amp; runs on.</p>\r\n",
        "<table border=0 cellpadding=2 width=100%><tr><td>cell</td></tr></table>\r\n",
        "<!-- a comment about the next link, which goes to chapter two -->\r\n",
        "<a href=\"chapter-two.htm\">Chapter two \x96 the return</a> &nbsp; <br>\r\n",
        "<script>var n = 0; for (n = 0; n < 10; n++) { total += n; }</script>\r\n",
    };
    std::string text = "<html>\r\n<head>\r\n<title>Benchmark</title>\r\n</head>\r\n<body>\r\n";
    for (std::size_t i = 0; text.size() < size; ++i)
        text += lines[i % 5];
    text.resize(size);
    return text;
}

struct Program
{
    explicit Program(bool colours) : main(folder.path() + "/", &dialogs)
    {
        main.runSettings().editor.syntaxColors = colours;
        main.resize(900, 700);
        main.show();
    }
    ~Program() { closeWithoutQuestions(main); }

    NoDialogs dialogs;
    QTemporaryDir folder;
    TkMain main;
};

// Until the control has styled and laid out the whole text: its count of lines on screen
// stops changing from one idle pass to the next.
void runToIdle(KEditor &editor)
{
    // The control's own state, read through its base class: the editor keeps it to itself.
    const QsciScintillaBase &control = editor;
    long last = -1;
    for (int still = 0; still < 3;) {
        QCoreApplication::processEvents();
        const long lines = control.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        const long shown = control.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                                                 static_cast<unsigned long>(lines));
        still = shown == last ? still + 1 : 0;
        last = shown;
    }
}

void BM_Open5MBPageToIdle(benchmark::State &state)
{
    Program program(state.range(0) != 0);
    const std::string path = program.folder.path().toStdString() + "/big.htm";
    kivet::writeFileAtomically(path, page(5'000'000));
    for (auto _ : state) {
        TkEdit *document = program.main.openDocument(path);
        runToIdle(*document->editor());
        state.PauseTiming();
        document->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "colouring on" : "colouring off");
}
BENCHMARK(BM_Open5MBPageToIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Type100CharactersAtTheEndOf5MB(benchmark::State &state)
{
    Program program(true);
    TkEdit *document = program.main.New1Click();
    document->editor()->loadBytes(page(5'000'000));
    runToIdle(*document->editor());
    KEditor *editor = document->editor();
    for (auto _ : state) {
        state.PauseTiming();
        document->setSelStart(editor->length());
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            const QString letter(QChar('a' + i % 26));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, letter);
            QApplication::sendEvent(editor, &press);
            editor->viewport()->repaint();
        }
    }
}
BENCHMARK(BM_Type100CharactersAtTheEndOf5MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// 5,000 lines of 100 characters, each with 20 "<br>": 100,000 matches in 500,000 characters.
void BM_UndoReplaceAllOf100kMatchesIn500KB(benchmark::State &state)
{
    std::string text;
    std::string replaced;
    for (int line = 0; line < 5000; ++line) {
        for (int i = 0; i < 19; ++i) {
            text += "<br>x";
            replaced += "<hr>x";
        }
        text += "<br>\n";
        replaced += "<hr>\n";
    }
    Program program(true);
    TkEdit *document = program.main.New1Click();
    KEditor *editor = document->editor();
    for (auto _ : state) {
        state.PauseTiming();
        editor->loadBytes(text);
        document->replaceWholeText(replaced, 0);
        runToIdle(*editor);
        state.ResumeTiming();
        editor->undo();
        editor->viewport()->repaint();
    }
}
BENCHMARK(BM_UndoReplaceAllOf100kMatchesIn500KB)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
