#include "imagebar/ui/picture_reader.h"

#include <QImageReader>

std::optional<QSize> pictureSize(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

QImage previewPicture(const QString &path, QSize box, bool scaled)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || box.isEmpty())
        return {};
    if (scaled) {
        const QSize fit = size.scaled(box, Qt::KeepAspectRatio);
        if (fit.width() < size.width())
            reader.setScaledSize(fit.expandedTo(QSize(1, 1)));
        return reader.read();
    }
    const QRect visible(QPoint(0, 0), size.boundedTo(box));
    if (reader.supportsOption(QImageIOHandler::ClipRect)) {
        reader.setClipRect(visible);
        return reader.read();
    }
    const QImage whole = reader.read();
    return whole.isNull() || whole.size() == visible.size() ? whole : whole.copy(visible);
}

PreviewLoader::PreviewLoader(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

PreviewLoader::~PreviewLoader()
{
    m_pool.waitForDone();
}

void PreviewLoader::load(const QString &path, QSize box, bool scaled)
{
    ++m_generation;
    const Request request{path, box, scaled};
    if (m_running)
        m_pending = request;
    else
        start(request);
}

void PreviewLoader::cancel()
{
    ++m_generation;
    m_pending.reset();
    if (!m_running)
        emit idle();
}

void PreviewLoader::start(const Request &request)
{
    m_running = true;
    const int generation = m_generation;
    m_pool.start([this, request, generation] {
        const QImage picture = previewPicture(request.path, request.box, request.scaled);
        QMetaObject::invokeMethod(
            this, [this, generation, picture] { finished(generation, picture); },
            Qt::QueuedConnection);
    });
}

void PreviewLoader::finished(int generation, const QImage &picture)
{
    m_running = false;
    if (m_pending) {
        const Request next = *m_pending;
        m_pending.reset();
        start(next);
        return;
    }
    if (generation == m_generation)
        emit loaded(picture);
    emit idle();
}
