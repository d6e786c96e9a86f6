/*
 * Keeps one file's name, header size and decoded picture, and paints the picture from the top-left
 * corner inside the frame. A new name, a changed stretch flag or a resize goes through reload() to
 * the loader, whose loaded signal later delivers the picture and asks for a repaint.
 */
#include "imagebar/ui/picture_preview.h"

#include <QPainter>

PicturePreview::PicturePreview(QWidget *parent) : QFrame(parent)
{
    setObjectName("PMultiImage1");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setToolTip(tr("Displays selected image"));
    connect(&m_loader, &PreviewLoader::loaded, this, [this](const QImage &picture) {
        m_picture = picture;
        update();
        emit pictureReady();
    });
    connect(&m_loader, &PreviewLoader::idle, this, &PicturePreview::loadingFinished);
}

void PicturePreview::setImageName(const std::string &path)
{
    m_name = path;
    m_size = path.empty() ? std::nullopt : ::pictureSize(path);
    // The old picture goes at once, so the box stays white until the new decode arrives.
    m_picture = QImage();
    update();
    reload();
}

void PicturePreview::setStretchRatio(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    reload();
}

void PicturePreview::reload()
{
    if (m_size)
        m_loader.load(m_name, contentsRect().size(), m_stretch);
    else
        m_loader.cancel();
}

void PicturePreview::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_size)
        reload();
}

void PicturePreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect box = contentsRect();
    painter.setClipRect(box);
    if (m_stretch) {
        // previewPicture only shrinks, so enlarging happens here: a 50x25 picture in a 100x100 box
        // is drawn at 100x50.
        const QSize fit = m_picture.size().scaled(box.size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(box.topLeft(), fit), m_picture);
    } else {
        painter.drawImage(box.topLeft(), m_picture);
    }
}
