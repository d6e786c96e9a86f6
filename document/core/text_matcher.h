#pragma once

// What a search looks for beyond the plain text: letter case, whole words, regular expressions
// and the direction. A matcher finds the matches of one search in one text; the regular
// expressions are compiled outside the core, behind PatternCompiler.

#include "document/core/encoding.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct SearchOptions
{
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false;
    bool backwards = false;

    bool operator==(const SearchOptions &) const = default;
};

// Byte offsets into the text searched.
struct ByteSpan
{
    std::size_t at = 0;
    std::size_t length = 0;
    std::size_t end() const { return at + length; }
};

struct TextMatch
{
    ByteSpan span;
    // A regular expression's groups 1, 2, ...; nullopt for a group that took no part.
    std::vector<std::optional<ByteSpan>> groups;
};

class TextMatcher
{
public:
    virtual ~TextMatcher() = default;
    // The first match that starts at or after byte `from` of the text the matcher was made for.
    virtual std::optional<TextMatch> find(std::size_t from) const = 0;
};

class PatternCompiler
{
public:
    virtual ~PatternCompiler() = default;
    // A matcher of the pattern (document text) over text; nullptr, with *error telling why,
    // when the pattern is not a valid regular expression.
    virtual std::unique_ptr<TextMatcher> compile(std::string_view pattern, std::string_view text,
                                                 Encoding encoding, bool matchCase,
                                                 std::string *error) const = 0;
};

// The needle as it is, in either case of its letters unless matchCase.
std::unique_ptr<TextMatcher> literalMatcher(std::string_view needle, std::string_view text,
                                            Encoding encoding, bool matchCase);

// A match that wholeWords accepts has no letter, digit or underscore right before or after it.
std::optional<TextMatch> findForward(const TextMatcher &matcher, std::string_view text,
                                     std::size_t from, Encoding encoding, bool wholeWords);
// The last match that starts before byte `before`.
std::optional<TextMatch> findBackward(const TextMatcher &matcher, std::string_view text,
                                      std::size_t before, Encoding encoding, bool wholeWords);

// The replacement of a regular expression's match: "\1" to "\99" stand for its groups (a group
// that took no part for nothing), "\0" for the whole match and "\\" for one backslash.
std::string expandReplacement(std::string_view replacement, std::string_view text,
                              const TextMatch &match);

} // namespace kivet
