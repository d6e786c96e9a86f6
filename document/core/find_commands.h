#pragma once

// What the find and replace commands of a document window do, as functions from the document
// and the dialogs' texts to an outcome that the window carries out.

#include "document/core/encoding.h"
#include "document/core/text_matcher.h"
#include "document/core/text_rules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kivet {

// In characters, as SelStart and SelLength count them.
struct Selection
{
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const Selection &) const = default;
};

// The texts of a window's Find and Replace dialogs, as document text.
struct SearchFields
{
    std::string findText;        // the Find dialog's field: the window's current search text
    std::string replaceFindText; // the Replace dialog's find field
    std::string replaceText;     // the Replace dialog's replace field
};

struct SearchDocument
{
    std::string_view text;
    Selection selection;
    LineBreak lineBreak = LineBreak::CrLf;
    Encoding encoding = Encoding::Windows1252;
};

// The dialog's options; a regular expression is compiled by `patterns`, which it needs then.
struct SearchMode
{
    SearchOptions options;
    const PatternCompiler *patterns = nullptr;
};

// Carried out in this order: `match` is selected with the focus on the text; then either
// `replacement` takes the place of the selection or the whole text becomes `newText`;
// `refused` asks for the beep of an edit past the length limit; `message`, UTF-8 in the user's
// language, goes into an information box; last, `selectionAfter` is set.
struct SearchOutcome
{
    std::optional<Selection> match;
    std::optional<std::string> replacement;
    std::optional<std::string> newText;
    bool refused = false;
    std::string message;
    std::optional<Selection> selectionAfter;
    // The search text is a regular expression that is not valid: nothing else happened.
    std::string patternError;
    std::size_t replacedCount = 0; // by Replace All
};

// Find Next of the Find dialog: searches from SelStart + 1, so the last match is skipped.
// Backwards it finds the last match before SelStart, and after "Search done." the next search
// starts at the end.
SearchOutcome findNext(const SearchDocument &document, std::string_view findText,
                       const SearchMode &mode = {});

// The Replace dialog's three buttons. Each first takes its search text from the dialog's own
// find field (lowered unless the case or a regular expression matters, "^p" converted unless
// it is a regular expression), shows it there and hands it to the Find dialog.
SearchOutcome replaceDialogFindNext(const SearchDocument &document, SearchFields &fields,
                                    const SearchMode &mode = {});
// Backwards it replaces the selection when that is a match, else the last match before it,
// and leaves the caret in front of the replacement.
SearchOutcome replaceOne(const SearchDocument &document, SearchFields &fields,
                         const SearchMode &mode = {});
// Every match after the caret; backwards, every match that ends before it.
SearchOutcome replaceAll(const SearchDocument &document, SearchFields &fields,
                         const SearchMode &mode = {});

} // namespace kivet
