// The editor control measures printable ASCII runs by summing advances and pair kerning where
// that is exact: wrap points and caret positions stay those of the shaped text, and text the
// shaper joins (ligatures) is still shaped.

#include <Qsci/qsciscintillabase.h>

// Only the control built in the project measures so.
#if __has_include(<Qsci/qscimeasuring.h>)
#include <QBuffer>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPdfWriter>
#include <QTextLayout>
#include <QWidget>
#include <Qsci/qscimeasuring.h>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Base = QsciScintillaBase;

// Mono, and a proportional face with kerning and the fi and fl ligatures.
constexpr const char *kFamilies[] = {"DejaVu Sans Mono", "DejaVu Sans"};

// Words of random letters (kerning pairs among them; the control remembers the widths of short
// runs it has seen, so they must vary), ligatures, tabs, two-byte letters and long words, in
// lines of 20 to 200 bytes.
std::string mixedText()
{
    const char *words[] = {
        "office", "fluffy", "<p>", "&amp;",     "caf\xC3\xA9", "\t", "www.example.org/a-b",
        "x==y",   "<!--",   "-->", "\"quoted\""};
    const std::string letters = "AVTWYLPoaeyrw.,-fil";
    std::string text;
    unsigned seed = 7;
    const auto next = [&seed](unsigned below) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % below;
    };
    for (int line = 0; line < 2000; ++line) {
        const std::size_t width = 20 + next(181);
        std::string row;
        while (row.size() < width) {
            if (next(4) == 0) {
                row += words[next(std::size(words))];
            } else {
                for (unsigned n = 1 + next(12); n > 0; --n)
                    row += letters[next(static_cast<unsigned>(letters.size()))];
            }
            row += ' ';
        }
        text += row + "\n";
    }
    return text;
}

struct Layout
{
    std::vector<long> wrapCounts;
    std::vector<long> xs;
    bool operator==(const Layout &) const = default;
};

// Every line's count of screen lines and every position's x, wrapped at 500 pixels; the text
// is long enough for the font to be examined and its later lines summed.
Layout laidOut(const char *family, const std::string &text, bool fast)
{
    QsciMeasuring::setEnabled(fast);
    Base control;
    control.resize(500, 400);
    control.show();
    control.SendScintilla(Base::SCI_SETCODEPAGE, Base::SC_CP_UTF8);
    control.SendScintilla(Base::SCI_STYLESETFONT, Base::STYLE_DEFAULT, family);
    control.SendScintilla(Base::SCI_STYLESETSIZE, Base::STYLE_DEFAULT, 10L);
    control.SendScintilla(Base::SCI_STYLECLEARALL);
    control.SendScintilla(Base::SCI_SETLAYOUTCACHE, Base::SC_CACHE_DOCUMENT);
    control.SendScintilla(Base::SCI_SETWRAPMODE, Base::SC_WRAP_WORD);
    control.SendScintilla(Base::SCI_SETTEXT, text.c_str());
    const long lines = control.SendScintilla(Base::SCI_GETLINECOUNT);
    // The control wraps in slices between events.
    for (long shown = -1, still = 0; still < 3;) {
        QCoreApplication::processEvents();
        const long now = control.SendScintilla(Base::SCI_VISIBLEFROMDOCLINE, lines);
        still = now == shown ? still + 1 : 0;
        shown = now;
    }
    Layout layout;
    for (long line = 0; line < lines; ++line) {
        const long start = control.SendScintilla(Base::SCI_POSITIONFROMLINE, line);
        const long end = control.SendScintilla(Base::SCI_GETLINEENDPOSITION, line);
        for (long at = start; at <= end;
             at = control.SendScintilla(Base::SCI_POSITIONAFTER, at) + (at == end)) {
            layout.xs.push_back(control.SendScintilla(Base::SCI_POINTXFROMPOSITION, 0, at));
        }
        layout.wrapCounts.push_back(control.SendScintilla(Base::SCI_WRAPCOUNT, line));
    }
    QsciMeasuring::setEnabled(true);
    return layout;
}

} // namespace

TEST(TextMeasuring, WrapsAndCaretPlacesAreThoseOfTheShapedText)
{
    const std::string text = mixedText();
    for (const char *family : kFamilies) {
        SCOPED_TRACE(family);
        const Layout shaped = laidOut(family, text, false);
        const Layout summed = laidOut(family, text, true);
        EXPECT_EQ(summed.wrapCounts, shaped.wrapCounts);
        EXPECT_EQ(summed.xs, shaped.xs);
        EXPECT_GT(*std::max_element(shaped.wrapCounts.begin(), shaped.wrapCounts.end()), 1);
    }
}

// Measured often enough for the font to be examined, a run is summed where the font allows it,
// to the shaper's very positions, and left to the shaper where it would join characters.
TEST(TextMeasuring, SumsOnlyWhereTheShaperWouldGiveTheSame)
{
    struct Case
    {
        const char *family;
        const char *text;
        bool summed;
    };
    const Case cases[] = {
        {"DejaVu Sans Mono", "<p>AVATAR To Wa. \"x\" {y} [z] 1234567890 ~`@#$%^&*_+=|\\:?/</p>",
         true},
        {"DejaVu Sans", "<p>AVATAR To Wa. LT Yo, Ty \"x\" {y} [z] 1234567890 ~`@#$%^&*_+=</p>",
         true},
        {"DejaVu Sans", "the office", false},
        {"DejaVu Sans", "caf\xC3\xA9", false},
        {"DejaVu Sans", "a\tb", false},
        // This face joins "Nr." into a numero sign, though not "Nr" alone.
        {"Nimbus Sans [UKWN]", "Nr. 12, p. 3; Nr. 4", false},
        {"Nimbus Sans [UKWN]", "Nr 12, p. 3; Nr 4", false},
        {"Nimbus Sans [UKWN]", "No. 12, p. 3; No. 4", true},
    };
    // The screen, and a printer's resolution, for which each font is examined anew.
    QWidget screen;
    QBuffer pdfBytes;
    QPdfWriter printer(&pdfBytes);
    printer.setResolution(1200);
    for (QPaintDevice *device : std::initializer_list<QPaintDevice *>{&screen, &printer}) {
        SCOPED_TRACE(device->logicalDpiY());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text);
            if (!QFontDatabase::families().contains(QLatin1String(c.family)))
                continue;
            const QFont font(c.family, 10);
            const int length = static_cast<int>(std::strlen(c.text));
            std::vector<float> positions(static_cast<std::size_t>(length));
            bool summed = false;
            for (int i = 0; i < 2000 && !summed; ++i)
                summed =
                    QsciMeasuring::shared().measure(font, device, c.text, length, positions.data());
            ASSERT_EQ(summed, c.summed);
            if (!summed)
                continue;
            QTextLayout layout(QString::fromLatin1(c.text), font, device);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            for (int i = 0; i < length; ++i)
                EXPECT_EQ(positions[static_cast<std::size_t>(i)],
                          static_cast<float>(line.cursorToX(i + 1)))
                    << i;
        }
    }
}

#endif
