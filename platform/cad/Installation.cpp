#include "platform/cad/Installation.h"

#include "platform/os/Registry.h"

#include <QCoreApplication>

namespace cad {

QString installationKey()
{
    return QStringLiteral("SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version 15\\CurrentVersion");
}

bool ensureInstallation()
{
    os::Registry machine(os::Hive::LocalMachine);
    const QString key = installationKey();
    const auto ensure = [&](const QString& name, const QString& text) {
        return machine.value(key, name).has_value() || machine.setString(key, name, text);
    };
    return machine.createKey(key) != os::KeyDisposition::Failed
        && ensure(QStringLiteral("Build"), QStringLiteral("15.00 Kelvana " KELVANA_VERSION))
        && ensure(QStringLiteral("PathName"), QCoreApplication::applicationDirPath());
}

}  // namespace cad
