/*
 * Checks that parseLineTarget() accepts a line with an optional column, both from 1, and returns
 * nullopt for other text.
 */
#include "document/core/line_target.h"

#include <gtest/gtest.h>

using kivet::LineTarget;
using kivet::parseLineTarget;

TEST(LineTarget, ReadsALineOrALineAndAColumn)
{
    // A missing column means 1. Spaces may surround a number but not split it, and 1000000000 is
    // the largest line accepted.
    const std::pair<const char *, std::optional<LineTarget>> cases[] = {
        {"12", LineTarget{12, 1}},
        {" 3 : 7 ", LineTarget{3, 7}},
        {"1000000000", LineTarget{1000000000, 1}},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"4:0", std::nullopt},
        {"4:", std::nullopt},
        {":4", std::nullopt},
        {"-2", std::nullopt},
        {"2:3:4", std::nullopt},
        {"1 2", std::nullopt},
        {"1000000001", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseLineTarget(text), expected) << '"' << text << '"';
}
