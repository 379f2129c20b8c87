#include "quandor/send/OrderFolderWalkers.h"

#include <QDir>

namespace send {

namespace order_folder_walkers {

    QStringList entriesOf(const QString& folder, QDir::Filters kind)
    {
        QDir dir(folder);
        dir.setFilter(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        QStringList paths;
        for (const QString& name : dir.entryList())
            paths.append(dir.filePath(name));
        return paths;
    }

    QStringList filesOf(const QString& folder)
    {
        return entriesOf(folder, QDir::Files);
    }

    QStringList subfoldersOf(const QString& folder)
    {
        return entriesOf(folder, QDir::Dirs);
    }

    void allFilesBelow(const QString& folder, QStringList& files)
    {
        files.append(filesOf(folder));
        for (const QString& sub : subfoldersOf(folder))
            allFilesBelow(sub, files);
    }

}  // namespace order_folder_walkers

qint64 CountFilesInFolder(const QString& folder)
{
    return FilesInFolder(folder).size();
}

QStringList FilesInFolder(const QString& folder)
{
    QStringList files;
    if (!folder.isEmpty() && QDir(folder).exists())
        order_folder_walkers::allFilesBelow(folder, files);
    return files;
}

void CollectMailAttachments(const QString& folder, MailAttachmentPaths& slots, int& counter, QStringList& leftOut)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    const QStringList files = order_folder_walkers::filesOf(folder);
    const QStringList subfolders = order_folder_walkers::subfoldersOf(folder);
    if (files.isEmpty()) {
        for (const QString& sub : subfolders)
            CollectMailAttachments(sub, slots, counter, leftOut);
        return;
    }
    for (const QString& file : files) {
        if (counter >= int(slots.size())) {
            leftOut.append(file);
            continue;
        }
        slots[size_t(counter)] = file;
        ++counter;
    }
    for (const QString& sub : subfolders)
        order_folder_walkers::allFilesBelow(sub, leftOut);
}

}  // namespace send
