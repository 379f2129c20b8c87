#include "common/app/TerminationSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Raises SIGTERM many times in a child process, with no one reading the wake-ups, and
// exits 0 when every handler run returned at once and left errno as it was.
pid_t startSignalBurst()
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    for (int i = 0; i < 20000; ++i) {
        errno = EDOM;
        raise(SIGTERM);
        if (errno != EDOM)
            _exit(1);
    }
    _exit(0);
}

// The child's exit status, or -1 when it has not ended within the time (it is killed).
int exitStatusWithin(pid_t child, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > milliseconds) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        QThread::msleep(10);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TerminationSignals, ABurstOfSignalsNeitherBlocksNorChangesErrnoAndIsOneRequest)
{
    app::TerminationSignals signals;
    int requests = 0;
    QObject::connect(&signals, &app::TerminationSignals::terminationRequested, [&requests] { ++requests; });

    EXPECT_EQ(exitStatusWithin(startSignalBurst(), 20000), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 1);

    raise(SIGINT);
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 2);
}

}  // namespace
