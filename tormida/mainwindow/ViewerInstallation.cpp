/*
 * Recognizes a workstation with only a viewer by its CAD installation folder; the name is tested
 * only after the folder was read successfully.
 */
#include "tormida/mainwindow/ViewerInstallation.h"

#include "common/startup/SolidEdgeInstallation.h"

namespace mainwindow {

bool isViewerFolder(const QString& folder)
{
    return folder.contains(QStringLiteral("SmartView"), Qt::CaseSensitive)
           || folder.contains(QStringLiteral("Viewer"), Qt::CaseSensitive);
}

bool viewerOnlyInstallation()
{
    QString folder;
    return startup::GetSolidEdgePathName(folder, startup::kFinderSolidEdgeVersions) && isViewerFolder(folder);
}

}  // namespace mainwindow
