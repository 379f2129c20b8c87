/*
 * Derives the session's socket path from the user's runtime folder, and prepares the folder that
 * any given socket path lies in.
 */
#include "platform/cad/SessionSocket.h"

#include "platform/os/Folders.h"

#include <QFileInfo>

namespace cad {

QString defaultSessionSocket()
{
    return os::runtimeFolder() + QStringLiteral("/cad-session");
}

bool prepareSocketFolder(const QString& socketPath)
{
    return os::preparePrivateFolder(QFileInfo(socketPath).absolutePath());
}

}  // namespace cad
