#include "platform/os/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace os {

namespace {

// The redirection root set by redirectFolders; empty means the real folders.
QString& redirectedRoot()
{
    static QString root;
    return root;
}

QString underRoot(const QString& name)
{
    return redirectedRoot() + u'/' + name;
}

}  // namespace

QString homeFolder()
{
    return redirectedRoot().isEmpty() ? QDir::homePath() : underRoot(QStringLiteral("home"));
}

QString machineConfigFolder()
{
    if (!redirectedRoot().isEmpty())
        return underRoot(QStringLiteral("etc"));
    const QString overridden = qEnvironmentVariable("KELVANA_MACHINE_CONFIG");
    return overridden.isEmpty() ? QStringLiteral("/etc/kelvana") : overridden;
}

QString userConfigFolder()
{
    if (!redirectedRoot().isEmpty())
        return underRoot(QStringLiteral("config"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kelvana");
}

QString runtimeFolder()
{
    if (!redirectedRoot().isEmpty())
        return underRoot(QStringLiteral("run"));
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty())
        return xdg + QStringLiteral("/kelvana");
    return QStringLiteral("/tmp/kelvana-%1").arg(geteuid());
}

void redirectFolders(const QString& root)
{
    redirectedRoot() = root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath());
    if (redirectedRoot().isEmpty())
        return;
    for (const QString& folder : {homeFolder(), machineConfigFolder(), userConfigFolder(), runtimeFolder()})
        QDir().mkpath(folder);
}

}  // namespace os
