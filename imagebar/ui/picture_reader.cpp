#include "imagebar/ui/picture_reader.h"

#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void pngFailed(png_structp png, png_const_charp)
{
    // libpng requires that an error handler does not return. The jump lands at the setjmp in
    // pngTopLeft, after which the cleanup at its end still runs.
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

// Reads the top rows of picture's size into *picture. libpng leaves through longjmp on a damaged
// file: what the jump may skip is reached only through pointers made before setjmp, so no value
// it needs afterwards was kept in a register.
void readTopRows(png_structp png, png_infop info, QSize box, QImage *picture,
                 std::vector<unsigned char> *row)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const QSize shown = QSize(static_cast<int>(png_get_image_width(png, info)),
                              static_cast<int>(png_get_image_height(png, info)))
                            .boundedTo(box);
    row->resize(png_get_rowbytes(png, info));
    *picture = QImage(shown, QImage::Format_RGBA8888);
    picture->fill(Qt::white);
    for (int y = 0; y < picture->height(); ++y) {
        png_read_row(png, row->data(), nullptr);
        std::memcpy(picture->scanLine(y), row->data(),
                    static_cast<std::size_t>(picture->width()) * 4);
    }
}

// Qt's PNG reader decodes a whole picture before it clips it, and a large one passes its memory
// limit. At its own size the box shows only the top rows, so only those are read. A null image
// for an interlaced file, whose top rows come last; rows a damaged file lacks stay white.
QImage pngTopLeft(const std::string &path, QSize box)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QImage picture;
    std::vector<unsigned char> row;
    if (info) {
        png_init_io(png, file);
        readTopRows(png, info, box, &picture, &row);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return picture;
}

// The reader opens a file by a text name, which cannot hold every name the system can; the
// file is opened by its bytes and handed over instead.
std::unique_ptr<QFile> openByBytes(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace

std::optional<QSize> pictureSize(const std::string &path)
{
    const auto file = openByBytes(path);
    if (!file)
        return std::nullopt;
    QImageReader reader(file.get());
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

QImage previewPicture(const std::string &path, QSize box, bool scaled)
{
    const auto file = openByBytes(path);
    if (!file)
        return {};
    QImageReader reader(file.get());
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
    if (reader.format() == "png") {
        if (QImage top = pngTopLeft(path, box); !top.isNull())
            return top;
    }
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
    // The running task uses this object to post its result, so destruction has to wait until the
    // decode ends.
    m_pool.waitForDone();
}

void PreviewLoader::load(const std::string &path, QSize box, bool scaled)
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
    // While a decode runs, finished emits idle later instead.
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
