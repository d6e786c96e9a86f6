/*
 * Reads folders on a single worker thread and posts the names back to this object's thread, where
 * a generation number drops results overtaken by a newer request.
 */
#include "imagebar/ui/folder_lister.h"

#include <QDir>

FolderLister::FolderLister(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

FolderLister::~FolderLister()
{
    // The jobs use this object, so it must not go before they end.
    m_pool.waitForDone();
}

void FolderLister::list(const QString &folder, const QStringList &masks)
{
    const int generation = ++m_generation;
    ++m_waiting;
    m_pool.start([this, folder, masks, generation] {
        const QStringList names =
            QDir(folder).entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase);
        QMetaObject::invokeMethod(
            this,
            [this, folder, names, generation] {
                // Counted down for dropped results too, or busy would stay true.
                --m_waiting;
                if (generation == m_generation)
                    emit listed(folder, names);
            },
            Qt::QueuedConnection);
    });
}
