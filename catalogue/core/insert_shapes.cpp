#include "catalogue/core/insert_shapes.h"

namespace kivet {
namespace {

std::string withoutFirstTwoQuotes(std::string_view selection)
{
    std::string text(selection);
    // Quotes beyond the second stay: say "hi" "x" becomes say hi "x". With fewer than two, the
    // loop stops early.
    for (int removed = 0; removed < 2; ++removed) {
        const auto quote = text.find('"');
        if (quote == std::string::npos)
            break;
        text.erase(quote, 1);
    }
    return text;
}

} // namespace

std::string insertedText(InsertShape shape, std::string_view before, std::string_view after,
                         std::string_view selection, LineBreak lineBreak)
{
    std::string out;
    switch (shape) {
    case InsertShape::Wrap:
        out.append(toDocumentBreaks(before, lineBreak))
            .append(selection)
            .append(toDocumentBreaks(after, lineBreak));
        break;
    case InsertShape::Lead:
        out.append(toDocumentBreaks(before, lineBreak)).append(selection);
        break;
    case InsertShape::Fixed:
        out.append(toDocumentBreaks(before, lineBreak));
        break;
    // Their literals hold no line break.
    case InsertShape::Mailto:
        out.append("<a href=\"mailto:").append(selection).append("\">");
        out.append(selection).append("</a>");
        break;
    case InsertShape::Quote:
        // The row's before and after texts are not read here.
        out.append("&quot;").append(withoutFirstTwoQuotes(selection)).append("&quot;");
        break;
    }
    return out;
}

} // namespace kivet
