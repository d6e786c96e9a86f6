#include "document/ui/page_check.h"

#include "shared/core/translate.h"

#include <QCoreApplication>
#include <optional>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace {

std::optional<std::string> kindOf(TidyReportLevel level)
{
    switch (level) {
    case TidyWarning:
        return kivet::translate("PageCheck", "Warning");
    case TidyAccess:
        return kivet::translate("PageCheck", "Access");
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return kivet::translate("PageCheck", "Error");
    default:
        return std::nullopt;
    }
}

Bool TIDY_CALL keepMessage(TidyMessage message)
{
    const std::optional<std::string> kind = kindOf(tidyGetMessageLevel(message));
    const char *text = tidyGetMessage(message);
    if (kind && text) {
        auto *messages =
            static_cast<std::vector<PageMessage> *>(tidyGetAppData(tidyGetMessageDoc(message)));
        messages->push_back(
            {tidyGetMessageLine(message), tidyGetMessageColumn(message),
             kivet::fillIn(kivet::translate("PageCheck", "%1: %2"), {*kind, text})});
    }
    return no; // nothing is written anywhere else
}

// One Tidy document for the life of a check.
class TidyCheck
{
public:
    TidyCheck() : m_doc(tidyCreate()) { tidyBufInit(&m_report); }
    ~TidyCheck()
    {
        tidyBufFree(&m_report);
        tidyRelease(m_doc);
    }
    TidyCheck(const TidyCheck &) = delete;
    TidyCheck &operator=(const TidyCheck &) = delete;

    bool run(std::string_view text, kivet::Encoding encoding, std::vector<PageMessage> &messages)
    {
        tidySetAppData(m_doc, &messages);
        tidySetMessageCallback(m_doc, keepMessage);
        tidySetErrorBuffer(m_doc, &m_report);
        // Every error is listed, not only the first few.
        tidyOptSetInt(m_doc, TidyShowErrors, 100000);
        tidyOptSetBool(m_doc, TidyShowWarnings, yes);
        tidyOptSetBool(m_doc, TidyQuiet, yes);
        // A tab is one column, as it is one character of the text.
        tidyOptSetInt(m_doc, TidyTabSize, 1);
        if (tidySetInCharEncoding(m_doc, encoding == kivet::Encoding::Utf8 ? "utf8" : "win1252") <
            0)
            return false;
        TidyBuffer input;
        tidyBufInit(&input);
        // Tidy only reads the buffer it is lent.
        tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(text.data())),
                      static_cast<uint>(text.size()));
        const int status = tidyParseBuffer(m_doc, &input);
        tidyBufDetach(&input);
        return status >= 0;
    }

private:
    TidyDoc m_doc;
    TidyBuffer m_report;
};

} // namespace

std::vector<PageMessage> checkPage(std::string_view text, kivet::Encoding encoding)
{
    std::vector<PageMessage> messages;
    // Tidy writes its messages in the user's language where it has one, or else in English.
    const QByteArray language =
        QCoreApplication::translate("PageCheck", "en",
                                    "The code of the language that HTML Tidy writes its messages "
                                    "in: fr, or en where Tidy has none")
            .toLatin1();
    tidySetLanguage(language.constData());
    TidyCheck check;
    // Tidy reads Windows-1252 and UTF-8 alike; the other code pages go to it as UTF-8, in which it
    // counts columns by characters as well.
    std::string utf8;
    if (encoding != kivet::Encoding::Windows1252 && encoding != kivet::Encoding::Utf8) {
        utf8 = kivet::toUtf8(text, encoding);
        text = utf8;
        encoding = kivet::Encoding::Utf8;
    }
    if (text.size() > 0xFFFFFFFFu || !check.run(text, encoding, messages))
        return {{0, 0, kivet::translate("PageCheck", "Error: HTML Tidy could not read the page.")}};
    return messages;
}
