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

namespace cad {

namespace {

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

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
    if (!QProcess::startDetached(program, {QStringLiteral("--automation"), QStringLiteral("--socket"), socketPath_}))
        cannotStart();
    // A cadhost started while another starts ends at once, as only one may own the
    // socket; the program attaches to the one that runs.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (std::shared_ptr<Application> application = attachRunning())
            return application;
        QThread::msleep(100);
    }
    cannotStart();
}

}  // namespace cad
