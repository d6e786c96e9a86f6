#include "catalogue/core/case_mapping.h"

#include "document/core/charset.h"

namespace kivet {
namespace {

constexpr CaseButton kCaseButtons[] = {
    {"ktypelowcase", "lowercase", "Convert selected to lowercase", CaseCommand::Lower},
    {"ktypeupcase", "uppercase", "Convert selected to uppercase", CaseCommand::Upper},
    {"ktypetitle", "title selected", "Uppercase first letter each word of selected text",
     CaseCommand::Title},
};

} // namespace

std::span<const CaseButton> caseButtons()
{
    return kCaseButtons;
}

std::string titleCase1252(std::string_view text, LineBreak lineBreak)
{
    // Lowering every byte first is the table's fast loop; only word starts are then raised.
    const bool lf = lineBreak == LineBreak::Lf;
    std::string out = lower1252(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool startsWord = i == 0 || text[i - 1] == ' ' ||
                                (text[i - 1] == '\n' && (lf || (i >= 2 && text[i - 2] == '\r')));
        if (startsWord)
            out[i] = static_cast<char>(toUpper1252(static_cast<unsigned char>(out[i])));
    }
    return out;
}

std::string changedCase(CaseCommand command, std::string_view text, LineBreak lineBreak)
{
    switch (command) {
    case CaseCommand::Lower:
        return lower1252(text);
    case CaseCommand::Upper:
        return upper1252(text);
    case CaseCommand::Title:
        return titleCase1252(text, lineBreak);
    }
    return std::string(text);
}

} // namespace kivet
