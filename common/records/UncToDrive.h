#pragma once
// Network paths in their local form: the form in which paths are stored and compared.

#include "platform/os/MountTable.h"

#include <QString>

#include <optional>

class QWidget;
namespace ui { class Ui; }

namespace records {

// The path over the local mount point of its share ("//srv/cad/a.par" -> "/mnt/cad/a.par");
// a path that is no network path comes back unchanged. For a share that is not mounted it
// reports the failure (mainWindow gets the focus) and returns the path unconverted.
QString UncToDrive(const QString& path, ui::Ui& ui, QWidget* mainWindow,
                   const os::MountTable& mounts = os::MountTable::current());

// The path in its local form without a box: unchanged when it is no network path, nothing
// for a share that is not mounted.
std::optional<QString> LocalFormOf(const QString& path, const os::MountTable& mounts = os::MountTable::current());

// The report of a network path whose share is not mounted (mainWindow gets the focus).
void ReportUncToDriveFailure(const QString& path, ui::Ui& ui, QWidget* mainWindow);

}  // namespace records
