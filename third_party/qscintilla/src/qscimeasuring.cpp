// Text measured without shaping where that gives the shaped result exactly.
#include "Qsci/qscimeasuring.h"

#include "qscifontligatures.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Text laid out on one line as the control measures a run: the position after each character,
// and how many glyphs the shaper made of it.
struct QsciMeasuring::Shaped
{
    std::vector<qreal> positions;
    qsizetype glyphs = 0;
};

QsciMeasuring::Shaped QsciMeasuring::shaped(const QString &text, const QFont &font,
                                            const QPaintDevice *device)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice *>(device));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Shaped result;
    result.positions.resize(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        result.positions[static_cast<size_t>(i)] = line.cursorToX(static_cast<int>(i + 1));
    for (const QGlyphRun &run : line.glyphRuns())
        result.glyphs += run.glyphIndexes().size();
    return result;
}

namespace {

// A position in 1/64 pixels, if it is a whole number of them.
bool inUnits(qreal position, qint64 &units)
{
    const qreal scaled = position * 64;
    if (scaled != std::floor(scaled))
        return false;
    units = static_cast<qint64>(scaled);
    return true;
}

QString examinationKey(const QFont &font, int dpiX, int dpiY)
{
    return font.key() + QLatin1Char('@') + QString::number(dpiX) + QLatin1Char('x') +
           QString::number(dpiY);
}

// Character sequences that fonts join into ligatures beyond pairs, and kerning to check past
// pairs.
constexpr const char *longerSequences[] = {"ffi", "ffl", "<!--", "-->", "===", "!==", "<=>",
                                           "...", "://", "</>",  "www", "&&=", "||=", "AVAT"};

} // namespace

bool QsciMeasuring::s_enabled = true;

void QsciMeasuring::setEnabled(bool enabled)
{
    s_enabled = enabled;
}

QsciMeasuring &QsciMeasuring::shared()
{
    static QsciMeasuring measuring;
    return measuring;
}

bool QsciMeasuring::measure(const QFont &font, const QPaintDevice *device, const char *text,
                            int length, float *positions)
{
    if (!s_enabled)
        return false;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < firstPrintable || byte >= firstPrintable + printableCount)
            return false;
    }
    Font &measured = fontFor(font, device);
    if (!measured.examination) {
        measured.shaped += length;
        if (measured.shaped < shapedBeforeExamining)
            return false;
        auto &examination = m_examinations[examinationKey(font, measured.dpiX, measured.dpiY)];
        examination = examined(font, device);
        measured.examination = examination;
    }
    return measured.examination->pairwise && sumOf(*measured.examination, text, length, positions);
}

bool QsciMeasuring::sumOf(const Examination &figures, const char *text, int length,
                          float *positions)
{
    qint64 x = 0;
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<size_t>(static_cast<unsigned char>(text[i]) - firstPrintable);
        x += figures.advances[c];
        if (i + 1 < length) {
            const qint32 kern = figures.kerning[c][static_cast<size_t>(
                static_cast<unsigned char>(text[i + 1]) - firstPrintable)];
            if (kern == ligature)
                return false;
            x += kern;
        }
        positions[i] = static_cast<float>(static_cast<qreal>(x) / 64);
    }
    return true;
}

QsciMeasuring::Font &QsciMeasuring::fontFor(const QFont &font, const QPaintDevice *device)
{
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    // A font made anew at a freed address is told apart by comparing it.
    auto known = m_fonts.find(&font);
    if (known != m_fonts.end() && known->dpiX == dpiX && known->dpiY == dpiY && known->font == font)
        return *known;
    constexpr qsizetype mostFonts = 64;
    if (known == m_fonts.end() && m_fonts.size() >= mostFonts)
        m_fonts.clear();
    Font entry;
    entry.font = font;
    entry.dpiX = dpiX;
    entry.dpiY = dpiY;
    entry.examination = m_examinations.value(examinationKey(font, dpiX, dpiY));
    return *m_fonts.insert(&font, entry);
}

