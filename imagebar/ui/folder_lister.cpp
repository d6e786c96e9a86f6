/*
 * Lists a folder's pictures on a worker thread and hands the sorted names back to the object's own
 * thread through a queued call. As long as list is called on that thread, both counters change
 * only there and need no lock; a result with an outdated generation is dropped.
 */
#include "imagebar/ui/folder_lister.h"

#include "imagebar/core/picture_names.h"
#include "shared/core/file_names.h"
#include "shared/ui/file_names_qt.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

// Files and links to files, as a folder listing of files shows them.
bool isFile(const std::string &path)
{
    struct stat st
    {
    };
    // stat follows links, so a link to a picture passes, while a broken link fails.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> picturesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (std::string &name : kivet::folderEntries(folder)) {
        // Hidden files stay out, as in a file manager.
        if (!name.starts_with('.') && kivet::isPictureName(name) && isFile(folder + "/" + name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        // Names that read alike, such as "A.png" and "a.png", fall back to byte order.
        const int order = shownFileName(a).compare(shownFileName(b), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

FolderLister::FolderLister(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

FolderLister::~FolderLister()
{
    // Running and queued listings use this object, so they must end before it goes.
    m_pool.waitForDone();
}

void FolderLister::list(const std::string &folder)
{
    const int generation = ++m_generation;
    ++m_waiting;
    m_pool.start([this, folder, generation] {
        std::vector<std::string> names = picturesIn(folder);
        QMetaObject::invokeMethod(
            this,
            [this, names = std::move(names), generation] {
                --m_waiting;
                if (generation == m_generation)
                    emit listed(names);
            },
            Qt::QueuedConnection);
    });
}
