/*
 * Puts together the text of a new page and pairs it with the encoding and line break it is to
 * have; only the HTML5 page uses the locale.
 */
#include "document/core/new_page.h"

#include <algorithm>

namespace kivet {
namespace {

constexpr std::string_view kHtml5Head = "<!DOCTYPE html>\n<html lang=\"";
// The charset declared here has to agree with the encoding that newPageFormat gives for this kind.
constexpr std::string_view kHtml5Rest =
    "\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title></title>\n"
    "</head>\n"
    "<body>\n"
    "\n"
    "</body>\n"
    "</html>\n";

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string pageLanguage(std::string_view localeName)
{
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    // The language goes into the lang attribute unescaped, which works because only ASCII letters
    // get past this check.
    if (language.size() < 2 || language.size() > 3 || !std::ranges::all_of(language, isAsciiLetter))
        return "en";
    std::string lower(language);
    // Setting bit 0x20 lowers an ASCII letter, 'D' (0x44) to 'd' (0x64), but would change other
    // characters, so the check above must come first.
    for (char &c : lower)
        c = static_cast<char>(c | 0x20);
    return lower;
}

PageFormat newPageFormat(NewPageKind kind)
{
    if (kind == NewPageKind::Classic)
        return {Encoding::Windows1252, LineBreak::CrLf};
    return {Encoding::Utf8, LineBreak::Lf};
}

NewPage newPage(NewPageKind kind, std::string_view localeName)
{
    if (kind == NewPageKind::Classic)
        return {std::string(kNewDocumentTemplate), newPageFormat(kind)};
    std::string text(kHtml5Head);
    text += pageLanguage(localeName);
    text += kHtml5Rest;
    return {std::move(text), newPageFormat(kind)};
}

} // namespace kivet
