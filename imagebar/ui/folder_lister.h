#pragma once

// Reads which pictures a folder holds away from the window's thread, so a folder of many
// thousand files never holds the window up.

#include <QObject>
#include <QStringList>
#include <QThreadPool>

class FolderLister : public QObject
{
    Q_OBJECT

public:
    explicit FolderLister(QObject *parent = nullptr);
    ~FolderLister() override;

    // The names of the files in folder that match one of the masks, in any letter case, sorted
    // without regard to case. A folder that is gone or cannot be read lists none.
    void list(const QString &folder, const QStringList &masks);
    bool busy() const { return m_waiting > 0; }

signals:
    // Only the listing asked for last is reported.
    void listed(const QString &folder, const QStringList &names);

private:
    QThreadPool m_pool;
    int m_generation = 0;
    int m_waiting = 0;
};
