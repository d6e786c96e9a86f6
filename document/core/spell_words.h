#pragma once

// The words of an HTML page that a spell check looks at: the prose between the markup.

#include "document/core/encoding.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace kivet {

struct WordSpan
{
    std::size_t start = 0;
    std::size_t length = 0;

    std::size_t end() const { return start + length; }
    bool operator==(const WordSpan &) const = default;
};

// The next word at or after `from`, which lies in the prose (the start of the text or the end
// of an earlier word). Passed over: tags, comments, the contents of script and style elements,
// character references, words holding digits, underscores or references to letters, URLs and
// e-mail addresses. A word is letters joined by apostrophes; hyphens and other marks part
// words. Offsets are bytes; in UTF-8 a word is whole code points, whatever its script, and a
// letter is any character of Unicode's letters and marks (L*, M*).
std::optional<WordSpan> nextWord(std::string_view text, std::size_t from,
                                 Encoding encoding = Encoding::Windows1252);

} // namespace kivet
