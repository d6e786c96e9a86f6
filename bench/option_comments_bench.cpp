// Finding "</title>" for the meta insert scans the whole document when it has no title.
#include "catalogue/core/option_comments.h"
#include "document/core/text_rules.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string documentWithoutTitle()
{
    std::string text;
    const std::string line = "<p>Some paragraph text with <b>tags</b> and </tit pieces.</p>\r\n";
    while (text.size() + line.size() <= kivet::kMaxDocumentLength)
        text += line;
    return text;
}

void metaOffsetInA500KbDocumentWithoutTitle(benchmark::State &state)
{
    const std::string text = documentWithoutTitle();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::metaInsertOffset(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(metaOffsetInA500KbDocumentWithoutTitle)->Unit(benchmark::kMicrosecond);

} // namespace
