#pragma once

// Every fixed insert of the bars and menus is one row of a table: a control's name, what the
// user sees, and the texts it puts around, before or in place of the selection.

#include "document/core/text_rules.h"

#include <string>
#include <string_view>

namespace kivet {

enum class InsertShape {
    Wrap,   // before-text, the selection, after-text
    Lead,   // before-text, the selection
    Fixed,  // before-text alone; the selection is removed
    Mailto, // "<a href="mailto:" selection "">" selection "</a>"
    Quote,  // "&quot;" selection without its first two double quotes "&quot;"
};

struct InsertRow
{
    std::string_view objectName;
    std::string_view caption;
    std::string_view hint;
    InsertShape shape;
    std::string_view before; // the fixed text of a Fixed row
    std::string_view after;
};

// The text that replaces the selection when the row's control is used: the row's literals in
// the document's line break, the selection as it stands.
std::string insertedText(InsertShape shape, std::string_view before, std::string_view after,
                         std::string_view selection, LineBreak lineBreak = LineBreak::CrLf);

inline std::string insertedText(const InsertRow &row, std::string_view selection,
                                LineBreak lineBreak = LineBreak::CrLf)
{
    return insertedText(row.shape, row.before, row.after, selection, lineBreak);
}

} // namespace kivet
