#pragma once

// The image component of the bar: GIF, JPEG and PNG files read with Qt's image reader, their
// size from the header and a preview decoded no larger than the box that shows it.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <optional>
#include <string>

// Paths are the system's bytes.

// The size a file's header gives; nothing when it is not a picture the reader knows.
std::optional<QSize> pictureSize(const std::string &path);

// What the preview shows in a box of that size: the whole picture scaled to fit with its
// proportions kept (never decoded larger than it is shown), or the picture's top-left part at
// its own size. A null image when the file cannot be decoded within the reader's memory limit.
QImage previewPicture(const std::string &path, QSize box, bool scaled);

// Decodes previews away from the window's thread, so a huge picture never holds the window
// up. Requests made while one is decoded replace each other; only the last one is shown.
class PreviewLoader : public QObject
{
    Q_OBJECT

public:
    explicit PreviewLoader(QObject *parent = nullptr);
    ~PreviewLoader() override;

    void load(const std::string &path, QSize box, bool scaled);
    // Forgets what was asked; a decode under way finishes unseen.
    void cancel();
    bool busy() const { return m_running || m_pending.has_value(); }

signals:
    void loaded(const QImage &picture);
    // Nothing is decoded or waiting any more.
    void idle();

private:
    struct Request
    {
        std::string path;
        QSize box;
        bool scaled = false;
    };
    void start(const Request &request);
    void finished(int generation, const QImage &picture);

    QThreadPool m_pool;
    bool m_running = false;
    std::optional<Request> m_pending;
    int m_generation = 0;
};
