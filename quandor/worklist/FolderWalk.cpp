#include "quandor/worklist/FolderWalk.h"

#include <QDir>
#include <QFileInfo>

namespace worklist {

void walkFolderTree(const QString& folder, const FolderVisit& visit)
{
    QStringList subfolders;
    try {
        QDir dir(folder);
        dir.setNameFilters(visit.pattern.split(u';', Qt::SkipEmptyParts));
        dir.setFilter(QDir::Files);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        const QStringList files = dir.entryList();
        for (const QFileInfo& sub : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                              QDir::Name | QDir::IgnoreCase))
            subfolders.append(sub.absoluteFilePath());
        for (const QString& name : files) {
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
