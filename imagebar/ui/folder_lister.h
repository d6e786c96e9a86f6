#pragma once

// Reads which pictures a folder holds away from the window's thread, so a folder of many
// thousand files never holds the window up.

#include <QObject>
#include <QThreadPool>
#include <string>
#include <vector>

class FolderLister : public QObject
{
    Q_OBJECT

public:
    explicit FolderLister(QObject *parent = nullptr);
    ~FolderLister() override;

    // The names of the files in folder (all as the system's bytes) whose names end as a
    // picture's do, sorted as they read without regard to case. A folder that is gone or
    // cannot be read lists none.
    void list(const std::string &folder);
    bool busy() const { return m_waiting > 0; }

signals:
    // Only the listing asked for last is reported.
    void listed(const std::vector<std::string> &names);

private:
    QThreadPool m_pool;
    int m_generation = 0;
    int m_waiting = 0;
};
