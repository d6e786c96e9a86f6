/*
 * Converts between the system's file name bytes and the text Qt shows. Decoding to text loses any
 * byte that is not UTF-8, so fileBytesOf wins such names back by listing the folder and comparing
 * each entry as shownFileName would show it.
 */
#include "shared/ui/file_names_qt.h"

#include "shared/core/file_names.h"

#include <QStringList>
#include <QUrl>
#include <sys/stat.h>

namespace {

bool exists(const std::string &path)
{
    struct stat st
    {
    };
    // lstat does not follow links, so a dangling link counts as existing too.
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

std::string localFileBytes(const QUrl &url)
{
    const std::string path = kivet::percentDecoded(url.path(QUrl::FullyEncoded).toStdString());
    // A file on another host, as Qt writes it: "//host/path".
    const QString host = url.host();
    return host.isEmpty() ? path : "//" + host.toStdString() + path;
}

std::string fileBytesOf(const QString &shown)
{
    const std::string asText = shown.toStdString();
    if (!shown.contains(QChar::ReplacementCharacter) || exists(asText))
        return asText;
    std::string path;
    const QStringList parts = shown.split('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        std::string bytes = part.toStdString();
        if (part.contains(QChar::ReplacementCharacter)) {
            // "/a" splits into "" and "a", so an empty path after the first part means the root; a
            // relative path starts in ".".
            const std::string folder = path.empty() ? (i == 0 ? "." : "/") : path;
            int matches = 0;
            for (const std::string &name : kivet::folderEntries(folder)) {
                if (shownFileName(name) == part && ++matches == 1)
                    bytes = name;
            }
            // Several names can read the same, so the first match is dropped again unless it was
            // the only one.
            if (matches != 1)
                bytes = part.toStdString();
        }
        path += (i == 0 ? "" : "/") + bytes;
    }
    return path;
}

QUrl localFileUrl(const std::string &bytes)
{
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(bytes).toPercentEncoding("/"));
}

QString shownFileName(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}
