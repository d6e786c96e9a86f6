#pragma once

// What typing may complete at the caret: an element name after "<", an attribute name inside
// a start tag, a named character reference after "&".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

enum class CompletionKind { Element, Attribute, CharacterReference };

struct CompletionPlace
{
    CompletionKind kind;
    std::string prefix;  // what is typed of the word so far, at least a letter
    std::string element; // of the start tag, for attributes
    bool operator==(const CompletionPlace &) const = default;
};

// before is the text before the caret, a bounded stretch of it; never inside a comment, a
// script or a style.
std::optional<CompletionPlace> completionPlace(std::string_view before);

struct CompletionWord
{
    std::string_view word;      // what goes in for the prefix
    std::string_view character; // what a character reference stands for; empty for names
};

// The words that start with the prefix: names whatever their case, references exactly.
std::vector<CompletionWord> completionWords(const CompletionPlace &place);

} // namespace kivet
