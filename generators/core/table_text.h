#pragma once

// The table designer's skeleton: an empty table of equal cells built from the designer's
// settings, ready to replace the selection in one edit.

#include <string>

namespace kivet {

struct TableSettings
{
    int rows = 1;    // 1 to 50
    int columns = 1; // 1 to 25
    int border = 0;
    int cellpadding = 0;
    int cellspacing = 0;
    int width = 580;
    int height = 300;
    bool comments = true; // a comment naming row and column before every cell
    bool centred = false; // the table wrapped in <center> tags
};

// Lines are separated by "\r\n"; the text starts and ends with a line break so the table
// stands on lines of its own.
std::string tableText(const TableSettings &settings);

} // namespace kivet
