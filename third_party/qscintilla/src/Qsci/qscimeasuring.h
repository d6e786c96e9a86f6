// Text measured without shaping where that gives the shaped result exactly. Added to the control
// for kivet: laying out a wrapped page measures every line, and shaping each run costs ~90 % of
// that.
#ifndef QSCIMEASURING_H
#define QSCIMEASURING_H

#include <QFont>
#include <QHash>
#include <QString>
#include <array>
#include <limits>
#include <memory>

class QPaintDevice;

class QsciMeasuring
{
public:
    // The x position after each byte of printable ASCII text, from each character's advance and
    // the kerning of each pair; false, for the caller to shape it, for other text, text with a
    // ligature, or a font whose shaping is more than that.
    bool measure(const QFont &font, const QPaintDevice *device, const char *text, int length,
                 float *positions);

    // Off sends every text to the shaping, as before; for comparing both.
    static void setEnabled(bool enabled);
    static QsciMeasuring &shared();

private:
    static constexpr int firstPrintable = 0x20;
    static constexpr int printableCount = 0x7f - firstPrintable;
    // Examining a font costs about as much as shaping this many characters, so a font is
    // examined only once it has shaped as many: a small page never pays for it.
    static constexpr qint64 shapedBeforeExamining = 20000;

    // Kerning figures that are not one: a pair the shaper joins into one glyph, and a pair
    // not yet read.
    static constexpr qint32 ligature = std::numeric_limits<qint32>::max();
    static constexpr qint32 unknown = std::numeric_limits<qint32>::min();

    // In 1/64 pixels, the unit of the shaper's positions, so that sums are exact.
    struct Examination
    {
        bool pairwise = false;
        std::array<qint32, printableCount> advances{};
        std::array<std::array<qint32, printableCount>, printableCount> kerning{};
    };
    struct Shaped;
    struct Font
    {
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        qint64 shaped = 0;
        std::shared_ptr<const Examination> examination;
    };

    Font &fontFor(const QFont &font, const QPaintDevice *device);
    static Shaped shaped(const QString &text, const QFont &font, const QPaintDevice *device);
    static bool sumOf(const Examination &figures, const char *text, int length, float *positions);
    static std::shared_ptr<const Examination> examined(const QFont &font,
                                                       const QPaintDevice *device);
    static bool readSample(Examination &figures, const QString &sample, const QFont &font,
                           const QPaintDevice *device);
    static bool readPairs(Examination &figures, const QString &sample, const Shaped &laidOut);
    static bool agrees(const Examination &figures, const char *sequence, const QFont &font,
                       const QPaintDevice *device);

    // By the control's own font objects, and by what they are, for fonts made again.
    QHash<const QFont *, Font> m_fonts;
    QHash<QString, std::shared_ptr<const Examination>> m_examinations;
    static bool s_enabled;
};

#endif
