#pragma once

// PMultiImage1: the framed white box that previews the chosen picture, at its own size or
// scaled to the box.

#include "imagebar/ui/picture_reader.h"

#include <QFrame>
#include <QImage>
#include <optional>
#include <string>

class PicturePreview : public QFrame
{
    Q_OBJECT

public:
    explicit PicturePreview(QWidget *parent = nullptr);

    // Shows the picture of that file, its name's bytes ("" shows none). Its size is known at
    // once, from the header; the picture follows as soon as it is decoded.
    void setImageName(const std::string &path);
    // The file shown: "" when none is, or when the file is not a picture the reader knows.
    std::string imageName() const { return m_size ? m_name : std::string(); }
    std::optional<QSize> pictureSize() const { return m_size; }
    void setStretchRatio(bool stretch);
    bool stretchRatio() const { return m_stretch; }
    // A decoded picture is on screen.
    bool hasPicture() const { return !m_picture.isNull(); }
    bool loading() const { return m_loader.busy(); }

signals:
    // The decoded picture is on screen, or it turned out that none can be.
    void pictureReady();
    void loadingFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reload();

    PreviewLoader m_loader;
    std::string m_name;
    std::optional<QSize> m_size;
    QImage m_picture;
    bool m_stretch = false;
};
