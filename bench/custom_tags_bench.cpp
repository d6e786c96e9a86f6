// Reading and writing a large tag list: 100000 entries of about 30 bytes.
#include "customtags/core/custom_tag_list.h"

#include <benchmark/benchmark.h>

namespace {

std::string largeTagFile()
{
    std::vector<std::string> tags;
    for (int i = 0; i < 100000; ++i)
        tags.push_back("<span class=\"c" + std::to_string(i) + "\">~</span>");
    return kivet::formatCustomTags(tags);
}

void BM_ParseCustomTags(benchmark::State &state)
{
    const std::string bytes = largeTagFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::parseCustomTags(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseCustomTags)->Unit(benchmark::kMillisecond);

void BM_FormatCustomTags(benchmark::State &state)
{
    const auto tags = kivet::parseCustomTags(largeTagFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::formatCustomTags(tags));
}
BENCHMARK(BM_FormatCustomTags)->Unit(benchmark::kMillisecond);

} // namespace
