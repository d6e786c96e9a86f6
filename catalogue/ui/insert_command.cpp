#include "catalogue/ui/insert_command.h"

#include "document/core/charset.h"
#include "document/ui/document_window.h"

void runInsert(TkEdit &edit, const kivet::InsertRow &row)
{
    using enum kivet::InsertShape;
    switch (row.shape) {
    case Wrap:
    case Lead:
        edit.WrapSelection(std::string(row.before), std::string(row.after));
        break;
    case Fixed:
        edit.ReplaceSelection(std::string(row.before));
        break;
    case Mailto:
    case Quote:
        // Their literals hold no line break, so only the selection's own breaks are in the text.
        edit.replaceSelectionVerbatim(kivet::insertedText(row, edit.SelText()));
        break;
    }
}

QString catalogueText(std::string_view text)
{
    return QString::fromStdString(kivet::cp1252ToUtf8(text));
}
