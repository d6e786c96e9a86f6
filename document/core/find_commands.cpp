/*
 * Finds and replaces text for the dialogs without touching the document: each command reads a
 * SearchDocument and returns a SearchOutcome saying what to select, insert or show. With default
 * options a search runs through findFrom or replaceAllFolded; with other options matcherFor builds
 * a TextMatcher, which matchFrom, matchBefore or replaceMatches then runs. Selections count
 * characters but the searches count bytes, so offsets are converted on the way in and back on the
 * way out. The Replace dialog's commands take their texts from SearchFields first and write the
 * converted forms back into it.
 */
#include "document/core/find_commands.h"

#include "document/core/search.h"
#include "shared/core/translate.h"

namespace kivet {

namespace {

std::string takeSearchText(SearchFields &fields, const SearchDocument &document,
                           const SearchOptions &options)
{
    // A pattern keeps its capitals because lowering would change its meaning: "\S", anything but a
    // blank, would become "\s", a blank.
    std::string search = options.matchCase || options.regularExpression
                             ? fields.replaceFindText
                             : lowerText(fields.replaceFindText, document.encoding);
    // In a regular expression "^p" means a p at the start, so the conversion is left out there.
    if (!options.regularExpression)
        search = convertParagraphMarks(search, document.lineBreak);
    if (!search.empty())
        fields.replaceFindText = search;
    // Set even when the text is empty, so the Find dialog then loses its old search text, while an
    // empty result never overwrites replaceFindText.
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
    // The length is the needle's own character count, so this path relies on a match having as
    // many characters as the needle.
    return Selection{characterOffsetOf(text, match.at, encoding), search.characters()};
}

// Looks at the options only; a mode that merely carries a pattern compiler still counts as off.
bool optionsOff(const SearchMode &mode)
{
    return mode.options == SearchOptions{};
}

// Both ends are converted, because a byte length is not a character length: in UTF-8 "é=x", the
// span of "é" is bytes 0 to 2 but becomes start 0, length 1, and "x" at byte 3 becomes start 2.
Selection selectionOf(const SearchDocument &document, const ByteSpan &span)
{
    const std::size_t start = characterOffsetOf(document.text, span.at, document.encoding);
    return {start, characterOffsetOf(document.text, span.end(), document.encoding) - start};
}

// The matcher of a search text; none for an empty one, which finds nothing, or for a pattern
// that is not valid, with *error telling why.
std::unique_ptr<TextMatcher> matcherFor(const SearchDocument &document, std::string_view needle,
                                        const SearchMode &mode, std::string *error)
{
    if (needle.empty())
        return nullptr;
    const bool matchCase = mode.options.matchCase;
    if (!mode.options.regularExpression)
        return literalMatcher(needle, document.text, document.encoding, matchCase);
    // Without a compiler a pattern gives no matcher and no error, so callers treat it like a
    // search that finds nothing.
    if (!mode.patterns)
        return nullptr;
    return mode.patterns->compile(needle, document.text, document.encoding, matchCase, error);
}

std::optional<TextMatch> matchFrom(const SearchDocument &document, const TextMatcher *matcher,
                                   std::size_t fromCharacter, const SearchMode &mode)
{
    if (!matcher)
        return std::nullopt;
    const std::size_t from = byteOffsetOf(document.text, fromCharacter, document.encoding);
    return findForward(*matcher, document.text, from, document.encoding, mode.options.wholeWords);
}

std::optional<TextMatch> matchBefore(const SearchDocument &document, const TextMatcher *matcher,
                                     std::size_t beforeCharacter, const SearchMode &mode)
{
    if (!matcher)
        return std::nullopt;
    const std::size_t before = byteOffsetOf(document.text, beforeCharacter, document.encoding);
    return findBackward(*matcher, document.text, before, document.encoding,
                        mode.options.wholeWords);
}

std::string replacementFor(const SearchDocument &document, std::string_view replacement,
                           const TextMatch &match, const SearchMode &mode)
{
    // Only a regular expression's replacement is expanded, once for each match, since its text can
    // depend on what was matched; otherwise it goes in as it stands.
    if (!mode.options.regularExpression)
        return std::string(replacement);
    return expandReplacement(replacement, document.text, match);
}

// Replace All over the matches in [from, limit) of the text, each search starting after the
// text just replaced (one character on after an empty match).
ReplaceAllPass replaceMatches(const SearchDocument &document, const TextMatcher &matcher,
                              std::string_view replacement, std::size_t from, std::size_t limit,
                              const SearchMode &mode)
{
    const std::string_view text = document.text;
    const Encoding encoding = document.encoding;
    const std::size_t length = characterCount(text, encoding);
    ReplaceAllPass pass;
    std::size_t removed = 0;
    std::size_t inserted = 0;
    // End of the text already copied to pass.text. It starts at 0, not at from, so that text ahead
    // of the first match is kept: in "aXbXc" with from 2, replacing "X" by "--" copies "aXb", adds
    // "--", then the tail "c", giving "aXb--c".
    std::size_t done = 0;
    for (std::size_t next = from; next <= text.size();) {
        const auto match = findForward(matcher, text, next, encoding, mode.options.wholeWords);
        // A match that ends past the limit stops the whole pass; one that ends exactly at it is
        // still replaced.
        if (!match || match->span.end() > limit)
            break;
        const ByteSpan span = match->span;
        const std::string replaced = replacementFor(document, replacement, *match, mode);
        ++pass.count;
        removed += characterCount(text.substr(span.at, span.length), encoding);
        inserted += characterCount(replaced, encoding);
        // The totals run over all matches so far, and only a net growth can be refused. A refusal
        // drops the partial text and the count, so Replace All happens completely or not at all.
        if (inserted > removed && !editAllowed(length, removed, inserted))
            return ReplaceAllPass{0, {}, true};
        pass.text.append(text.substr(done, span.at - done)).append(replaced);
        done = span.end();
        // After an empty match the search must move on by one character, or it would find the same
        // place again for ever. The character stepped over is copied later, as done has not passed
        // it. An empty match at the end of the text finishes the loop.
        if (span.length > 0)
            next = span.end();
        else if (span.at < text.size())
            next = nextCharacter(text, span.at, encoding);
        else
            break;
    }
    // With no match the text stays empty, so callers must look at count before using it.
    if (pass.count > 0)
        pass.text.append(text.substr(done));
    return pass;
}

} // namespace

SearchOutcome findNext(const SearchDocument &document, std::string_view findText,
                       const SearchMode &mode)
{
    SearchOutcome outcome;
    const bool backwards = mode.options.backwards;
    if (optionsOff(mode)) {
        // Starting one character after the selection's start, not at its end, also finds
        // overlapping matches: with "aa" selected at 0 in "aaa", the next match is at 1.
        outcome.match = findFrom(document, findText, document.selection.start + 1);
    } else {
        const auto matcher = matcherFor(document, findText, mode, &outcome.patternError);
        // This comes before the matcher is used: a bad pattern also yields a null matcher, which
        // would otherwise be reported as "Search done.".
        if (!outcome.patternError.empty())
            return outcome;
        const auto match =
            backwards ? matchBefore(document, matcher.get(), document.selection.start, mode)
                      : matchFrom(document, matcher.get(), document.selection.start + 1, mode);
        if (match)
            outcome.match = selectionOf(document, match->span);
    }
    if (!outcome.match) {
        outcome.message = translate("FindCommands", "Search done.");
        outcome.selectionAfter =
            Selection{backwards ? characterCount(document.text, document.encoding) : 0, 0};
    }
    return outcome;
}

SearchOutcome replaceDialogFindNext(const SearchDocument &document, SearchFields &fields,
                                    const SearchMode &mode)
{
    return findNext(document, takeSearchText(fields, document, mode.options), mode);
}

SearchOutcome replaceOne(const SearchDocument &document, SearchFields &fields,
                         const SearchMode &mode)
{
    SearchOutcome outcome;
    const std::string typedReplacement = takeReplacement(fields, document);
    const std::string search = takeSearchText(fields, document, mode.options);
    std::string replacement = typedReplacement;
    if (optionsOff(mode)) {
        // Starts at the selection itself, not one after it as findNext does, so that a match just
        // selected by Find Next is the one replaced.
        outcome.match = findFrom(document, search, document.selection.start);
    } else {
        const auto matcher = matcherFor(document, search, mode, &outcome.patternError);
        if (!outcome.patternError.empty())
            return outcome;
        const Selection selection = document.selection;
        auto match = matchFrom(document, matcher.get(), selection.start, mode);
        // The forward search only tests whether the selection is itself a match. In "ab ab" with
        // the second "ab" selected it is, so it is replaced and the caret goes to 3; the next call
        // finds no match equal to that empty selection and takes the "ab" at 0.
        if (mode.options.backwards && (!match || selectionOf(document, match->span) != selection))
            match = matchBefore(document, matcher.get(), selection.start, mode);
        if (match) {
            outcome.match = selectionOf(document, match->span);
            replacement = replacementFor(document, typedReplacement, *match, mode);
            if (mode.options.backwards)
                outcome.selectionAfter = Selection{outcome.match->start, 0};
        }
    }
    if (!outcome.match) {
        outcome.message = fillIn(translate("FindCommands", "\"%1\" not found, no text replaced."),
                                 {toUtf8(search, document.encoding)});
        return outcome;
    }
    const Encoding encoding = document.encoding;
    if (editAllowed(characterCount(document.text, encoding), outcome.match->length,
                    characterCount(replacement, encoding))) {
        outcome.replacement = replacement;
    } else {
        // The match stays in the outcome and is still selected; dropping selectionAfter keeps the
        // caret move from undoing that selection.
        outcome.refused = true;
        outcome.selectionAfter.reset();
    }
    return outcome;
}

SearchOutcome replaceAll(const SearchDocument &document, SearchFields &fields,
                         const SearchMode &mode)
{
    SearchOutcome outcome;
    const std::string replacement = takeReplacement(fields, document);
    const std::string search = takeSearchText(fields, document, mode.options);
    const std::size_t caret =
        byteOffsetOf(document.text, document.selection.start, document.encoding);
    // Stays at a count of 0 when there is no matcher, as for an empty search text; the outcome
    // then carries no new text and no message.
    ReplaceAllPass pass;
    if (optionsOff(mode)) {
        pass = replaceAllFolded(document.text, search, replacement, caret, document.encoding);
    } else {
        const auto matcher = matcherFor(document, search, mode, &outcome.patternError);
        if (!outcome.patternError.empty())
            return outcome;
        const bool backwards = mode.options.backwards;
        // Backwards also runs from the start of the text towards the caret, with the caret as the
        // limit; the direction only chooses which side is replaced.
        if (matcher)
            pass = replaceMatches(document, *matcher, replacement, backwards ? 0 : caret,
                                  backwards ? caret : document.text.size(), mode);
    }
    outcome.replacedCount = pass.count;
    if (pass.refused) {
        outcome.refused = true;
    } else if (pass.count > 0) {
        outcome.newText = std::move(pass.text);
        // The message shows the replacement as typed, since a pattern's expansion can differ from
        // match to match.
        outcome.message =
            fillIn(translate("FindCommands", "All instances of \"%1\" replaced with \"%2\"."),
                   {toUtf8(fields.replaceFindText, document.encoding),
                    toUtf8(replacement, document.encoding)});
        // The whole text is exchanged, so the old offsets no longer apply and the caret goes to
        // the start.
        outcome.selectionAfter = Selection{};
    }
    return outcome;
}

} // namespace kivet
