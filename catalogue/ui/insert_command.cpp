#include "catalogue/ui/insert_command.h"

#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/ui/document_window.h"

void runInsert(TkEdit &edit, const kivet::InsertRow &row)
{
    // The row's texts are Windows-1252; the selection is already in the document's encoding.
    const std::string before = kivet::fromProgramText(row.before, edit.encoding());
    const std::string after = kivet::fromProgramText(row.after, edit.encoding());
    edit.replaceSelectionVerbatim(
        kivet::insertedText(row.shape, before, after, edit.SelText(), edit.lineBreak()));
}

QString catalogueText(std::string_view text)
{
    return QString::fromStdString(kivet::cp1252ToUtf8(text));
}
