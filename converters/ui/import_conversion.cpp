#include "converters/ui/import_conversion.h"

#include "converters/core/rtf_to_html.h"
#include "converters/core/tabs_to_table.h"
#include "document/core/new_page.h"
#include "document/core/text_rules.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/core/translate.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <new>
#include <string>

namespace {

std::string tooLongMessage()
{
    return kivet::fillIn(kivet::translate("Import",
                                          "The converted text would be longer than %1 "
                                          "characters.\r\nThe file stays as it was read."),
                         {std::to_string(kivet::kMaxDocumentLength)});
}

std::string noMemoryMessage()
{
    return kivet::translate("Import", "There is not enough memory to convert the file.\r\n"
                                      "The file stays as it was read.");
}

// Converts the loaded text into a page of that format and puts the result in its place in one
// edit, or leaves the loaded text and says why. The busy cursor goes when the
// guard does, also on failure, and before any message is shown.
template <typename Convert>
void convertDocument(TkEdit &document, const kivet::PageFormat &page, const Convert &convert)
{
    document.forgetFileName();
    std::string refusal;
    {
        const BusyCursor busy;
        try {
            const std::string converted = convert(document.text());
            // The result is a new text, not an edit of the one read: it must fit by itself.
            if (!kivet::fitsLengthLimit(kivet::characterCount(converted, page.encoding))) {
                refusal = tooLongMessage();
            } else {
                document.takePageFormat(page);
                document.replaceWholeText(converted, 0);
                document.editor()->startHistoryHere();
                document.SetMargins();
                document.editor()->setFocus();
            }
        } catch (const std::bad_alloc &) {
            refusal = noMemoryMessage();
        }
    }
    if (!refusal.empty())
        document.dialogs().inform(refusal);
}

} // namespace

void TabsToTable(TkEdit &document)
{
    // Rows end where the source's lines end; the table then takes the page's encoding and, on
    // an HTML5 page, its break (a classic page keeps the source's, as it always did).
    const kivet::Encoding source = document.encoding();
    const kivet::LineBreak lineBreak = document.lineBreak();
    const kivet::NewPageKind kind = document.host().runSettings().newPages;
    kivet::PageFormat page = kivet::newPageFormat(kind);
    if (kind == kivet::NewPageKind::Classic)
        page.lineBreak = lineBreak;
    convertDocument(document, page, [=](const std::string &text) {
        const std::string table = kivet::TabsToTable(text, lineBreak);
        return kivet::convertLineBreaks(kivet::convertText(table, source, page.encoding).text,
                                        page.lineBreak);
    });
}

void RTFtoHTML(TkEdit &document)
{
    // The fragment is the program's own text, with "\r\n" whatever the file used.
    const kivet::PageFormat page = kivet::newPageFormat(document.host().runSettings().newPages);
    convertDocument(document, page, [page](const std::string &text) {
        return kivet::toDocumentBreaks(
            kivet::fromProgramText(kivet::RTFtoHTML(text), page.encoding), page.lineBreak);
    });
}
