#include "quandor/send/OrderFolderWalkers.h"

#include "platform/os/SharedFolders.h"

#include <QDir>

namespace send {

namespace order_folder_walkers {

    // Hidden files and folders are left out.
    const os::ListOptions kVisibleFiles{{}, false};

    QStringList pathsOf(const QString& folder, const QStringList& names)
    {
        const QDir dir(folder);
        QStringList paths;
        for (const QString& name : names)
            paths.append(dir.filePath(name));
        return paths;
    }

    void allFilesBelow(const QString& folder, QStringList& files)
    {
        os::walkFolders(folder, kVisibleFiles, [&files](const QString& path, const os::FolderEntries& entries) {
            files.append(pathsOf(path, entries.files));
            return os::WalkOn::Descend;
        });
    }

}  // namespace order_folder_walkers

qint64 CountFilesInFolder(const QString& folder)
{
    return FilesInFolder(folder).size();
}

QStringList FilesInFolder(const QString& folder)
{
    QStringList files;
    if (!folder.isEmpty())
        order_folder_walkers::allFilesBelow(folder, files);
    return files;
}

void CollectMailAttachments(const QString& folder, MailAttachmentPaths& slots, int& counter, QStringList& leftOut)
{
    using namespace order_folder_walkers;
    if (folder.isEmpty())
        return;
    os::walkFolders(folder, kVisibleFiles, [&](const QString& path, const os::FolderEntries& entries) {
        if (entries.files.isEmpty())
            return os::WalkOn::Descend;
        for (const QString& file : pathsOf(path, entries.files)) {
            if (counter >= int(slots.size())) {
                leftOut.append(file);
                continue;
            }
            slots[size_t(counter)] = file;
            ++counter;
        }
        for (const QString& sub : pathsOf(path, entries.folders))
            allFilesBelow(sub, leftOut);
        return os::WalkOn::Skip;
    });
}

}  // namespace send
