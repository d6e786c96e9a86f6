/*
 * Draws icons from SVG resources in the colours of the application's palette. paletteIcon loads
 * the drawing and hands it to a PaletteIconEngine, which QIcon then asks for pixmaps; pixmap and
 * paint both go through scaledPixmap. That picks the colour for the mode and, when QPixmapCache
 * has no match, writes the colour into the SVG text and renders it. The palette is read at each
 * request, so a changed palette takes effect without loading the icon again.
 */
#include "shared/ui/palette_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

class PaletteIconEngine : public QIconEngine
{
public:
    PaletteIconEngine(QString name, QByteArray svg) : m_name(std::move(name)), m_svg(std::move(svg))
    {
        // A drawing that cannot be parsed leaves this size empty, and the engine then yields null
        // pixmaps.
        m_defaultSize = QSvgRenderer(m_svg).defaultSize();
    }

    QIconEngine *clone() const override { return new PaletteIconEngine(*this); }
    QString key() const override { return QStringLiteral("kivet-palette"); }

    // The drawing keeps its proportions inside the size asked for.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // A 24x12 drawing asked for at 16x16 becomes 16x8.
        return m_defaultSize.isEmpty() ? QSize() : m_defaultSize.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        const QSize logical = actualSize(size, mode, state);
        if (logical.isEmpty())
            return {};
        const QColor colour = colourFor(mode);
        const QSize device = logical * scale;
        const QString cacheKey = QStringLiteral("kivet-icon-%1-%2x%3-%4")
                                     .arg(m_name)
                                     .arg(device.width())
                                     .arg(device.height())
                                     .arg(colour.rgba(), 0, 16);
        QPixmap pixmap;
        if (QPixmapCache::find(cacheKey, &pixmap))
            return pixmap;
        QByteArray tinted = m_svg;
        // Only the parts drawn in currentColor follow the palette; fixed colours in the drawing
        // stay.
        tinted.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
        pixmap = QPixmap(device);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // The colour name written into the drawing has no alpha, so a translucent palette colour
        // takes effect here.
        painter.setOpacity(colour.alphaF());
        QSvgRenderer(tinted).render(&painter, QRectF(QPointF(0, 0), device));
        painter.end();
        // The ratio is set after painting, so the drawing is rendered in device pixels: 16x16 at
        // scale 2 is painted as 32x32 and from then on counts as 16x16.
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(cacheKey, pixmap);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap drawn = scaledPixmap(rect.size(), mode, state, scale);
        const QSize size = drawn.deviceIndependentSize().toSize();
        // The picture is centred in the rectangle: one of 16x16 in 20x16 starts 2 pixels from the
        // left.
        painter->drawPixmap(QRect(QPoint(rect.left() + (rect.width() - size.width()) / 2,
                                         rect.top() + (rect.height() - size.height()) / 2),
                                  size),
                            drawn);
    }

private:
    static QColor colourFor(QIcon::Mode mode)
    {
        const QPalette palette = QGuiApplication::palette();
        switch (mode) {
        case QIcon::Disabled:
            return palette.color(QPalette::Disabled, QPalette::ButtonText);
        case QIcon::Selected:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        default:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        }
    }

    QString m_name;
    QByteArray m_svg;
    QSize m_defaultSize;
};

} // namespace

// The pictures are compiled into a static library, whose unreferenced parts the linker drops.
static bool loadPictures()
{
    // Qt does not allow this macro inside a namespace, so the function stands outside the unnamed
    // one above.
    Q_INIT_RESOURCE(resources);
    return true;
}

QIcon paletteIcon(const QString &name)
{
    // The static makes the registration run once, at the first call and before a resource is
    // opened.
    [[maybe_unused]] static const bool loaded = loadPictures();
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    // A name without a picture gives a null icon.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QIcon(new PaletteIconEngine(name, file.readAll()));
}
