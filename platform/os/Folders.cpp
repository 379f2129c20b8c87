/*
 * Answers where the suite's folders lie, from one redirection root if it is set and otherwise from
 * the environment and the system's defaults. Each lookup reads the root anew, so a redirection
 * takes effect at the next call. The runtime folder is also created and checked for owner and mode
 * before privateRuntimeFolder hands it out.
 */
#include "platform/os/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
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
    // A variable set to nothing counts as not set.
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
    // The user's number in the name keeps users apart in the shared /tmp.
    return QStringLiteral("/tmp/kelvana-%1").arg(geteuid());
}

std::optional<QString> privateRuntimeFolder()
{
    const QString folder = runtimeFolder();
    return preparePrivateFolder(folder) ? std::optional(folder) : std::nullopt;
}

bool preparePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The mode is given at creation, so the folder is at no moment open to others. One that
    // already exists is left as it is and judged by isPrivateFolder.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path);
}

bool isPrivateFolder(const QString& path)
{
    // A folder that someone else made (in /tmp, say) or opened to others is not used:
    // others could read what it holds or plant entries in it.
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return false;
    // lstat describes a link itself, so a link fails S_ISDIR even when its target is private. The
    // mask takes in the setuid, setgid and sticky bits: 02700 is refused like 0750.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == S_IRWXU;
}

void redirectFolders(const QString& root)
{
    // Made absolute, so a later change of the working directory does not move the folders. It must
    // be set before the calls below, which build their paths from it.
    redirectedRoot() = root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath());
    if (redirectedRoot().isEmpty())
        return;
    for (const QString& folder : {homeFolder(), machineConfigFolder(), userConfigFolder()})
        QDir().mkpath(folder);
    preparePrivateFolder(runtimeFolder());
}

}  // namespace os
