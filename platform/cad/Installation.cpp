#include "platform/cad/Installation.h"

#include "platform/cad/DesktopConnector.h"
#include "platform/os/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace cad {

QString installationKey()
{
    return QStringLiteral("SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version 15\\CurrentVersion");
}

namespace {

const QString BuildValue = QStringLiteral("Build");
const QString PathNameValue = QStringLiteral("PathName");

// The stand-in CAD program's folder, or this program's when cadhost is not found.
QString programFolder()
{
    const QString cadhost = DesktopConnector::cadhostProgram();
    return cadhost.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(cadhost).absolutePath();
}

bool writeMissingValues(os::Registry& machine)
{
    const QString key = installationKey();
    const auto ensure = [&](const QString& name, const QString& text) {
        return machine.value(key, name).has_value() || machine.setString(key, name, text);
    };
    return machine.createKey(key) != os::KeyDisposition::Failed
        && ensure(BuildValue, QStringLiteral("15.00 Kelvana " KELVANA_VERSION))
        && ensure(PathNameValue, programFolder());
}

}  // namespace

bool ensureInstallation()
{
    os::Registry machine(os::Hive::LocalMachine);
    const QString key = installationKey();
    if (machine.value(key, BuildValue) && machine.value(key, PathNameValue))
        return true;
    if (writeMissingValues(machine))
        return true;
    qWarning().noquote() << QStringLiteral(
                                "%1: the CAD installation record is missing from %2 and this user cannot write "
                                "it; the CAD version and folder stay unknown. Run scripts/install-deps as root "
                                "to write it.")
                                .arg(QCoreApplication::applicationName(), machine.filePath());
    return false;
}

}  // namespace cad
