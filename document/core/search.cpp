/*
 * Finds text regardless of letter case and replaces it. Building a searcher turns the needle into
 * skip tables; each search then slides a window over the text, looks at the window's last byte and
 * compares further only when that byte fits. Whether the fold table is set decides between the
 * single-byte and the UTF-8 search, whose tables are filled by different rules. Replace All uses
 * one searcher for its whole pass and copies unmatched stretches and replacements into a new text.
 */
#include "document/core/search.h"

#include "document/core/charset.h"
#include "document/core/single_byte.h"

#include <algorithm>

namespace kivet {

namespace {

// Folds the text's bytes only; pat must have been folded already, as the constructor does with the
// needle.
bool matchesFoldedAt(const unsigned char *hay, const unsigned char *pat, const unsigned char *fold,
                     std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (fold[hay[i]] != pat[i])
            return false;
    }
    return true;
}

} // namespace

// Horspool's search. In a single-byte encoding it runs over folded bytes in the tuned form whose
// inner loop only skips. In UTF-8 the text is not folded: the skips allow for every byte that any
// spelling of the needle has at each place, and a possible match is then read as characters.
FoldedSearch::FoldedSearch(std::string_view needle, Encoding encoding)
{
    if (isSingleByte(encoding)) {
        m_fold = singleByteCode(encoding).lowerBytes().data();
        for (char c : needle)
            m_needle += static_cast<char>(m_fold[static_cast<unsigned char>(c)]);
        const std::size_t m = m_needle.size();
        m_characters = m;
        m_window = m;
        m_skip.fill(m);
        // The last byte is left out, and a later place overwrites an earlier one, so the shortest
        // skip stands. For "abca" a gets 3, b gets 2 and c gets 1; other bytes keep 4.
        for (std::size_t i = 0; i + 1 < m; ++i)
            m_skip[static_cast<unsigned char>(m_needle[i])] = m - 1 - i;
        if (m > 0) {
            const auto last = static_cast<unsigned char>(m_needle[m - 1]);
            // The last byte's own skip is saved before it becomes 0, the value that stops the
            // inner loop of findSingleByte. In "abca" it is 3. It is at least 1, so the search
            // moves on after a failed comparison.
            m_lastShift = m_skip[last];
            m_skip[last] = 0;
        }
        return;
    }

    std::vector<std::vector<std::string>> spellings;
    for (std::size_t at = 0, length = 0; at < needle.size(); at += length) {
        m_folded.push_back(foldCodePoint(decodeUtf8(needle, at, &length)));
        std::vector<std::string> forms;
        // A value from kMalformedByte up has itself as its only spelling; other characters get
        // every code point that folds to the same one.
        const std::vector<char32_t> sources = m_folded.back() >= kMalformedByte
                                                  ? std::vector<char32_t>{m_folded.back()}
                                                  : codePointsFoldingTo(m_folded.back());
        for (char32_t cp : sources) {
            forms.emplace_back();
            appendUtf8(forms.back(), cp);
        }
        // Adding up the shortest spellings makes the window no longer than any match. A longer
        // window could skip over a match written in short forms.
        m_window += std::min_element(forms.begin(), forms.end(), [](auto &a, auto &b) {
                        return a.size() < b.size();
                    })->size();
        spellings.push_back(std::move(forms));
    }
    m_characters = m_folded.size();
    const std::size_t m = m_window;
    if (m == 0)
        return;
    // The places where each character can begin, over all spellings of those before it.
    std::array<std::size_t, 256> lastPlace{};
    std::array<bool, 256> seen{};
    std::vector<char> starts(m, 0), next(m, 0);
    starts[0] = 1;
    // starts marks the offsets where the current character can begin, next those for the one after
    // it. From offset 0, spellings of 2 and 3 bytes let the next character begin at 2 or 3.
    // Offsets beyond the window are dropped.
    for (const auto &forms : spellings) {
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t o = 0; o < m; ++o) {
            if (!starts[o])
                continue;
            for (const std::string &form : forms) {
                for (std::size_t k = 0; k < form.size() && o + k < m; ++k) {
                    const auto byte = static_cast<unsigned char>(form[k]);
                    // Bytes that can stand at the window's last place go into m_lastByte and not
                    // into lastPlace. The greatest place recorded is thus m - 2, which keeps every
                    // skip at 1 or more.
                    if (o + k == m - 1) {
                        m_lastByte[byte] = true;
                    } else {
                        lastPlace[byte] = seen[byte] ? std::max(lastPlace[byte], o + k) : o + k;
                        seen[byte] = true;
                    }
                }
                if (o + form.size() < m)
                    next[o + form.size()] = 1;
            }
        }
        std::swap(starts, next);
    }
    // The last possible place gives the shortest, and so the safe, skip: in a window of 5, a byte
    // last possible at place 2 moves the search by 2. A byte with no recorded place moves it by
    // the whole window.
    for (int b = 0; b < 256; ++b)
        m_skip[b] = seen[b] ? m - 1 - lastPlace[b] : m;
}

