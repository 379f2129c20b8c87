#include "common/app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

// The pipe the signal handler writes to; a handler can only reach a static.
int signalPipe[2] = {-1, -1};
// Set by the handler, for code that cannot wait for the pipe's wake-up.
volatile sig_atomic_t signalArrived = 0;

// Runs inside whatever the program was doing: only async-signal-safe calls, errno kept,
// and a write that never blocks (a full socket already holds a wake-up byte).
void onSignal(int)
{
    const int savedErrno = errno;
    signalArrived = 1;
    const char byte = 1;
    [[maybe_unused]] auto written = ::send(signalPipe[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

bool TerminationSignals::arrived() const
{
    return signalArrived != 0;
}

TerminationSignals::~TerminationSignals()
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
    delete notifier_;
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    signalArrived = 0;
}

void TerminationSignals::readSignal()
{
    // Signals that came in a burst are one request.
    char bytes[64];
    while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT terminationRequested();
}

}  // namespace app
