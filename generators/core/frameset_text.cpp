/*
 * Builds the frameset markup as two strings from the grid's ticks and captions. The head gets the
 * list of row heights first, then one frame or one nested frameset per row that has cells, and
 * finally the opening noframes tag that the tail closes. The grid is only read, and no caption is
 * checked to be a number. A row's columns run up to its highest ticked cell, so the ticked cells
 * should stand together at the left before the call.
 */
#include "generators/core/frameset_text.h"

namespace kivet {

namespace {

constexpr std::string_view kFrameLineStart =
    "   <frame scrolling=yes name=\"_blank\" marginwidth=0 marginheight=0 noresize src=\"";
constexpr std::string_view kNestedStart =
    "   <frameset frameborder=yes border=0 bordercolor=\"#000000\" cols=\"";
// The comments variant has always written this one case with a doubled blank.
constexpr std::string_view kNestedStartRow1FiveColumns =
    "   <frameset  frameborder=yes border=0 bordercolor=\"#000000\" cols=\"";
constexpr std::string_view kNestedEnd = "   </frameset>\r\n";
constexpr std::string_view kFramesStartComment = "<!-- frame starts -->\r\n";
constexpr std::string_view kHeadEndComment = "<!-- frame tags end, begin noframes body -->\r\n";
constexpr std::string_view kTailWithComments =
    "\r\n\r\n<!-- noframes body ends -->\r\n</noframes>\r\n";
constexpr std::string_view kTailPlain = "\r\n\r\n</noframes>\r\n";

// On a compacted row this equals the number of ticked cells; 0 means that none is ticked.
int highestTickedCell(const FrameRow &row)
{
    for (int j = kFrameColumns; j >= 1; --j) {
        if (row.cells[j - 1].ticked)
            return j;
    }
    return 0;
}

void appendRowComment(std::string &out, int row, int columns)
{
    out += "<!-- row ";
    out += std::to_string(row);
    out += " : ";
    out += std::to_string(columns);
    out += columns == 1 ? " column -->\r\n" : " columns -->\r\n";
}

void appendRow(std::string &out, const FrameRow &row, int rowNumber, int columns,
               std::string_view frameLine, bool comments)
{
    if (comments)
        appendRowComment(out, rowNumber, columns);
    // A single column fills the row by itself, so it needs no nested frameset and its width
    // caption is not written.
    if (columns == 1) {
        out += frameLine;
        return;
    }
    const bool doubledBlank = comments && rowNumber == 1 && columns == 5;
    out += doubledBlank ? kNestedStartRow1FiveColumns : kNestedStart;
    // Cells "30" and "70" give cols="30%,70%"; the loop below then adds one frame for each width.
    for (int j = 1; j <= columns; ++j) {
        if (j > 1)
            out += ',';
        out += row.cells[j - 1].caption;
        out += '%';
    }
    out += "\">\r\n";
    for (int j = 1; j <= columns; ++j)
        out += frameLine;
    out += kNestedEnd;
}

} // namespace

std::string_view framesTestDocument(std::string_view fieldText)
{
    // The comparison is exact, so the field's text must already be in the program's encoding. An
    // empty result leaves src="" in the frames.
    return fieldText == kFramesTestStartText ? std::string_view() : fieldText;
}

FramesetBlocks framesetBlocks(const FramesGrid &grid, std::string_view testDocument, bool comments)
{
    // Built once, because all frames of the set are the same line.
    std::string frameLine(kFrameLineStart);
    frameLine += testDocument;
    frameLine += "\">\r\n";

    std::string head = "\r\n\r\n";
    if (comments)
        head += kFramesStartComment;
    head += "<frameset rows=\"";
    bool firstRow = true;
    for (int i = 1; i <= kFrameRows; ++i) {
        if (!grid.row(i).box.ticked)
            continue;
        // The comma depends on the rows written so far, not on i: rows 2 and 4 with "40" and "60"
        // give rows="40%,60%".
        if (!firstRow)
            head += ',';
        head += grid.row(i).box.caption;
        head += '%';
        firstRow = false;
    }
    head += "\">\r\n";

    for (int i = 1; i <= kFrameRows; ++i) {
        const FrameRow &row = grid.row(i);
        const int columns = highestTickedCell(row);
        if (row.box.ticked && columns > 0)
            appendRow(head, row, i, columns, frameLine, comments);
    }

    head += "\r\n</frameset>\r\n";
    head += comments ? kHeadEndComment : std::string_view("\r\n");
    head += "<noframes>\r\n";
    return {std::move(head), std::string(comments ? kTailWithComments : kTailPlain)};
}

} // namespace kivet
