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

// The stand-in CAD program's folder, or this program's when cadhost is not found.
QString programFolder()
{
    const QString cadhost = DesktopConnector::cadhostProgram();
    return cadhost.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(cadhost).absolutePath();
}

}  // namespace

bool ensureInstallation()
{
    os::Registry machine(os::Hive::LocalMachine);
    const QString key = installationKey();
    const auto ensure = [&](const QString& name, const QString& text) {
        return machine.value(key, name).has_value() || machine.setString(key, name, text);
    };
    return machine.createKey(key) != os::KeyDisposition::Failed
        && ensure(QStringLiteral("Build"), QStringLiteral("15.00 Kelvana " KELVANA_VERSION))
        && ensure(QStringLiteral("PathName"), programFolder());
}

}  // namespace cad
