/*
 * Turns a window's text, selection and dialog fields into an outcome that says what to select,
 * replace or report; the document itself is not changed here, only the dialog fields are. The
 * Replace dialog's commands write their converted texts back before they search, so a failed
 * search still updates the fields. Positions arrive and leave in characters, while searching and
 * cutting use byte offsets.
 */
#include "document/core/find_commands.h"

#include "document/core/search.h"

namespace kivet {

namespace {

constexpr std::string_view kSearchDone = "Search done.";
constexpr std::string_view kNotFoundQuote = "\"";
constexpr std::string_view kNotFoundTail = "\" not found, no text replaced.";
constexpr std::string_view kAllInstancesOf = "All instances of \"";
constexpr std::string_view kReplacedWith = "\" replaced with \"";
constexpr std::string_view kAllTail = "\".";

std::string takeSearchText(SearchFields &fields, const SearchDocument &document)
{
    std::string search = convertParagraphMarks(lowerText(fields.replaceFindText, document.encoding),
                                               document.lineBreak);
    // With nothing typed there is nothing to write back here, but the Find dialog's text is still
    // overwritten, and the search that follows matches nothing.
    if (!search.empty())
        fields.replaceFindText = search;
    fields.findText = search;
    return search;
}

// The replacement goes in as typed, only "^p" converted; the field keeps it for the next use.
std::string takeReplacement(SearchFields &fields, const SearchDocument &document)
{
    std::string replacement = convertParagraphMarks(fields.replaceText, document.lineBreak);
    if (!replacement.empty())
        fields.replaceText = replacement;
    return replacement;
}

// The search works on bytes; the window selects characters.
std::optional<Selection> findFrom(const SearchDocument &document, std::string_view needle,
                                  std::size_t fromCharacter)
{
    const std::string_view text = document.text;
    const Encoding encoding = document.encoding;
    const FoldedSearch search(needle, encoding);
    const FoldedMatch match = search.find(text, byteOffsetOf(text, fromCharacter, encoding));
    if (!match.found())
        return std::nullopt;
    // A match can differ from the needle in bytes but not in characters, so the needle's own
    // character count is the length to select.
    return Selection{characterOffsetOf(text, match.at, encoding), search.characters()};
}

} // namespace

SearchOutcome findNext(const SearchDocument &document, std::string_view findText)
{
    SearchOutcome outcome;
    // One past the start, not past the end, so overlapping matches are found: with "aa" selected
    // at 0 in "aaa", the next match is at 1.
    outcome.match = findFrom(document, findText, document.selection.start + 1);
    if (!outcome.match) {
        outcome.message = kSearchDone;
        outcome.selectionAfter = Selection{};
    }
    return outcome;
}

SearchOutcome replaceDialogFindNext(const SearchDocument &document, SearchFields &fields)
{
    return findNext(document, takeSearchText(fields, document));
}

SearchOutcome replaceOne(const SearchDocument &document, SearchFields &fields)
{
    SearchOutcome outcome;
    const std::string replacement = takeReplacement(fields, document);
    const std::string search = takeSearchText(fields, document);
    // Starts at the selection itself, not one past it as findNext does, so the match that Find
    // Next just selected is the one replaced.
    outcome.match = findFrom(document, search, document.selection.start);
    if (!outcome.match) {
        outcome.message.append(kNotFoundQuote).append(search).append(kNotFoundTail);
        return outcome;
    }
    const Encoding encoding = document.encoding;
    // The limit is checked in characters: the match's length goes out, the replacement's comes in.
    // A refused edit keeps its match, so the place is still selected.
    if (editAllowed(characterCount(document.text, encoding), outcome.match->length,
                    characterCount(replacement, encoding)))
        outcome.replacement = replacement;
    else
        outcome.refused = true;
    return outcome;
}

SearchOutcome replaceAll(const SearchDocument &document, SearchFields &fields)
{
    SearchOutcome outcome;
    const std::string replacement = takeReplacement(fields, document);
    const std::string search = takeSearchText(fields, document);
    const std::size_t from =
        byteOffsetOf(document.text, document.selection.start, document.encoding);
    ReplaceAllPass pass =
        replaceAllFolded(document.text, search, replacement, from, document.encoding);
    // A pass with no match and no refusal leaves the outcome empty: no message, no new text, and
    // the selection stays.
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
