// Any bytes as a document: the encoding rule and the code page give the file back byte for
// byte when it is saved unchanged, the line-break rule picks a break the text can take, and a
// recovery copy of the text (named by the first bytes) reads back whole, as does any copy read
// from the bytes themselves.
#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/core/recovery_copy.h"
#include "document/core/text_rules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    if (kivet::utf8ToCp1252(kivet::cp1252ToUtf8(bytes)) != bytes)
        std::abort();
    const kivet::RecognisedFile file = kivet::recogniseFile(bytes);
    if (kivet::fileBytes(file.text, file.format) != bytes)
        std::abort();
    const kivet::Encoding encoding = file.format.encoding;
    if (kivet::fromUtf8(kivet::toUtf8(file.text, encoding), encoding) != file.text)
        std::abort();

    const kivet::LineBreak lineBreak = kivet::detectLineBreak(bytes);
    if (lineBreak == kivet::LineBreak::Lf &&
        (bytes.find('\n') == std::string::npos || bytes.find("\r\n") != std::string::npos))
        std::abort();
    const std::string inserted = kivet::toDocumentBreaks("<ol>\r\n<li>", lineBreak);
    if (inserted != (lineBreak == kivet::LineBreak::Lf ? "<ol>\n<li>" : "<ol>\r\n<li>"))
        std::abort();

    const kivet::RecoveryCopy copy{bytes.substr(0, size % 64), bytes, file.format, std::nullopt};
    if (kivet::parseRecoveryCopy(kivet::formatRecoveryCopy(copy)) != copy)
        std::abort();
    if (const auto parsed = kivet::parseRecoveryCopy(bytes)) {
        if (parsed->text.size() > size ||
            kivet::parseRecoveryCopy(kivet::formatRecoveryCopy(*parsed)) != parsed)
            std::abort();
    }
    return 0;
}
