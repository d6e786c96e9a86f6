// Case conversion of a full-size selection against a plain copy of the same bytes: the
// conversion is one table look-up per byte and should stay within a small factor of memcpy.
#include "catalogue/core/case_mapping.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

std::string selectionOfMaximumLength()
{
    const std::string_view line =
        "hELLO wORLD, mary-anne (note) \xE9t\xC9 caf\xE9 <H1>&NBSP;</H1>\r\n";
    std::string text;
    while (text.size() + line.size() <= kivet::kMaxDocumentLength)
        text += line;
    text.resize(kivet::kMaxDocumentLength, 'x');
    return text;
}

void caseBench(benchmark::State &state, kivet::CaseCommand command)
{
    const auto text = selectionOfMaximumLength();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivet::changedCase(command, text, kivet::LineBreak::CrLf));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_TitleCase500K(benchmark::State &state)
{
    caseBench(state, kivet::CaseCommand::Title);
}
void BM_UpperCase500K(benchmark::State &state)
{
    caseBench(state, kivet::CaseCommand::Upper);
}

void BM_Memcpy500K(benchmark::State &state)
{
    const auto text = selectionOfMaximumLength();
    for (auto _ : state) {
        std::string copy(text.size(), '\0');
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

} // namespace

BENCHMARK(BM_TitleCase500K);
BENCHMARK(BM_UpperCase500K);
BENCHMARK(BM_Memcpy500K);
