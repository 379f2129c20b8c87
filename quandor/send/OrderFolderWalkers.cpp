#include "quandor/send/OrderFolderWalkers.h"

namespace send {

namespace order_folder_walkers {

    // Hidden files and folders are left out.
    const os::ListOptions kVisibleFiles{{}, false};

    QStringList pathsOf(const os::OpenFolder& folder, const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths.append(folder.filePath(name));
        return paths;
    }

    void allFilesBelow(const os::OpenFolder& folder, QStringList& files)
    {
        folder.walk(kVisibleFiles, [&files](const os::OpenFolder& visited, const os::FolderEntries& entries) {
            files.append(pathsOf(visited, entries.files));
            return os::WalkOn::Descend;
        });
    }

}  // namespace order_folder_walkers

os::OpenFolder OpenOrderFolder(const QString& orderDirectory, const QString& orderFolder)
{
    const os::PathParts parts = os::splitPath(orderFolder);
    if (parts.folder.isEmpty() || parts.name.isEmpty())
        return {};
    return os::openFolderFrom(orderDirectory, parts.folder).openFolder(parts.name);
}

qint64 CountFilesInFolder(const os::OpenFolder& folder)
{
    return FilesInFolder(folder).size();
}

QStringList FilesInFolder(const os::OpenFolder& folder)
{
    QStringList files;
    order_folder_walkers::allFilesBelow(folder, files);
    return files;
}

void CollectMailAttachments(const os::OpenFolder& folder, MailAttachmentPaths& slots, int& counter, QStringList& leftOut)
{
    using namespace order_folder_walkers;
    folder.walk(kVisibleFiles, [&](const os::OpenFolder& visited, const os::FolderEntries& entries) {
        if (entries.files.isEmpty())
            return os::WalkOn::Descend;
        for (const QString& file : pathsOf(visited, entries.files)) {
            if (counter >= int(slots.size())) {
                leftOut.append(file);
                continue;
            }
            slots[size_t(counter)] = file;
            ++counter;
        }
        for (const QString& sub : entries.folders)
            allFilesBelow(visited.openFolder(sub), leftOut);
        return os::WalkOn::Skip;
    });
}

}  // namespace send
