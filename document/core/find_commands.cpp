#include "document/core/find_commands.h"

#include "document/core/charset.h"
#include "document/core/search.h"

namespace kivet {

namespace {

constexpr std::string_view kSearchDone = "Search done.";
constexpr std::string_view kNotFoundQuote = "\"";
constexpr std::string_view kNotFoundTail = "\" not found, no text replaced.";
constexpr std::string_view kAllInstancesOf = "All instances of \"";
constexpr std::string_view kReplacedWith = "\" replaced with \"";
constexpr std::string_view kAllTail = "\".";

std::string takeSearchText(SearchFields &fields, LineBreak lineBreak)
{
    std::string search = convertParagraphMarks(lower1252(fields.replaceFindText), lineBreak);
    if (!search.empty())
        fields.replaceFindText = search;
    fields.findText = search;
    return search;
}

// The replacement goes in as typed, only "^p" converted; the field keeps it for the next use.
std::string takeReplacement(SearchFields &fields, LineBreak lineBreak)
{
    std::string replacement = convertParagraphMarks(fields.replaceText, lineBreak);
    if (!replacement.empty())
        fields.replaceText = replacement;
    return replacement;
}

} // namespace

SearchOutcome findNext(const SearchDocument &document, std::string_view findText)
{
    SearchOutcome outcome;
    const std::size_t at = findFolded(document.text, findText, document.selection.start + 1);
    if (at == kNoMatch) {
        outcome.message = kSearchDone;
        outcome.selectionAfter = Selection{};
    } else {
        outcome.match = Selection{at, findText.size()};
    }
    return outcome;
}

SearchOutcome replaceDialogFindNext(const SearchDocument &document, SearchFields &fields)
{
    return findNext(document, takeSearchText(fields, document.lineBreak));
}

SearchOutcome replaceOne(const SearchDocument &document, SearchFields &fields)
{
    SearchOutcome outcome;
    const std::string replacement = takeReplacement(fields, document.lineBreak);
    const std::string search = takeSearchText(fields, document.lineBreak);
    const std::size_t at = findFolded(document.text, search, document.selection.start);
    if (at == kNoMatch) {
        outcome.message.append(kNotFoundQuote).append(search).append(kNotFoundTail);
        return outcome;
    }
    outcome.match = Selection{at, search.size()};
    if (editAllowed(document.text.size(), search.size(), replacement.size()))
        outcome.replacement = replacement;
    else
        outcome.refused = true;
    return outcome;
}

SearchOutcome replaceAll(const SearchDocument &document, SearchFields &fields)
{
    SearchOutcome outcome;
    const std::string replacement = takeReplacement(fields, document.lineBreak);
    const std::string search = takeSearchText(fields, document.lineBreak);
    ReplaceAllPass pass =
        replaceAllFolded(document.text, search, replacement, document.selection.start);
    if (pass.refused) {
        outcome.refused = true;
    } else if (pass.count > 0) {
        outcome.newText = std::move(pass.text);
        outcome.message.append(kAllInstancesOf)
            .append(fields.replaceFindText)
            .append(kReplacedWith)
            .append(replacement)
            .append(kAllTail);
        outcome.selectionAfter = Selection{};
    }
    return outcome;
}

} // namespace kivet