FoldedMatch FoldedSearch::find(std::string_view text, std::size_t from) const
{
    // The test of from comes before the subtraction, which would wrap around for a start past the
    // end.
    if (m_window == 0 || from > text.size() || text.size() - from < m_window)
        return {};
    return m_fold ? findSingleByte(text, from) : findUtf8(text, from);
}

FoldedMatch FoldedSearch::findSingleByte(std::string_view text, std::size_t from) const
{
    const std::size_t m = m_needle.size();
    const auto *hay = reinterpret_cast<const unsigned char *>(text.data());
    const auto *pat = reinterpret_cast<const unsigned char *>(m_needle.data());
    const unsigned char *fold = m_fold;
    const std::size_t *skip = m_skip.data();
    const std::size_t n = text.size();
    // i is the place of the window's last byte, so the window begins at i - (m - 1).
    for (std::size_t i = from + m - 1; i < n; i += m_lastShift) {
        // Runs until the text's byte folds to the needle's last byte, the one entry with skip 0.
        // That byte has then matched, so only the m - 1 before it are compared.
        for (std::size_t k; (k = skip[fold[hay[i]]]) != 0;) {
            i += k;
            if (i >= n)
                return {};
        }
        if (matchesFoldedAt(hay + i - (m - 1), pat, fold, m - 1))
            return {i - (m - 1), m};
    }
    return {};
}

FoldedMatch FoldedSearch::findUtf8(std::string_view text, std::size_t from) const
{
    const auto *hay = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    // The skip is applied after a failed match as well as after the continue, and is looked up
    // with the unfolded byte, since the table covers all spellings.
    for (std::size_t i = from + m_window - 1; i < n; i += m_skip[hay[i]]) {
        if (!m_lastByte[hay[i]])
            continue;
        const std::size_t start = i - (m_window - 1);
        // The match is read from the window's start and may end beyond i when the text uses longer
        // spellings.
        if (const std::size_t length = matchUtf8At(text, start))
            return {start, length};
    }
    return {};
}

// The bytes of the match that starts at `at`, or 0.
std::size_t FoldedSearch::matchUtf8At(std::string_view text, std::size_t at) const
{
    // A continuation byte lies inside a character, so no match may begin there.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        return 0;
    std::size_t pos = at;
    for (char32_t wanted : m_folded) {
        if (pos >= text.size())
            return 0;
        const auto byte = static_cast<unsigned char>(text[pos]);
        std::size_t length = 1;
        // ASCII bytes skip the decoding and keep the length of 1 set above.
        const char32_t folded =
            byte < 0x80 ? toLower1252(byte) : foldCodePoint(decodeUtf8(text, pos, &length));
        if (folded != wanted)
            return 0;
        pos += length;
    }
    return pos - at;
}

FoldedMatch findFolded(std::string_view text, std::string_view needle, std::size_t from,
                       Encoding encoding)
{
    return FoldedSearch(needle, encoding).find(text, from);
}

std::string convertParagraphMarks(std::string_view text, LineBreak lineBreak)
{
    const std::string_view lineBreakChars = lineBreakText(lineBreak);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length is tested before the next byte is read, so a "^" at the very end is copied as
        // it stands.
        if (text[i] == '^' && i + 1 < text.size() && (text[i + 1] == 'p' || text[i + 1] == 'P')) {
            out += lineBreakChars;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

ReplaceAllPass replaceAllFolded(std::string_view text, std::string_view needle,
                                std::string_view replacement, std::size_t from, Encoding encoding)
{
    ReplaceAllPass pass;
    const FoldedSearch searcher(needle, encoding);
    FoldedMatch match = searcher.find(text, from);
    if (!match.found())
        return pass;
    // Growth is checked as the count rises, so a refused pass never builds an oversized text.
    // Every match has as many characters as the needle, whatever its bytes.
    const std::size_t replacementCharacters = characterCount(replacement, encoding);
    // For a needle of 2 characters and a replacement of 5, growth is 3, and four matches add 12.
    // When the replacement is not longer, the text cannot grow, so neither the count of its
    // characters nor the limit check is needed.
    const bool grows = replacementCharacters > searcher.characters();
    const std::size_t growth = grows ? replacementCharacters - searcher.characters() : 0;
    const std::size_t length = grows ? characterCount(text, encoding) : 0;
    std::size_t done = 0;
    pass.text.reserve(text.size());
    while (match.found()) {
        ++pass.count;
        if (grows && !editAllowed(length, 0, pass.count * growth))
            return ReplaceAllPass{0, {}, true};
        pass.text.append(text.substr(done, match.at - done));
        pass.text.append(replacement);
        // Both offsets refer to the original text, and match.length is used because a match's
        // bytes may differ in number from the needle's.
        done = match.at + match.length;
        match = searcher.find(text, done);
    }
    pass.text.append(text.substr(done));
    return pass;
}

} // namespace kivet
