/*
 * Translates the errno of a failed folder access into a numbered run-time error, and tells from
 * either form whether no folder stands there.
 */
#include "platform/os/FolderFailure.h"

#include "platform/runtime/SystemErrorText.h"

#include <cerrno>

namespace os {

namespace {

// The number of a path that leads to no folder.
constexpr int kPathNotFound = 76;

}  // namespace

bool folderIsAbsent(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EINVAL;
}

bool folderIsAbsent(const runtime::Error& failure)
{
    return failure.number() == kPathNotFound;
}

runtime::Error folderFailure(const QString& path, int error, const QString& source)
{
    struct Kind {
        int number;
        const char* text;
    };
    // Stays as it is for an errno without a case below: EIO, for one, is raised as 75.
    Kind kind{75, "Fehler beim Zugriff auf Pfad/Datei"};
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        kind = {kPathNotFound, "Pfad nicht gefunden"};
        break;
    case EACCES:
    case EPERM:
        kind = {70, "Zugriff verweigert"};
        break;
    // EMFILE is the limit of this process, ENFILE that of the whole system.
    case EMFILE:
    case ENFILE:
        kind = {67, "Zu viele Dateien"};
        break;
    default:
        break;
    }
    // ENOENT on /a/b gives number 76 and "Pfad nicht gefunden: /a/b (", then the system's text and
    // the closing bracket.
    return runtime::Error(kind.number, source,
                          QString::fromUtf8(kind.text) + QStringLiteral(": ") + path + QStringLiteral(" (")
                              + runtime::systemErrorText(error) + u')');
}

}  // namespace os
