// The designers' texts and where the frameset goes in a document at the length limit.
#include "document/core/text_rules.h"
#include "generators/core/frameset_placement.h"
#include "generators/core/frameset_text.h"
#include "generators/core/table_text.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace kivet;

// A page of about 500 KB whose closing tags stand at its end, so the searches read it all.
std::string largeDocument()
{
    std::string text = "<html>\r\n<head>\r\n<title></title>\r\n";
    const std::string line = "<p>Some text of a long page, with a <b>tag</b> or two.</p>\r\n";
    while (text.size() + line.size() < 499000)
        text += line;
    text += "</head>\r\n<body>\r\n</body>\r\n</html>";
    return text;
}

FramesGrid sixBySixGrid()
{
    FramesGrid grid;
    for (int i = 1; i <= kFrameRows; ++i) {
        grid.row(i).box.ticked = true;
        for (int j = 1; j <= kFrameColumns; ++j)
            grid.cell(i, j).ticked = true;
    }
    return grid;
}

void BM_LargestTableText(benchmark::State &state)
{
    const TableSettings largest{50, 25, 20, 20, 20, 800, 600, true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(tableText(largest));
}
BENCHMARK(BM_LargestTableText)->Unit(benchmark::kMicrosecond);

void BM_FramesetBlocksAndPlacement(benchmark::State &state)
{
    const std::string text = largeDocument();
    FramesGrid grid = sixBySixGrid();
    for (auto _ : state) {
        grid.compact();
        const auto blocks = framesetBlocks(grid, "test.htm", true);
        benchmark::DoNotOptimize(framesetPlacement(text, blocks.head));
    }
}
BENCHMARK(BM_FramesetBlocksAndPlacement)->Unit(benchmark::kMicrosecond);

} // namespace
