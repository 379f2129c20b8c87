#pragma once
// Whether this workstation has only a viewer of the CAD system: its installation folder,
// as the finder reads it from the registry, names "SmartView" or "Viewer".

#include <QString>

namespace mainwindow {

// True when the folder contains "SmartView" or "Viewer" (exact case).
bool isViewerFolder(const QString& folder);
// True when the finder's CAD installation is read and its folder is a viewer's.
bool viewerOnlyInstallation();

}  // namespace mainwindow
