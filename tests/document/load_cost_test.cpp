#include "document/core/load_cost.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

constexpr std::uint64_t MB = 1000 * 1000;

TEST(LoadCost, TheControlsBytesLinesAndLongestLineAreMeasured)
{
    const struct
    {
        std::string_view text;
        Encoding encoding;
        TextMeasure measure;
    } cases[] = {
        {"", Encoding::Windows1252, {0, 1, 0}},
        {"abc", Encoding::Windows1252, {3, 1, 3}},
        {"ab\r\ncdef\r\n", Encoding::Windows1252, {10, 3, 4}},
        {"a\rbc\ndef", Encoding::Utf8, {8, 3, 3}},
        {"\n\n\n", Encoding::Utf8, {3, 4, 0}},
        // In the control a Windows-1252 letter takes two bytes, the euro sign three; UTF-8 text
        // goes in as it is.
        {"\xe9t\xe9", Encoding::Windows1252, {5, 1, 5}},
        {"\x80 \x81", Encoding::Windows1252, {6, 1, 6}},
        {"\xc3\xa9t\xc3\xa9", Encoding::Utf8, {5, 1, 5}},
        {std::string_view("a\0b", 3), Encoding::Windows1252, {3, 1, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(measureText(c.text, c.encoding), c.measure) << c.text;
}

TEST(LoadCost, TheLongestLineCostsMost)
{
    const struct
    {
        std::uint64_t fileBytes;
        TextMeasure text;
        std::uint64_t cost;
    } cases[] = {
        {0, {0, 1, 0}, 12},
        // 100 MB without a break, as measured: about 0.9 GB at its peak; 100 MB of breaks
        // about 1.4 GB.
        {100 * MB, {100 * MB, 1, 100 * MB}, 1200 * MB + 12},
        {100 * MB, {100 * MB, 100 * MB + 1, 0}, 1700 * MB + 12},
        // 900 MB of NUL bytes in one line, which the size cap lets through on 8 GiB.
        {900 * MB, {900 * MB, 1, 900 * MB}, 10800 * MB + 12},
        // A common page: 1 MB in short lines.
        {MB, {MB, 20000, 200}, 5 * MB + 240000 + 1400},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(loadCost(c.fileBytes, c.text), c.cost) << c.fileBytes;
        EXPECT_LE(leastLoadCost(c.fileBytes), c.cost) << c.fileBytes;
    }
    EXPECT_EQ(leastLoadCost(900 * MB), 4500 * MB + 12);
}

TEST(LoadCost, ALoadThatDoesNotFitIsRefusedWithBothFigures)
{
    EXPECT_EQ(loadRefusal(1000, 1000), std::nullopt);
    EXPECT_EQ(loadRefusal(10800 * MB, 6ull << 30),
              "Opening it would take about 10 GiB of memory, more than the 6.0 GiB that are free "
              "on this computer.");
}

TEST(LoadCost, FreeMemoryIsReadFromTheSystemsFiles)
{
    EXPECT_EQ(memAvailableOf("MemTotal:       24576000 kB\nMemFree:        18000000 kB\n"
                             "MemAvailable:   22547088 kB\nBuffers: 1 kB\n"),
              22547088ull * 1024);
    EXPECT_EQ(memAvailableOf("MemTotal: 1 kB\n"), std::nullopt);
    EXPECT_EQ(memAvailableOf(""), std::nullopt);

    EXPECT_EQ(groupRoom("4294967296\n", "1073741824\n"), 3221225472ull);
    EXPECT_EQ(groupRoom("max\n", "1073741824\n"), std::nullopt);
    EXPECT_EQ(groupRoom("100\n", "200\n"), 0u);
    EXPECT_EQ(groupRoom("", ""), std::nullopt);
    EXPECT_GT(availableMemory(), 0u);
}

} // namespace
