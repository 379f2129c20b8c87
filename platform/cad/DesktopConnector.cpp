#include "platform/cad/DesktopConnector.h"

#include "platform/cad/CadError.h"
#include "platform/cad/RemoteApplication.h"
#include "platform/cad/RemoteConnection.h"
#include "platform/cad/SessionSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace cad {

namespace {

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// A watch on a started process that tells when it has ended.
class ProcessEnd {
public:
    explicit ProcessEnd(qint64 pid) : fd_(pid > 0 ? int(::syscall(SYS_pidfd_open, pid_t(pid), 0)) : -1) {}
    ~ProcessEnd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ProcessEnd(const ProcessEnd&) = delete;
    ProcessEnd& operator=(const ProcessEnd&) = delete;

    // Whether the process has ended (also when it was gone before it could be watched).
    bool ended() const
    {
        if (fd_ < 0)
            return true;
        pollfd watch{fd_, POLLIN, 0};
        return ::poll(&watch, 1, 0) > 0;
    }

private:
    int fd_;
};

[[noreturn]] void cannotStart()
{
    throw runtime::Error(errors::CannotCreateObject, ApplicationSource,
                         QStringLiteral("Die CAD-Anwendung kann nicht gestartet werden."));
}

}  // namespace

DesktopConnector::DesktopConnector(QString socketPath, QString hostProgram)
    : socketPath_(socketPath.isEmpty() ? defaultSessionSocket() : std::move(socketPath)),
      hostProgram_(std::move(hostProgram))
{
}

QString DesktopConnector::cadhostProgram()
{
    const QString configured = qEnvironmentVariable("KELVANA_CADHOST");
    if (isProgram(configured))
        return configured;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/cadhost");
    if (isProgram(beside))
        return beside;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("cadhost"));
    if (!onPath.isEmpty())
        return onPath;
    const QString built = QStringLiteral(KELVANA_CADHOST_BUILD_PATH);
    return isProgram(built) ? built : QString();
}

std::shared_ptr<Application> DesktopConnector::attachRunning()
{
    std::shared_ptr<RemoteConnection> connection = connection_.lock();
    if (!connection || !connection->connected()) {
        connection = RemoteConnection::open(socketPath_);
        connection_ = connection;
    }
    return connection ? std::make_shared<RemoteApplication>(connection) : nullptr;
}

std::shared_ptr<Application> DesktopConnector::start()
{
    const QString program = hostProgram_.isEmpty() ? cadhostProgram() : hostProgram_;
    if (!isProgram(program))
        cannotStart();
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {QStringLiteral("--automation"), QStringLiteral("--socket"), socketPath_},
                                 QString(), &pid))
        cannotStart();
    // A cadhost started while another starts ends at once, as only one may own the
    // socket; the program attaches to the one that runs. Once the cadhost started here has
    // ended, nothing more comes to wait for.
    const ProcessEnd started(pid);
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        const bool ended = started.ended();
        if (std::shared_ptr<Application> application = attachRunning())
            return application;
        if (ended)
            break;
        QThread::msleep(100);
    }
    cannotStart();
}

}  // namespace cad
