#pragma once

// The end of the program that the user did not choose: SIGTERM, SIGHUP and SIGINT, and the
// desktop session's request to save. The documents keep their recovery copies and the
// settings are written; a signal then ends the program cleanly, without questions.

#include <QObject>
#include <csignal>

class QSocketNotifier;
class TkMain;

class SessionEnd : public QObject
{
    Q_OBJECT

public:
    // It owns the signal handlers while it lives: a second one while another lives throws
    // std::logic_error.
    explicit SessionEnd(TkMain &main, QObject *parent = nullptr);
    ~SessionEnd() override;

    // A signal came before the event loop ran (while a start-up message waited, say).
    bool ended() const { return m_ended; }

private:
    void signalArrived();

    TkMain &m_main;
    QSocketNotifier *m_notifier = nullptr;
    bool m_ended = false;
    struct sigaction m_saved[3]{};
};
