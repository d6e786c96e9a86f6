#include "catalogue/ui/insert_command.h"

#include "document/core/charset.h"
#include "document/ui/document_window.h"

void runInsert(TkEdit &edit, const kivet::InsertRow &row)
{
    edit.replaceSelectionVerbatim(kivet::insertedText(row, edit.SelText(), edit.lineBreak()));
}

QString catalogueText(std::string_view text)
{
    return QString::fromStdString(kivet::cp1252ToUtf8(text));
}
