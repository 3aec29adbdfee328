/*
 * Carries a quit signal from the signal handler to the event loop through a pipe held in
 * file-level variables. The constructor opens the pipe, starts the notifier and then installs the
 * handlers; the destructor undoes this with the handlers first. A null m_notifier marks an object
 * that got no pipe and so has nothing to undo.
 */
#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace vorlane {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends, shared with the handler; -1 while no object is alive.
int g_pipe[2] = {-1, -1};
// Both arrays run parallel to kQuitSignals: entry i belongs to signal i, and g_previous[i] counts
// only while g_installed[i] is true.
struct sigaction g_previous[std::size(kQuitSignals)];
bool g_installed[std::size(kQuitSignals)] = {};

void onQuitSignal(int signal) {
    // The handler may interrupt code that is about to look at errno, so write must not leave its
    // own value there.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a request: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    // A pipe already open means another object is alive. O_NONBLOCK keeps the handler from hanging
    // on a full pipe and lets the loop in readPipe end once the pipe is empty.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("The quit signals are not handled: no pipe for them.");
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t i = 0; i < std::size(kQuitSignals); ++i) {
        struct sigaction previous {};
        // With a null action, sigaction only reports the present handling, so an ignored signal is
        // left untouched.
        if (::sigaction(kQuitSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        g_installed[i] = ::sigaction(kQuitSignals[i], &action, &g_previous[i]) == 0;
    }
}

QuitSignals::~QuitSignals() {
    if (!m_notifier) return;
    // The handlers go before the pipe closes; otherwise a late signal would write to a closed or
    // reused descriptor.
    for (size_t i = 0; i < std::size(kQuitSignals); ++i)
        if (g_installed[i]) {
            ::sigaction(kQuitSignals[i], &g_previous[i], nullptr);
            g_installed[i] = false;
        }
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

QString QuitSignals::signalName(int signal) {
    switch (signal) {
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGHUP: return QStringLiteral("SIGHUP");
    default: return QStringLiteral("signal %1").arg(signal);
    }
}

void QuitSignals::readPipe() {
    unsigned char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i) {
            // Only the first signal is kept, but each one is emitted: SIGINT (2) then SIGTERM (15)
            // leaves 2 here and emits both.
            if (m_received == 0) m_received = bytes[i];
            emit quitRequested(bytes[i]);
        }
}

}  // namespace vorlane
