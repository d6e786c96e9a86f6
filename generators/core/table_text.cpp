/*
 * Writes the table markup in one pass: a head with the attributes, the cells row by row, then the
 * tail. The head already opens the first row, so the loop only closes rows and opens the following
 * ones. Head and tail are both chosen by the centred setting and have to be changed as a pair. No
 * setting is checked against its range here.
 */
#include "generators/core/table_text.h"

#include <charconv>
#include <string_view>

namespace kivet {

namespace {

constexpr std::string_view kCentredHead = "\r\n<center>\r\n<table border=";
constexpr std::string_view kPlainHead = "\r\n<table border=";
constexpr std::string_view kCell =
    "\r\n<td colspan=1 rowspan=1 valign=top align=left>\r\n\r\n</td>";
constexpr std::string_view kRowBreak = "\r\n</tr>\r\n<tr>";
constexpr std::string_view kLastRowEnd = "\r\n</tr>\r\n";
constexpr std::string_view kPlainTail = "</table>\r\n";
constexpr std::string_view kCentredTail = "</table>\r\n</center>\r\n";

void appendNumber(std::string &out, int value)
{
    // Sixteen characters hold any 32-bit int with its sign, so the conversion cannot run out of
    // room.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void appendCellComment(std::string &out, int row, int column)
{
    out += "\r\n<!-- row ";
    appendNumber(out, row);
    out += " : column ";
    appendNumber(out, column);
    out += " -->";
}

} // namespace

std::string tableText(const TableSettings &settings)
{
    // A comment takes 25 fixed characters plus its digits: 29 for row 50, column 25.
    constexpr std::size_t kCommentReserve = 32;
    // Negative counts become 0 before the cast; as std::size_t they would turn into a huge
    // reservation.
    const std::size_t cells = std::size_t(settings.rows > 0 ? settings.rows : 0) *
                              std::size_t(settings.columns > 0 ? settings.columns : 0);
    std::string out;
    out.reserve(160 + cells * (kCell.size() + (settings.comments ? kCommentReserve : 0)) +
                std::size_t(settings.rows > 0 ? settings.rows : 0) * kRowBreak.size());

    out += settings.centred ? kCentredHead : kPlainHead;
    appendNumber(out, settings.border);
    out += " cellpadding=";
    appendNumber(out, settings.cellpadding);
    out += " cellspacing=";
    appendNumber(out, settings.cellspacing);
    out += " width=";
    appendNumber(out, settings.width);
    out += " height=";
    appendNumber(out, settings.height);
    out += ">\r\n<tr>";

    for (int row = 1; row <= settings.rows; ++row) {
        for (int column = 1; column <= settings.columns; ++column) {
            if (settings.comments)
                appendCellComment(out, row, column);
            out += kCell;
        }
        // With two rows, the first ends by opening the second and the second only closes itself.
        // With no rows the tag opened by the head would stay open.
        out += row < settings.rows ? kRowBreak : kLastRowEnd;
    }

    out += settings.centred ? kCentredTail : kPlainTail;
    return out;
}

} // namespace kivet
