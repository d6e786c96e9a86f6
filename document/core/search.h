#pragma once

// The text side of find and replace: a forward search that ignores letter case (in a
// single-byte encoding by the code page's case table, in UTF-8 by Unicode's simple case folding),
// the "^p" notation, and Replace All as one pass over the text.

#include "document/core/encoding.h"
#include "document/core/text_rules.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

inline constexpr std::size_t kNoMatch = std::string_view::npos;

// Byte offsets into the text. In UTF-8 a match may be longer or shorter in bytes than the
// needle (a letter's other case can take another number of bytes), never in characters.
struct FoldedMatch
{
    std::size_t at = kNoMatch;
    std::size_t length = 0;
    bool found() const { return at != kNoMatch; }
};

// A needle prepared once for many searches of the same text. An empty needle matches nothing.
class FoldedSearch
{
public:
    FoldedSearch(std::string_view needle, Encoding encoding);
    // The first match that starts at or after byte `from`.
    FoldedMatch find(std::string_view text, std::size_t from) const;
    std::size_t characters() const { return m_characters; }

private:
    FoldedMatch findSingleByte(std::string_view text, std::size_t from) const;
    FoldedMatch findUtf8(std::string_view text, std::size_t from) const;
    std::size_t matchUtf8At(std::string_view text, std::size_t at) const;

    const unsigned char *m_fold = nullptr; // single-byte: each byte lowered
    std::string m_needle;                  // single-byte: the needle lowered
    std::vector<char32_t> m_folded;        // UTF-8: the needle's characters case-folded
    std::size_t m_characters = 0;
    // Horspool's skips. In UTF-8 they are taken over every spelling of the needle in either
    // case, so `m_window` is the fewest bytes any match can have.
    std::array<std::size_t, 256> m_skip{};
    std::array<bool, 256> m_lastByte{};
    std::size_t m_window = 0;
    std::size_t m_lastShift = 0;
};

FoldedMatch findFolded(std::string_view text, std::string_view needle, std::size_t from,
                       Encoding encoding = Encoding::Windows1252);

// Every "^p" (either case of the p) becomes the document's line break, left to right.
std::string convertParagraphMarks(std::string_view text, LineBreak lineBreak);

struct ReplaceAllPass
{
    std::size_t count = 0;
    std::string text;     // the new whole text; empty when count is 0 or the pass was refused
    bool refused = false; // the new text would pass the length limit: nothing is replaced
};

// Replaces every match of `needle` from byte `from` on, each search starting after the match
// just replaced, so a replacement that holds the needle is never searched again.
ReplaceAllPass replaceAllFolded(std::string_view text, std::string_view needle,
                                std::string_view replacement, std::size_t from,
                                Encoding encoding = Encoding::Windows1252);

} // namespace kivet