// Each printable character's advance alone and the kerning of every pair, read from samples
// that hold every pair twice; the font is pairwise when both readings of each pair agree and the
// longer sequences lay out as those figures say. A sample the shaper joined into fewer glyphs
// is read again pair by pair, and a pair made one glyph is a ligature. So is the start of a
// longer ligature in the font's table: the shaper joins those only with what follows.
std::shared_ptr<const QsciMeasuring::Examination>
QsciMeasuring::examined(const QFont &font, const QPaintDevice *device)
{
    auto result = std::make_shared<Examination>();
    for (int c = 0; c < printableCount; ++c) {
        qint64 advance = 0;
        if (!inUnits(shaped(QString(QChar(firstPrintable + c)), font, device).positions.front(),
                     advance))
            return result;
        result->advances[static_cast<size_t>(c)] = static_cast<qint32>(advance);
    }
    for (auto &row : result->kerning)
        row.fill(unknown);
    // In pieces: the shaper's positions cost a walk from the start of the line, so one long
    // sample would cost the square of its length.
    constexpr int pairsPerSample = 19;
    for (int a = 0; a < printableCount; ++a) {
        for (int from = 0; from < printableCount; from += pairsPerSample) {
            QString sample;
            for (int b = from; b < std::min(from + pairsPerSample, printableCount); ++b) {
                sample += QChar(firstPrintable + a);
                sample += QChar(firstPrintable + b);
            }
            if (!readSample(*result, sample, font, device))
                return result;
        }
    }
    for (const auto &row : result->kerning) {
        if (std::find(row.begin(), row.end(), unknown) != row.end())
            return result;
    }
    const auto ligatureStarts = longerLigatureStarts(font);
    if (!ligatureStarts)
        return result;
    for (const auto &[first, second] : *ligatureStarts)
        result->kerning[static_cast<size_t>(first - firstPrintable)]
                       [static_cast<size_t>(second - firstPrintable)] = ligature;
    for (const char *sequence : longerSequences) {
        if (!agrees(*result, sequence, font, device))
            return result;
    }
    result->pairwise = true;
    return result;
}

// A sample the shaper made one glyph per character of gives the kerning of its pairs;
// otherwise each pair is laid out alone, and one made a single glyph is a ligature.
bool QsciMeasuring::readSample(Examination &figures, const QString &sample, const QFont &font,
                               const QPaintDevice *device)
{
    const Shaped laidOut = shaped(sample, font, device);
    if (laidOut.glyphs == sample.size())
        return readPairs(figures, sample, laidOut);
    for (qsizetype i = 0; i + 1 < sample.size(); ++i) {
        const QString pair = sample.mid(i, 2);
        const Shaped pairLaidOut = shaped(pair, font, device);
        if (pairLaidOut.glyphs == pair.size()) {
            if (!readPairs(figures, pair, pairLaidOut))
                return false;
            continue;
        }
        qint32 &known = figures.kerning[static_cast<size_t>(pair[0].unicode() - firstPrintable)]
                                       [static_cast<size_t>(pair[1].unicode() - firstPrintable)];
        if (known != unknown && known != ligature)
            return false;
        known = ligature;
    }
    return true;
}

// False when a pair read before reads otherwise here, or the last character is not at its own
// advance from the one before.
bool QsciMeasuring::readPairs(Examination &figures, const QString &sample, const Shaped &laidOut)
{
    qint64 before = 0;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        qint64 after = 0;
        if (!inUnits(laidOut.positions[static_cast<size_t>(i)], after))
            return false;
        const auto c = static_cast<size_t>(sample[i].unicode() - firstPrintable);
        const qint64 kern = after - before - figures.advances[c];
        before = after;
        if (i + 1 == sample.size())
            return kern == 0;
        qint32 &known =
            figures.kerning[c][static_cast<size_t>(sample[i + 1].unicode() - firstPrintable)];
        if (known == unknown)
            known = static_cast<qint32>(kern);
        else if (known != kern)
            return false;
    }
    return true;
}

// A sequence with a ligature in it is shaped whenever it comes, so only the others are checked.
bool QsciMeasuring::agrees(const Examination &figures, const char *sequence, const QFont &font,
                           const QPaintDevice *device)
{
    const int length = static_cast<int>(std::strlen(sequence));
    std::vector<float> sum(static_cast<size_t>(length));
    if (!sumOf(figures, sequence, length, sum.data()))
        return true;
    const Shaped laidOut = shaped(QString::fromLatin1(sequence), font, device);
    if (laidOut.glyphs != length)
        return false;
    for (int i = 0; i < length; ++i) {
        if (static_cast<float>(laidOut.positions[static_cast<size_t>(i)]) !=
            sum[static_cast<size_t>(i)])
            return false;
    }
    return true;
}
