#include "converters/core/tabs_to_table.h"

#include <array>

namespace kivet {

namespace {

// The program's texts of the table, with "\r\n" where the document's break goes.
constexpr std::string_view kFrameHead = "<!-- begin table import -->\r\n"
                                        "<table border=1 cellpadding=0 cellspacing=0 width=580 "
                                        "height=300>\r\n<tr>\r\n"
                                        "<td colspan=1 rowspan=1 valign=top align=left>";
constexpr std::string_view kFrameTail = "</td>\r\n</tr>\r\n</table>\r\n<!-- end table import -->";
// A line break becomes a row end whose "</tr><tr>" the row split then puts on lines of their own.
constexpr std::string_view kRowBreak = "</td>\r\n</tr>\r\n<tr>\r\n"
                                       "<td colspan=1 rowspan=1 valign=top align=left>";
constexpr std::string_view kCellBreak = "</td>\r\n<td colspan=1 rowspan=1 valign=top align=left>";
constexpr std::string_view kRowSplitFrom = "</tr><tr>";
constexpr std::string_view kRowSplitTo = "\r\n</tr>\r\n<tr>\r\n";

// What replaces a spot of the source; the frame's tail follows the end of the text.
enum Piece { RowBreak, CellBreak, RowSplit, EndOfText };

// The replacements cannot form a break, a tab or "</tr><tr>" with their neighbours (each begins
// with "<" or "\r" and ends with ">" or "\n", and "</tr><tr>" overlaps no copy of itself), so
// one left-to-right pass gives what the three whole-text substitutions give one after another.
// emit(run, piece) receives the source bytes up to a replaced spot and what replaces it.
template <typename Emit> void convert(std::string_view text, LineBreak lineBreak, const Emit &emit)
{
    const char breakLead = lineBreak == LineBreak::Lf ? '\n' : '\r';
    std::array<bool, 256> special{};
    special[static_cast<unsigned char>('\t')] = true;
    special[static_cast<unsigned char>('<')] = true;
    special[static_cast<unsigned char>(breakLead)] = true;

    const size_t size = text.size();
    size_t runStart = 0;
    size_t i = 0;
    while (i < size) {
        const char c = text[i];
        if (!special[static_cast<unsigned char>(c)]) {
            ++i;
            continue;
        }
        Piece piece = EndOfText;
        size_t length = 1;
        if (c == '\t') {
            piece = CellBreak;
        } else if (c == '<') {
            if (text.substr(i, kRowSplitFrom.size()) == kRowSplitFrom) {
                piece = RowSplit;
                length = kRowSplitFrom.size();
            }
        } else if (lineBreak == LineBreak::Lf) {
            piece = RowBreak;
        } else if (i + 1 < size && text[i + 1] == '\n') {
            piece = RowBreak;
            length = 2;
        }
        if (piece == EndOfText) {
            ++i;
            continue;
        }
        emit(text.substr(runStart, i - runStart), piece);
        i += length;
        runStart = i;
    }
    emit(text.substr(runStart), EndOfText);
}

} // namespace

std::string TabsToTable(std::string_view text, LineBreak lineBreak)
{
    const std::string head = toDocumentBreaks(kFrameHead, lineBreak);
    const std::string pieces[] = {
        toDocumentBreaks(kRowBreak, lineBreak), toDocumentBreaks(kCellBreak, lineBreak),
        toDocumentBreaks(kRowSplitTo, lineBreak), toDocumentBreaks(kFrameTail, lineBreak)};

    // Sizing the result first lets the second pass write it without growing the buffer.
    size_t length = head.size();
    convert(text, lineBreak, [&](std::string_view run, Piece piece) {
        length += run.size() + pieces[piece].size();
    });
    std::string out;
    out.reserve(length);
    out += head;
    convert(text, lineBreak, [&](std::string_view run, Piece piece) {
        out += run;
        out += pieces[piece];
    });
    return out;
}

} // namespace kivet
