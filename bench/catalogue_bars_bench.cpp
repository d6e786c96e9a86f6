// Catalogue inserts into a large document through the real bar buttons and menu items.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "catalogue/ui/option_comments_menu.h"
#include "document/ui/editor.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Times two catalogue inserts, one by a click on a bar button and one by a direct call of a menu
// handler, in a document of just under 480,000 bytes. Each benchmark builds its own program
// outside the timed loop and does not restore the text between passes, so a pass works on what the
// earlier ones left.
std::string largeDocument()
{
    std::string text = "<html>\r\n<head>\r\n<title>Benchmark</title>\r\n</head>\r\n<body>\r\n";
    const std::string line = "<p>A paragraph with \x93quotes\x94 and <b>bold</b> words.</p>\r\n";
    while (text.size() + line.size() < 480'000)
        text += line;
    return text;
}

struct Program
{
    QTemporaryDir folder;
    NoDialogs dialogs;
    TkMain main{folder.path() + "/", &dialogs};
    TkEdit *document = main.New1Click();

    Program() { document->replaceWholeText(largeDocument(), 0); }
    ~Program() { closeWithoutQuestions(main); }
};

void formBodyButtonIn500KB(benchmark::State &state)
{
    Program program;
    auto *button = program.main.findChild<QToolButton *>("kFormBody");
    int offset = 1000;
    for (auto _ : state) {
        program.document->setSelStart(offset);
        program.document->setSelLength(5);
        button->click();
        // Moves the selection on through the text: 1000, 8919 and so on to 396950, then 404869
        // wraps to 4869. The five selected characters end at 400004 at most, inside the starting
        // text.
        offset = (offset + 7919) % 400'000;
    }
}
BENCHMARK(formBodyButtonIn500KB)->Unit(benchmark::kMicrosecond);

void metaTagsIn500KB(benchmark::State &state)
{
    Program program;
    for (auto _ : state)
        kmenuPasteMetaClick(*program.document);
}
BENCHMARK(metaTagsIn500KB)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
