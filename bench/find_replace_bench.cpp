// Find and replace on large documents: Replace All with many matches and a find that has
// to go through the whole text.
#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/core/find_commands.h"
#include "document/ui/editor.h"
#include "document/ui/find_dialogs.h"
#include "document/ui/find_replace.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace kivet;

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// 5,000 lines of 100 characters, each with 20 "<br>": 100,000 matches in 500,000 characters.
std::string brokenLines()
{
    return repeated(repeated("<br>x", 19) + "<br>\n", 5000);
}

// A main window with one document window holding text, and the document's find and replace.
struct DocumentWindow
{
    explicit DocumentWindow(const std::string &text)
        : main(folder.path() + "/", &dialogs), document(main.New1Click()),
          findReplace(document->findChild<FindReplace *>())
    {
        document->editor()->loadBytes(text);
    }
    ~DocumentWindow() { closeWithoutQuestions(main); }

    NoDialogs dialogs;
    QTemporaryDir folder;
    TkMain main;
    TkEdit *document;
    FindReplace *findReplace;
};

void withMinMax(benchmark::internal::Benchmark *b)
{
    b->ComputeStatistics(
        "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics(
        "max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
    b->Unit(benchmark::kMillisecond);
}

// 100,000 matches in 500,000 characters, replaced by a text of the same length.
void BM_ReplaceAll100kMatchesIn500KB(benchmark::State &state)
{
    const std::string text = brokenLines();
    for (auto _ : state) {
        SearchFields fields{"", "<BR>", "<hr>"};
        SearchOutcome outcome = replaceAll({text, {0, 0}, LineBreak::CrLf}, fields);
        benchmark::DoNotOptimize(outcome.newText->data());
    }
}
BENCHMARK(BM_ReplaceAll100kMatchesIn500KB)->Apply(withMinMax);

// A 5 MB page whose only match is its closing tag.
std::string pageOf5MB()
{
    return repeated(
               "<p>Some text of a paragraph, with <b>bold</b> and <i>italic</i> words.</p>\r\n",
               5000000 / 77) +
           "</HTML>";
}

void BM_FindNextThrough5MB(benchmark::State &state)
{
    const std::string text = pageOf5MB();
    for (auto _ : state) {
        SearchOutcome outcome = findNext({text, {0, 0}, LineBreak::CrLf}, "</html>");
        benchmark::DoNotOptimize(outcome.match->start);
    }
}
BENCHMARK(BM_FindNextThrough5MB)->Apply(withMinMax);

// The same Replace All through the document window: the text leaves the editor control, is
// replaced and goes back in one edit. Each run turns the tags back, so every run replaces.
void BM_ReplaceAll100kMatchesInTheDocumentWindow(benchmark::State &state)
{
    DocumentWindow window(brokenLines());
    auto *replaceDialog = window.document->findChild<ReplaceDialog *>("ReplaceDialog1");
    bool forth = true;
    for (auto _ : state) {
        replaceDialog->setFindText(forth ? "<br>" : "<hr>");
        replaceDialog->setReplaceText(forth ? "<hr>" : "<br>");
        window.findReplace->DoReplaceAll();
        forth = !forth;
    }
    if (window.document->text().compare(0, 4, forth ? "<br>" : "<hr>") != 0)
        state.SkipWithError("nothing was replaced");
}
BENCHMARK(BM_ReplaceAll100kMatchesInTheDocumentWindow)->Apply(withMinMax);

// The same find from the Find dialog of a document window, the text read out of the control.
void BM_FindNextThrough5MBInTheDocumentWindow(benchmark::State &state)
{
    DocumentWindow window(pageOf5MB());
    window.document->findChild<FindDialog *>("FindDialog1")->setFindText("</html>");
    for (auto _ : state) {
        window.document->setSelStart(0);
        window.findReplace->FindDialog1Find();
    }
    if (window.document->SelLength() != 7)
        state.SkipWithError("nothing was found");
}
BENCHMARK(BM_FindNextThrough5MBInTheDocumentWindow)->Apply(withMinMax);

} // namespace
