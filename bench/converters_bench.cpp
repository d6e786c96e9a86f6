// The two imports on large inputs: a tab-delimited table and a word processor's RTF.
#include "converters/core/rtf_to_html.h"
#include "converters/core/tabs_to_table.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string>

namespace {

// Measures both imports on generated input that is built before the timed loop, so only the
// conversion counts. The benchmark argument is the size of the input in bytes, and the generators
// fill up to it with whole rows or paragraphs. The copy benchmark runs the table import once to
// learn its output, then times a copy of that, so its times compare with the import's at the same
// argument.
std::string tabText(size_t size)
{
    // Forty bytes with five cells, the fourth empty, so 500,000 bytes hold exactly 12,500 rows.
    const std::string row = "Gruy\xe8re\t12.50\tcheese, hard\t\t2026-12-22\r\n";
    std::string text;
    while (text.size() + row.size() <= size)
        text += row;
    return text;
}

// Paragraphs shaped like a word processor's output: groups per run, escapes, Unicode.
std::string rtfText(size_t size)
{
    std::string text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                       "{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator bench;}\r\n";
    const std::string paragraph =
        "\\pard\\plain \\s17\\loch\\sl276\\slmult1\\sb0\\sa140\\ql\\ltrpar{\\loch\r\n"
        "Thank you for the }{\\loch\\i\\loch lovely}{\\loch  afternoon at the caf\\u233\\'e9. "
        "The cr\\'e8me was }{\\loch\\b\\loch excellent}{\\loch , and your \\u8220\\'93secret"
        "\\u8221\\'94 recipe isn\\u8217\\'92t a secret \\u8212\\'97 \\u337\\'3f.\\tab end}\r\n"
        "\\par ";
    // The extra byte is kept for the brace that closes the group opened by the header.
    while (text.size() + paragraph.size() + 1 <= size)
        text += paragraph;
    return text + "}";
}

void BM_TabsToTable(benchmark::State &state)
{
    const std::string text = tabText(static_cast<size_t>(state.range(0)));
    size_t outputSize = 0;
    for (auto _ : state) {
        const std::string table = kivet::TabsToTable(text, kivet::LineBreak::CrLf);
        outputSize = table.size();
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["output_bytes"] = static_cast<double>(outputSize);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TabsToTable)->Arg(500 * 1000)->Arg(5 * 1000 * 1000)->Unit(benchmark::kMillisecond);

// The floor for TabsToTable: allocating and copying a buffer of its output's size.
void BM_TabsToTableOutputMemcpy(benchmark::State &state)
{
    const std::string text = tabText(static_cast<size_t>(state.range(0)));
    const std::string source = kivet::TabsToTable(text, kivet::LineBreak::CrLf);
    for (auto _ : state) {
        // The constructor also fills the buffer with zeros, so the measured floor includes that
        // pass over the memory.
        std::string copy(source.size(), '\0');
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_TabsToTableOutputMemcpy)
    ->Arg(500 * 1000)
    ->Arg(5 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond);

void BM_RTFtoHTML(benchmark::State &state)
{
    const std::string rtf = rtfText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const std::string html = kivet::RTFtoHTML(rtf);
        benchmark::DoNotOptimize(html.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_RTFtoHTML)->Arg(1000 * 1000)->Unit(benchmark::kMillisecond);

} // namespace
