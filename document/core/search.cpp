#include "document/core/search.h"

#include "document/core/charset.h"

#include <array>

namespace kivet {

namespace {

// The shared case table, copied once into an array the search loops can index directly.
const std::array<unsigned char, 256> &foldTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = toLower1252(static_cast<unsigned char>(i));
        return t;
    }();
    return table;
}

// Horspool's search over folded bytes, in the tuned form whose inner loop only skips: a miss
// moves ahead by up to the needle's length, so a find touches a fraction of the bytes.
class FoldedSearcher
{
public:
    explicit FoldedSearcher(std::string_view needle) : m_fold(foldTable())
    {
        m_needle.reserve(needle.size());
        for (char c : needle)
            m_needle += static_cast<char>(m_fold[static_cast<unsigned char>(c)]);
        const std::size_t m = m_needle.size();
        m_skip.fill(m);
        for (std::size_t i = 0; i + 1 < m; ++i)
            m_skip[static_cast<unsigned char>(m_needle[i])] = m - 1 - i;
        if (m > 0) {
            const auto last = static_cast<unsigned char>(m_needle[m - 1]);
            m_lastShift = m_skip[last];
            m_skip[last] = 0;
        }
    }

    std::size_t find(std::string_view text, std::size_t from) const
    {
        const std::size_t m = m_needle.size();
        if (m == 0 || from > text.size() || text.size() - from < m)
            return kNoMatch;
        const auto *hay = reinterpret_cast<const unsigned char *>(text.data());
        const auto *pat = reinterpret_cast<const unsigned char *>(m_needle.data());
        const unsigned char *fold = m_fold.data();
        const std::size_t *skip = m_skip.data();
        const std::size_t n = text.size();
        for (std::size_t i = from + m - 1; i < n; i += m_lastShift) {
            for (std::size_t k; (k = skip[fold[hay[i]]]) != 0;) {
                i += k;
                if (i >= n)
                    return kNoMatch;
            }
            if (matchesAt(hay + i - (m - 1), pat, fold, m - 1))
                return i - (m - 1);
        }
        return kNoMatch;
    }

private:
    static bool matchesAt(const unsigned char *hay, const unsigned char *pat,
                          const unsigned char *fold, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            if (fold[hay[i]] != pat[i])
                return false;
        }
        return true;
    }

    const std::array<unsigned char, 256> &m_fold;
    std::string m_needle;
    std::array<std::size_t, 256> m_skip{};
    std::size_t m_lastShift = 0;
};

} // namespace

std::size_t findFolded(std::string_view text, std::string_view needle, std::size_t from)
{
    return FoldedSearcher(needle).find(text, from);
}

std::string convertParagraphMarks(std::string_view text, LineBreak lineBreak)
{
    const std::string_view lineBreakChars = lineBreakText(lineBreak);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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
                                std::string_view replacement, std::size_t from)
{
    ReplaceAllPass pass;
    const FoldedSearcher searcher(needle);
    std::size_t match = searcher.find(text, from);
    if (match == kNoMatch)
        return pass;
    // Growth is checked as the count rises, so a refused pass never builds an oversized text.
    const bool grows = replacement.size() > needle.size();
    const std::size_t growth = grows ? replacement.size() - needle.size() : 0;
    std::size_t done = 0;
    pass.text.reserve(text.size());
    while (match != kNoMatch) {
        ++pass.count;
        if (grows && !editAllowed(text.size(), 0, pass.count * growth))
            return ReplaceAllPass{0, {}, true};
        pass.text.append(text.substr(done, match - done));
        pass.text.append(replacement);
        done = match + needle.size();
        match = searcher.find(text, done);
    }
    pass.text.append(text.substr(done));
    return pass;
}

} // namespace kivet
