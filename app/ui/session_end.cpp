/*
 * Turns termination signals and the desktop's save request into calls of
 * TkMain::saveForSessionEnd(). A signal handler writes one byte to a socket pair; the notifier at
 * the other end runs signalArrived() in the event loop, which saves and then exits. The pair is
 * global because a handler has no object to work on.
 */
#include "app/ui/session_end.h"

#include "app/ui/main_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only do what is safe inside a signal: it tells the event loop through a
// socket, and the loop does the work.
int g_wakeUp[2] = {-1, -1};
bool g_owned = false;

extern "C" void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // The socket does not block: if it is full the byte is lost, but those already waiting wake
    // the loop just as well.
    [[maybe_unused]] const ssize_t n = ::write(g_wakeUp[1], &byte, 1);
    errno = saved;
}

} // namespace

SessionEnd::SessionEnd(TkMain &main, QObject *parent) : QObject(parent), m_main(main)
{
    if (std::exchange(g_owned, true))
        throw std::logic_error("SessionEnd: the signal handlers have an owner already");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_wakeUp) == 0) {
        m_notifier = new QSocketNotifier(g_wakeUp[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
        struct sigaction action
        {
        };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &action, &m_saved[i]);
    }
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { m_main.saveForSessionEnd(false); });
}

SessionEnd::~SessionEnd()
{
    g_owned = false;
    if (!m_notifier)
        return;
    // The former handlers come back before the sockets close, so that no signal writes to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &m_saved[i], nullptr);
    delete m_notifier;
    ::close(g_wakeUp[0]);
    ::close(g_wakeUp[1]);
    g_wakeUp[0] = g_wakeUp[1] = -1;
}

void SessionEnd::signalArrived()
{
    char bytes[16];
    // Empties the socket, so several signals in a row lead to one save.
    while (::read(g_wakeUp[0], bytes, sizeof bytes) > 0) {
    }
    m_main.saveForSessionEnd(true);
    m_ended = true;
    // Every event loop ends, a modal dialog's too.
    QCoreApplication::exit(0);
}
