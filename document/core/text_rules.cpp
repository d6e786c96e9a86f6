#include "document/core/text_rules.h"

namespace kivet {

LineBreak detectLineBreak(std::string_view text)
{
    const auto lf = text.find('\n');
    if (lf == std::string_view::npos)
        return LineBreak::CrLf;
    // A single "\r\n" anywhere decides for CrLf, even where lone "\n" breaks outnumber it.
    return text.find("\r\n") == std::string_view::npos ? LineBreak::Lf : LineBreak::CrLf;
}

std::string_view lineBreakText(LineBreak lineBreak)
{
    return lineBreak == LineBreak::Lf ? "\n" : "\r\n";
}

std::string toDocumentBreaks(std::string_view programText, LineBreak lineBreak)
{
    if (lineBreak == LineBreak::CrLf)
        return std::string(programText);
    std::string out;
    out.reserve(programText.size());
    for (size_t i = 0; i < programText.size(); ++i) {
        if (programText[i] == '\r' && i + 1 < programText.size() && programText[i + 1] == '\n')
            continue;
        out += programText[i];
    }
    return out;
}

bool hasMixedLineBreaks(std::string_view text)
{
    bool crLf = false;
    bool lf = false;
    bool cr = false;
    for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;
         at = text.find_first_of("\r\n", at + 1)) {
        if (text[at] == '\n') {
            lf = true;
        } else if (at + 1 < text.size() && text[at + 1] == '\n') {
            crLf = true;
            // Stepping over the "\n" of a pair keeps it from being counted as a lone "\n" on the
            // next turn.
            ++at;
        } else {
            cr = true;
        }
        // The flags add up as 0 or 1 each, so the scan can stop at the second kind.
        if (crLf + lf + cr > 1)
            return true;
    }
    return false;
}

std::string_view lineBreakName(LineBreak lineBreak)
{
    return lineBreak == LineBreak::Lf ? "LF" : "CR LF";
}

std::string convertLineBreaks(std::string_view text, LineBreak lineBreak)
{
    if (lineBreak == LineBreak::Lf)
        return toDocumentBreaks(text, lineBreak);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // Looking at the byte before in the source keeps existing pairs from gaining a second
        // "\r": "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string withLineBreak(std::string_view text, LineBreak lineBreak)
{
    const std::string_view eol = lineBreakText(lineBreak);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += eol;
            // A pair makes one break, so "\r\r\n" makes two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n') {
            out += eol;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool editAllowed(std::size_t currentLength, std::size_t removedLength, std::size_t insertedLength)
{
    // The lengths are unsigned; removedLength is expected to be no more than currentLength.
    const std::size_t newLength = currentLength - removedLength + insertedLength;
    // A text already 600000 long can still be edited: replacing 10 with 5 passes, replacing 10
    // with 11 does not.
    return fitsLengthLimit(newLength) || newLength <= currentLength;
}

bool fitsLengthLimit(std::size_t length)
{
    return length <= kMaxDocumentLength;
}

} // namespace kivet
