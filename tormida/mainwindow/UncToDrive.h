#pragma once
// The finder's turning of a network path into the path over the local mount of its share.

#include "platform/os/MountTable.h"

#include <QString>

#include <functional>

class QWidget;
namespace ui {
class Ui;
}

namespace mainwindow {

// A path that is no network path ("//server/share/…" or "\\server\share\…") comes back
// unchanged. A path on a mounted share comes back over its mount point. A share that is
// not mounted: the box "Dem Universal-Laufwerksnamen: … konnte kein lokales Laufwerk
// zugeordent werden!" names the share's root and the path comes back unchanged. The bare
// root of a share cannot be split: the warning and the error box, and the empty text.
QString UncToDrive(const QString& path, ui::Ui& ui, QWidget* mainWindow,
                   const os::MountTable& mounts = os::MountTable::current());
// The same, asking mounts for the mount table only for a network path.
QString UncToDrive(const QString& path, ui::Ui& ui, QWidget* mainWindow,
                   const std::function<os::MountTable()>& mounts);

}  // namespace mainwindow
