#include "catalogue/ui/insert_command.h"

#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/ui/document_window.h"

#include <QCoreApplication>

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

QString translatedText(const char *context, std::string_view text)
{
    // Translations are keyed by UTF-8; a caption of the upper half of Windows-1252 must be
    // converted before the look-up, which hands back an untranslated key as it is.
    const std::string utf8 = kivet::cp1252ToUtf8(text);
    return QCoreApplication::translate(context, utf8.c_str());
}
