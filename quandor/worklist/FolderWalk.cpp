#include "quandor/worklist/FolderWalk.h"

#include "platform/os/SharedFolders.h"

namespace worklist {

void walkFolderTree(const QString& folder, const FolderVisit& visit)
{
    QStringList subfolders;
    try {
        // Links are never listed: a link to a file would enter that file a second time
        // under another path, a link to a folder could lead the walk round in a circle.
        const os::FolderEntries entries =
            os::listFolder(folder, {.filePatterns = visit.pattern.split(u';', Qt::SkipEmptyParts), .hidden = false});
        for (const QString& sub : entries.folders)
            subfolders.append(folder + u'/' + sub);
        for (const QString& name : entries.files) {
            if (visit.escapePressed())
                break;
            visit.file(folder, name);
        }
    } catch (const std::exception& caught) {
        visit.failed(caught);
        return;
    }
    for (const QString& sub : subfolders) {
        if (visit.escapePressed())
            return;
        walkFolderTree(sub, visit);
    }
}

}  // namespace worklist
