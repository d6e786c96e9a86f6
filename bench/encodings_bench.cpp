// The same pages as Windows-1252 and as UTF-8: opening a file of 5 MB, and find and Replace
// All in 500 KB, through the document window. Argument 0 is Windows-1252, 1 is UTF-8; the
// UTF-8 page holds the same characters, so it has a few more bytes.
#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/core/charset.h"
#include "document/core/find_commands.h"
#include "document/ui/editor.h"
#include "document/ui/find_dialogs.h"
#include "document/ui/find_replace.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

using kivet::Encoding;

// Lines of a page in French, with curly quotes and dashes: one non-ASCII character in about
// twenty, each of two or three bytes in UTF-8.
std::string windows1252Page(std::size_t size)
{
    static const char *const lines[] = {
        "<p>L'\xE9l\xE8ve \x93studieux\x94 r\xE9p\xE8te sa le\xE7on \x96 encore une "
        "fois.</p><br>\n",
        "<li>Caf\xE9, cr\xE8me br\xFBl\xE9"
        "e et g\xE2teau \xE0 la fran\xE7"
        "aise</li>\n",
        "<a href=\"page-deux.htm\">Page deux \x97 la suite</a> &nbsp; <br>\n",
        "    <td>Une cellule d'un tableau avec <b>gras</b> et <i>italique</i></td>\n",
    };
    std::string text = "<html>\n<head>\n<title>Banc d'essai</title>\n</head>\n<body>\n";
    for (std::size_t i = 0; text.size() < size; ++i)
        text += lines[i % 4];
    text.resize(size);
    return text + "</HTML>\n";
}

std::string page(Encoding encoding, std::size_t size)
{
    const std::string text = windows1252Page(size);
    return encoding == Encoding::Utf8 ? kivet::cp1252ToUtf8(text) : text;
}

Encoding encodingOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? Encoding::Windows1252 : Encoding::Utf8;
}

struct Program
{
    Program() : main(folder.path() + "/", &dialogs) {}
    ~Program() { main.close(); }

    std::string write(const std::string &bytes)
    {
        const std::string path = folder.path().toStdString() + "/page.htm";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    NoDialogs dialogs;
    QTemporaryDir folder;
    TkMain main;
};

// Reading the file, recognising its encoding and showing the first screen of it.
void BM_Open5MB(benchmark::State &state)
{
    Program program;
    const std::string path = program.write(page(encodingOf(state), 5'000'000));
    TkEdit *document = program.main.New1Click();
    document->resize(1000, 700);
    for (auto _ : state) {
        document->LoadDocument(path);
        document->editor()->viewport()->repaint();
    }
    if (document->encoding() != encodingOf(state))
        state.SkipWithError("the page was not recognised");
}
BENCHMARK(BM_Open5MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Find Next of a word that only the last line holds, in any case.
void BM_FindNextThrough500KB(benchmark::State &state)
{
    Program program;
    TkEdit *document = program.main.New1Click();
    document->LoadDocument(program.write(page(encodingOf(state), 500'000)));
    auto *findReplace = document->findChild<FindReplace *>();
    document->findChild<FindDialog *>("FindDialog1")->setFindText("</html>");
    for (auto _ : state) {
        document->setSelStart(0);
        findReplace->FindDialog1Find();
    }
    if (document->SelLength() != 7)
        state.SkipWithError("nothing was found");
}
BENCHMARK(BM_FindNextThrough500KB)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Replace All of an accented word, in and out of the other case, about 6,000 matches; each
// run turns them back, so every run replaces.
void BM_ReplaceAllIn500KB(benchmark::State &state)
{
    Program program;
    TkEdit *document = program.main.New1Click();
    document->LoadDocument(program.write(page(encodingOf(state), 500'000)));
    auto *findReplace = document->findChild<FindReplace *>();
    auto *replaceDialog = document->findChild<ReplaceDialog *>("ReplaceDialog1");
    const QString lower = QString::fromUtf8("caf\xC3\xA9");
    const QString upper = QString::fromUtf8("CAF\xC3\x89");
    bool forth = true;
    for (auto _ : state) {
        replaceDialog->setFindText(forth ? lower : upper);
        replaceDialog->setReplaceText(forth ? upper : lower);
        document->setSelStart(0);
        findReplace->DoReplaceAll();
        forth = !forth;
    }
    if (document->text().find(encodingOf(state) == Encoding::Utf8 ? "CAF\xC3\x89" : "CAF\xC9") ==
            std::string::npos &&
        document->text().find(encodingOf(state) == Encoding::Utf8 ? "caf\xC3\xA9" : "caf\xE9") ==
            std::string::npos)
        state.SkipWithError("nothing was replaced");
}
BENCHMARK(BM_ReplaceAllIn500KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The search alone, without the control: a needle with an accented letter.
void BM_FoldedSearchOf500KB(benchmark::State &state)
{
    const Encoding encoding = encodingOf(state);
    const std::string text = page(encoding, 500'000);
    const std::string needle = kivet::fromProgramText("g\xC2teau \xE0 LA FRAN\xC7"
                                                      "AISE!",
                                                      encoding);
    for (auto _ : state) {
        kivet::SearchOutcome outcome =
            kivet::findNext({text, {0, 0}, kivet::LineBreak::Lf, encoding}, needle);
        benchmark::DoNotOptimize(outcome.message.data());
    }
}
BENCHMARK(BM_FoldedSearchOf500KB)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
