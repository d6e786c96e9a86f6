#pragma once

// Keeps a recovery copy of every modified document in the recovery folder: a few seconds after
// its last edit, and at once when the session ends. A copy goes when its document is saved
// (no longer modified) or closed on purpose.

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

class TkEdit;

class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 2000;    // after the last edit
    static constexpr int kLongestMs = 20000; // while edits go on without a pause

    explicit RecoveryKeeper(std::string folder, QObject *parent = nullptr);

    const std::string &folder() const { return m_folder; }
    void setDelay(int ms) { m_delayMs = ms; }

    void watch(TkEdit *document);
    // Writes the copies of every modified document that changed since its last copy.
    void writeDueCopies();
    // A recovered document: its old copy is replaced by one of this run.
    void adopt(TkEdit *document, const std::string &oldCopy);
    // The program ends now: whatever happens to the documents, their copies stay.
    void keepEveryCopy() { m_keepAll = true; }

signals:
    // Copies cannot be written in the folder: told once when it starts, not at every attempt;
    // copiesWritten follows when one is written again.
    void copiesFail(const QString &message);
    void copiesWritten();

private:
    struct Kept
    {
        std::string name; // in the folder; empty until the first copy
        bool due = false;
    };
    void edited(TkEdit *document);
    void forget(TkEdit *document);
    std::string unusedName();

    std::string m_folder;
    QHash<TkEdit *, Kept> m_kept;
    QTimer m_timer;
    QElapsedTimer m_sinceFirstEdit;
    int m_delayMs = kDelayMs;
    unsigned m_serial = 0;
    bool m_keepAll = false;
    bool m_failing = false;
};
