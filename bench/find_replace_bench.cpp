// Find and replace on large documents: Replace All with many matches and a find that has
// to go through the whole text.
#include "document/core/find_commands.h"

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
    const std::string text = repeated("<br>x", 100000);
    for (auto _ : state) {
        SearchFields fields{"", "<BR>", "<hr>"};
        SearchOutcome outcome = replaceAll({text, {0, 0}, LineBreak::CrLf}, fields);
        benchmark::DoNotOptimize(outcome.newText->data());
    }
}
BENCHMARK(BM_ReplaceAll100kMatchesIn500KB)->Apply(withMinMax);

// A 5 MB page whose only match is its closing tag.
void BM_FindNextThrough5MB(benchmark::State &state)
{
    std::string text =
        repeated("<p>Some text of a paragraph, with <b>bold</b> and <i>italic</i> words.</p>\r\n",
                 5000000 / 77);
    text += "</HTML>";
    for (auto _ : state) {
        SearchOutcome outcome = findNext({text, {0, 0}, LineBreak::CrLf}, "</html>");
        benchmark::DoNotOptimize(outcome.match->start);
    }
}
BENCHMARK(BM_FindNextThrough5MB)->Apply(withMinMax);

} // namespace
