/*
 * Opens the order folder and walks its tree for three uses: counting files, listing them and
 * filling the mail's attachment slots. Each walk hands a folder it cannot read to the caller's
 * callback and goes on with the rest. The caller can then turn the folders gathered that way into
 * a single warning worded for its walk.
 */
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

    // Appends to files without clearing it, so that CollectMailAttachments can add several
    // subtrees to one list.
    void allFilesBelow(const os::OpenFolder& folder, QStringList& files, const os::FolderFailure& failed)
    {
        folder.walk(kVisibleFiles, [&](const os::OpenFolder& visited, const os::FolderEntries& entries) {
            if (entries.error != 0) {
                failed(visited.path(), entries.error);
                return os::WalkOn::Skip;
            }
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
    // The parent is reached first and the last step opened inside it, so orderDirectory bears only
    // on the way to the parent.
    return os::openFolderFrom(orderDirectory, parts.folder).openFolder(parts.name);
}

qint64 CountFilesInFolder(const os::OpenFolder& folder, const os::FolderFailure& failed)
{
    // Counted from the gathered list, so that the number and FilesInFolder follow the same rules.
    return FilesInFolder(folder, failed).size();
}

QStringList FilesInFolder(const os::OpenFolder& folder, const os::FolderFailure& failed)
{
    QStringList files;
    order_folder_walkers::allFilesBelow(folder, files, failed);
    return files;
}

void CollectMailAttachments(const os::OpenFolder& folder, MailAttachmentPaths& slots, int& counter, QStringList& leftOut,
                            const os::FolderFailure& failed)
{
    using namespace order_folder_walkers;
    folder.walk(kVisibleFiles, [&](const os::OpenFolder& visited, const os::FolderEntries& entries) {
        if (entries.error != 0) {
            failed(visited.path(), entries.error);
            return os::WalkOn::Skip;
        }
        if (entries.files.isEmpty())
            return os::WalkOn::Descend;
        for (const QString& file : pathsOf(visited, entries.files)) {
            // With counter at 8 and three files here, two take slots 8 and 9 and the third goes to
            // leftOut; counter stays at 10, so every later file is left out too.
            if (counter >= int(slots.size())) {
                leftOut.append(file);
                continue;
            }
            slots[size_t(counter)] = file;
            ++counter;
        }
        // The sub-folders of a folder with files are walked here only to name what is left out;
        // the Skip below keeps the outer walk from visiting them again and attaching their files.
        for (const QString& sub : entries.folders)
            allFilesBelow(visited.openFolder(sub), leftOut, failed);
        return os::WalkOn::Skip;
    });
}

std::optional<orders::OrderFolderWarning> unreadFoldersWarning(FolderWalker walker, const QString& programName,
                                                               const orders::UnreadFolders& unread)
{
    if (unread.empty())
        return std::nullopt;
    orders::OrderFolderWarning warning;
    switch (walker) {
    case FolderWalker::Counting:
        warning = {QStringLiteral("Zählen der Attachments"), QStringLiteral("Fehler beim Zählen der Attachments!"), {}};
        break;
    case FolderWalker::Attaching:
        warning = {QStringLiteral("Lesen der Dateianlagen"), QStringLiteral("Fehler beim Lesen der Dateianlagen für E-Mail!"),
                   {}};
        break;
    case FolderWalker::Zipping:
        warning = {QStringLiteral("Erstellen der Zip-Datei"),
                   QStringLiteral("Fehler beim Erstellen der Zip-Datei! Es wurde keine Zip-Datei erstellt."), {}};
        break;
    }
    // Appended after the switch, because each case assigns the whole warning and would overwrite
    // text added earlier.
    warning.text += orders::unreadFoldersText(programName, unread);
    return warning;
}

}  // namespace send
