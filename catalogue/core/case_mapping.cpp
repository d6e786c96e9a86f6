/*
 * Gives the type bar its three case buttons and carries out the command behind each. A button's
 * row holds a CaseCommand, and changedCase turns that command and a text into a new string. Lower
 * and Upper go straight to lowerText and upperText, while titleCase lowers the whole text and then
 * raises the word starts. The functions keep no state between calls.
 */
#include "catalogue/core/case_mapping.h"

#include "document/core/encoding.h"
#include "document/core/single_byte.h"
#include "shared/core/translate.h"

namespace kivet {
namespace {

constexpr CaseButton kCaseButtons[] = {
    {"ktypelowcase", KIVET_TEXT("TypeBar", "lowercase"),
     KIVET_TEXT("TypeBar", "Convert selected to lowercase"), CaseCommand::Lower},
    {"ktypeupcase", KIVET_TEXT("TypeBar", "uppercase"),
     KIVET_TEXT("TypeBar", "Convert selected to uppercase"), CaseCommand::Upper},
    {"ktypetitle", KIVET_TEXT("TypeBar", "title selected"),
     KIVET_TEXT("TypeBar", "Uppercase first letter each word of selected text"),
     CaseCommand::Title},
};

} // namespace

std::span<const CaseButton> caseButtons()
{
    return kCaseButtons;
}

std::string titleCase(std::string_view text, LineBreak lineBreak, Encoding encoding)
{
    // Lowering everything first is the tables' fast loop; only word starts are then raised.
    // Blanks and breaks are ASCII, so the byte before a character tells in either encoding.
    const bool lf = lineBreak == LineBreak::Lf;
    const std::string lowered = lowerText(text, encoding);
    // Takes a byte offset into lowered. With CrLf a lone \n starts no word: in "a\nb\r\nc" only a
    // and c are raised. The i >= 2 test keeps lowered[i - 2] inside the string.
    auto startsWord = [&](std::size_t i) {
        return i == 0 || lowered[i - 1] == ' ' ||
               (lowered[i - 1] == '\n' && (lf || (i >= 2 && lowered[i - 2] == '\r')));
    };
    if (isSingleByte(encoding)) {
        const auto &upper = singleByteCode(encoding).upperBytes();
        std::string out = lowered;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (startsWord(i))
                out[i] = static_cast<char>(upper[static_cast<unsigned char>(out[i])]);
        }
        return out;
    }
    std::string out;
    out.reserve(lowered.size());
    // Steps by whole characters, because one may take several bytes and upperText needs all of
    // them at once.
    for (std::size_t i = 0; i < lowered.size();) {
        const std::size_t next = nextCharacter(lowered, i, encoding);
        const std::string_view character = std::string_view(lowered).substr(i, next - i);
        if (startsWord(i))
            out += upperText(character, encoding);
        else
            out += character;
        i = next;
    }
    return out;
}

std::string changedCase(CaseCommand command, std::string_view text, LineBreak lineBreak,
                        Encoding encoding)
{
    switch (command) {
    case CaseCommand::Lower:
        return lowerText(text, encoding);
    case CaseCommand::Upper:
        return upperText(text, encoding);
    case CaseCommand::Title:
        return titleCase(text, lineBreak, encoding);
    }
    // Reached only with a value outside the three enumerators; the text then comes back unchanged.
    return std::string(text);
}

} // namespace kivet
