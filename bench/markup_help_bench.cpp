// The work that help with markup adds to a key or a move of the caret, on the stretch of a
// tag-dense page that the editor hands it (128 KB on either side of the caret); the outline and
// the page check of a whole page.

#include "document/core/open_elements.h"
#include "document/core/outline.h"
#include "document/core/style_sheet_colours.h"
#include "document/core/tag_match.h"
#include "document/ui/page_check.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// size bytes of lines of up to 80 characters with up to ten tags each, a heading every fifth
// line and a <table> never closed among them.
std::string tagDensePage(size_t size = 256 * 1024)
{
    static const char *const lines[] = {
        "<p>The quick brown fox jumps over the lazy dog, and the dog sleeps on.</p>\r\n",
        "<table border=0 cellpadding=2 cellspacing=0 width=100%><tr><td>cell</td></tr>\r\n",
        "<a href=\"chapter-two.htm\">Chapter two - the return</a> &nbsp; <br>\r\n",
        "    <li>An item of a list with <strong>strong</strong> and <i>italic</i> words\r\n",
        "<h2>A heading of the page</h2>\r\n",
    };
    std::string text;
    for (size_t i = 0; text.size() < size; ++i)
        text += lines[i % 5];
    return text;
}

// "/" typed after "<" at the end of the stretch before the caret.
void completeEndTag(benchmark::State &state)
{
    const std::string before = tagDensePage().substr(0, 128 * 1024) + "<";
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::completeTyped(before, "/", true));
}
BENCHMARK(completeEndTag)->Unit(benchmark::kMicrosecond);

// The caret in a start tag whose partner is missing (the whole stretch after it is walked),
// in an end tag (the stretch before it is walked), and in plain text.
void partnerOfTagAtCaret(benchmark::State &state)
{
    const std::string text = tagDensePage();
    const char *const marks[] = {"<table", "</td>", "quick"};
    const size_t caret = text.find(marks[state.range(0)], 128 * 1024) + 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::matchingTag(text, caret));
}
BENCHMARK(partnerOfTagAtCaret)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The style sheets of the lines in view, with the 128 KB before them that the editor reads:
// arg 0 a page without a sheet, 1 a sheet at the top of that stretch still open in view.
void styleSheetsInView(benchmark::State &state)
{
    std::string text = tagDensePage(128 * 1024);
    if (state.range(0) == 1)
        text.insert(0, "<style>\r\n");
    const size_t from = text.size();
    for (int rule = 0; rule < 40; ++rule)
        text += "p.note > a:hover { color: #f00; margin: 0 auto } /* a comment */\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::styleSheetParts(text, from, text.size()));
}
BENCHMARK(styleSheetsInView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Go, Headings... and Options, Check page on a 500 KB page.
void headingsOf500KB(benchmark::State &state)
{
    const std::string page = tagDensePage(500'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::headings(page));
}
BENCHMARK(headingsOf500KB)->Unit(benchmark::kMillisecond);

void checkPageOf500KB(benchmark::State &state)
{
    const std::string page = tagDensePage(500'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkPage(page, kivet::Encoding::Windows1252));
}
BENCHMARK(checkPageOf500KB)->Unit(benchmark::kMillisecond);

} // namespace
