/*
 * Checks how characterAtLineColumn() turns a line and column, both counted from 1, into an offset
 * counted from 0.
 */
#include "document/core/line_column.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(LineColumn, CharacterOffsetsOfLinesAndColumns)
{
    struct Case
    {
        const char *text;
        Encoding encoding;
        int line;
        int column;
        std::size_t offset;
    };
    // CR LF, LF and a lone CR each end a line. Positions past the end are clamped, and 0:0 gives
    // 0.
    const Case cases[] = {
        {"abc", Encoding::Windows1252, 1, 1, 0},
        {"abc", Encoding::Windows1252, 1, 3, 2},
        {"abc", Encoding::Windows1252, 1, 9, 3},
        {"ab\r\ncd\nef\rgh", Encoding::Windows1252, 2, 2, 5},
        {"ab\r\ncd\nef\rgh", Encoding::Windows1252, 3, 1, 7},
        {"ab\r\ncd\nef\rgh", Encoding::Windows1252, 4, 2, 11},
        {"ab\r\ncd", Encoding::Windows1252, 7, 1, 6},
        {"ab\r\n", Encoding::Windows1252, 2, 1, 4},
        {"caf\xc3\xa9\nd\xc3\xa9j\xc3\xa0", Encoding::Utf8, 2, 3, 7},
        {"caf\xe9\nx", Encoding::Windows1252, 2, 1, 5},
        {"", Encoding::Utf8, 1, 1, 0},
        {"abc", Encoding::Windows1252, 0, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(characterAtLineColumn(c.text, c.encoding, c.line, c.column), c.offset)
            << c.text << " " << c.line << ":" << c.column;
}
