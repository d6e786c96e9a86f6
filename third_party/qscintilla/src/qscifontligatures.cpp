// The ligatures of more than two characters a font's substitution table holds.
#include "qscifontligatures.h"

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>

namespace {

// Big-endian figures of an OpenType table, zero past its end: the table comes from a font file.
class TableReader
{
public:
    explicit TableReader(QByteArray table) : m_table(std::move(table)) {}

    quint32 u16(qint64 at) const
    {
        // The offset is 64-bit, so adding a 32-bit extension offset from the table cannot wrap
        // round before this check.
        if (at < 0 || at + 2 > m_table.size())
            return 0;
        // Plain char may be signed, and a byte of 0x80 or more would then sign-extend and spoil
        // the combined value.
        const auto *bytes = reinterpret_cast<const uchar *>(m_table.constData() + at);
        return static_cast<quint32>(bytes[0] << 8 | bytes[1]);
    }
    quint32 u32(qint64 at) const { return u16(at) << 16 | u16(at + 2); }

private:
    QByteArray m_table;
};

// Reading stops after this many entries, so that a malformed table cannot keep it busy.
constexpr int mostEntries = 1 << 20;

// Walks lookups, subtables, ligature sets and ligatures, each offset being relative to the
// structure that holds it. The character map is held by reference and must outlive the scan.
class LigatureScan
{
public:
    LigatureScan(const QByteArray &table, const QHash<quint32, char> &characters)
        : m_table(table), m_characters(characters)
    {}

    // Every lookup, whatever feature uses it: a ligature found needlessly only costs shaping.
    bool scan()
    {
        // A font without the table gives an empty array, so the count reads as 0 and the scan
        // succeeds with no starts.
        const qint64 lookups = m_table.u16(8);
        const quint32 lookupCount = m_table.u16(lookups);
        for (quint32 k = 0; k < lookupCount && counted(); ++k) {
            const qint64 lookup = lookups + m_table.u16(lookups + 2 + 2 * k);
            const quint32 type = m_table.u16(lookup);
            const quint32 subtableCount = m_table.u16(lookup + 4);
            for (quint32 s = 0; s < subtableCount && counted(); ++s) {
                qint64 subtable = lookup + m_table.u16(lookup + 6 + 2 * s);
                // An extension subtable only wraps another one: its real type is at +2 and a
                // 32-bit offset, relative to itself, at +4.
                if (type == extensionType && m_table.u16(subtable + 2) == ligatureType)
                    subtable += m_table.u32(subtable + 4);
                else if (type != ligatureType)
                    continue;
                readLigatures(subtable);
            }
        }
        // Once the budget is passed the starts may be incomplete, so the result is false and the
        // caller drops them.
        return m_entries <= mostEntries;
    }

    std::vector<std::pair<char, char>> starts;

private:
    static constexpr quint32 ligatureType = 4;
    static constexpr quint32 extensionType = 7;

    // One budget shared by all the nested loops; once it is spent, each of them ends at its next
    // check.
    bool counted() { return ++m_entries <= mostEntries; }

    void readLigatures(qint64 subtable)
    {
        // Ligature set i belongs to the glyph with coverage index i, so the order of this list
        // matters.
        const std::vector<quint32> firsts = covered(subtable + m_table.u16(subtable + 2));
        const quint32 setCount = m_table.u16(subtable + 4);
        for (quint32 i = 0; i < setCount && i < firsts.size() && counted(); ++i) {
            const auto first = m_characters.constFind(firsts[i]);
            if (first == m_characters.cend())
                continue;
            const qint64 set = subtable + m_table.u16(subtable + 6 + 2 * i);
            const quint32 ligatureCount = m_table.u16(set);
            for (quint32 j = 0; j < ligatureCount && counted(); ++j) {
                const qint64 ligature = set + m_table.u16(set + 2 + 2 * j);
                // The count includes the first glyph: "fi" has 2 and is skipped, "ffi" has 3 and
                // adds the pair f, f.
                if (m_table.u16(ligature + 2) < 3)
                    continue;
                // The first glyph is implied by the coverage, so the stored components begin with
                // the second.
                const auto second = m_characters.constFind(m_table.u16(ligature + 4));
                if (second != m_characters.cend())
                    starts.emplace_back(*first, *second);
            }
        }
    }

    // The glyphs of a coverage table, in the order of its indexes.
    std::vector<quint32> covered(qint64 coverage)
    {
        std::vector<quint32> glyphs;
        const quint32 count = m_table.u16(coverage + 2);
        if (m_table.u16(coverage) == 1) {
            for (quint32 i = 0; i < count && counted(); ++i)
                glyphs.push_back(m_table.u16(coverage + 4 + 2 * i));
            return glyphs;
        }
        for (quint32 r = 0; r < count && counted(); ++r) {
            const qint64 range = coverage + 4 + 6 * r;
            // A range of 10 to 12 adds 10, 11 and 12. The 32-bit counter can pass an end of
            // 0xffff, where a 16-bit one would wrap.
            for (quint32 g = m_table.u16(range); g <= m_table.u16(range + 2) && counted(); ++g)
                glyphs.push_back(g);
        }
        return glyphs;
    }

    TableReader m_table;
    const QHash<quint32, char> &m_characters;
    int m_entries = 0;
};

} // namespace

std::optional<std::vector<std::pair<char, char>>> longerLigatureStarts(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    QString printable;
    for (char c = 0x20; c < 0x7f; ++c)
        printable += QLatin1Char(c);
    const QList<quint32> glyphs = raw.glyphIndexesForString(printable);
    QHash<quint32, char> characters;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Glyph 0 stands for a character the font lacks.
        if (glyphs[i] != 0)
            characters.insert(glyphs[i], printable[i].toLatin1());
    }
    LigatureScan scan(raw.fontTable("GSUB"), characters);
    if (!scan.scan())
        return std::nullopt;
    return std::move(scan.starts);
}
