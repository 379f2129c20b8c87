#include "platform/cad/SessionSocket.h"

#include "platform/os/Folders.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace cad {

QString defaultSessionSocket()
{
    return os::runtimeFolder() + QStringLiteral("/cad-session");
}

bool prepareSocketFolder(const QString& socketPath)
{
    const QString folder = QFileInfo(socketPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    struct stat info {};
    const QByteArray native = QFile::encodeName(folder);
    if (stat(native.constData(), &info) != 0 || info.st_uid != geteuid())
        return false;
    return chmod(native.constData(), S_IRWXU) == 0;
}

}  // namespace cad
