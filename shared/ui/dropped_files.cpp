/*
 * Collects the local files of a drop as system byte names in the order of its URLs, empty without
 * data.
 */
#include "shared/ui/dropped_files.h"

#include "shared/ui/file_names_qt.h"

#include <QMimeData>
#include <QUrl>

std::vector<std::string> droppedFiles(const QMimeData *data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(localFileBytes(url));
    }
    return files;
}
