#include "converters/ui/import_conversion.h"

#include "converters/core/rtf_to_html.h"
#include "converters/core/tabs_to_table.h"
#include "document/core/text_rules.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <new>
#include <string>

namespace {

std::string tooLongMessage()
{
    return "The converted text would be longer than " + std::to_string(kivet::kMaxDocumentLength) +
           " characters.\r\nThe file stays as it was read.";
}

constexpr const char *kNoMemoryMessage = "There is not enough memory to convert the file.\r\n"
                                         "The file stays as it was read.";

// Converts the loaded text and puts the result in its place in one edit, or leaves the loaded
// text and says why. The busy cursor goes when the guard does, also on failure, and before any
// message is shown.
template <typename Convert>
void convertDocument(TkEdit &document, kivet::LineBreak resultBreak, const Convert &convert)
{
    document.forgetFileName();
    std::string refusal;
    {
        const BusyCursor busy;
        try {
            const std::string converted = convert(document.text());
            // The result is a new text, not an edit of the one read: it must fit by itself.
            if (!kivet::fitsLengthLimit(converted.size())) {
                refusal = tooLongMessage();
            } else {
                document.editor()->setLineBreak(resultBreak);
                document.replaceWholeText(converted, 0);
                document.editor()->startHistoryHere();
                document.SetMargins();
                document.editor()->setFocus();
            }
        } catch (const std::bad_alloc &) {
            refusal = kNoMemoryMessage;
        }
    }
    if (!refusal.empty())
        document.dialogs().inform(refusal);
}

} // namespace

void TabsToTable(TkEdit &document)
{
    const kivet::LineBreak lineBreak = document.lineBreak();
    convertDocument(document, lineBreak, [lineBreak](const std::string &text) {
        return kivet::TabsToTable(text, lineBreak);
    });
}

void RTFtoHTML(TkEdit &document)
{
    // The fragment is the program's own text, with "\r\n" whatever the file used.
    convertDocument(document, kivet::LineBreak::CrLf,
                    [](const std::string &text) { return kivet::RTFtoHTML(text); });
}
