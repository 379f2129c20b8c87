/*
 * Turns network paths into paths below the local mount point of their share. The conversion itself
 * is silent and gives nothing for an unmounted share; the wrapper around it adds the report and
 * falls back to the path it was given.
 */
#include "common/records/UncToDrive.h"

#include "common/startup/Failure.h"
#include "platform/os/UncPath.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

namespace records {

namespace {

// The error number of a path that cannot be found.
constexpr int kPathNotFound = 76;

}  // namespace

QString UncToDrive(const QString& path, ui::Ui& ui, QWidget* mainWindow, const os::MountTable& mounts)
{
    // A path that is no network path also arrives here with a value, so an empty optional means
    // just one thing: no mount was found.
    if (const std::optional<QString> local = LocalFormOf(path, mounts))
        return *local;
    ReportUncToDriveFailure(path, ui, mainWindow);
    return path;
}

std::optional<QString> LocalFormOf(const QString& path, const os::MountTable& mounts)
{
    if (!os::isUncPath(path))
        return path;
    return os::localPathOfUnc(path, mounts);
}

void ReportUncToDriveFailure(const QString& path, ui::Ui& ui, QWidget* mainWindow)
{
    startup::reportFailure(
        ui, mainWindow, QStringLiteral("Universalname nach Laufwerk"),
        QStringLiteral("Fehler beim Umsetzen Universalname nach Laufwerk!"),
        runtime::Error(kPathNotFound, ui.programName(),
                       QStringLiteral("Pfad nicht gefunden: die Netzwerkfreigabe von %1 ist nicht eingebunden.").arg(path)));
}

}  // namespace records
