#include "quandor/send/OrderFolderWalkers.h"

#include "platform/ui/Ui.h"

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
    return os::openFolderFrom(orderDirectory, parts.folder).openFolder(parts.name);
}

qint64 CountFilesInFolder(const os::OpenFolder& folder, const os::FolderFailure& failed)
{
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
            if (counter >= int(slots.size())) {
                leftOut.append(file);
                continue;
            }
            slots[size_t(counter)] = file;
            ++counter;
        }
        for (const QString& sub : entries.folders)
            allFilesBelow(visited.openFolder(sub), leftOut, failed);
        return os::WalkOn::Skip;
    });
}

os::FolderFailure tellingFailure(FolderWalker walker, ui::Ui& ui, QWidget* focusWindow,
                                 std::function<void(const runtime::Error& error)> errorBox)
{
    return [walker, &ui, focusWindow, errorBox = std::move(errorBox)](const QString& folder, int error) {
        ui.focus(focusWindow);
        if (walker == FolderWalker::Counting)
            ui.inform(QStringLiteral("Zählen der Attachments"), QStringLiteral("Fehler beim Zählen der Attachments!"),
                      ui::Icon::Warning);
        else
            ui.inform(QStringLiteral("Lesen der Dateianlagen"), QStringLiteral("Fehler beim Lesen der Dateianlagen für E-Mail!"),
                      ui::Icon::Warning);
        errorBox(os::folderFailure(folder, error, ui.programName()));
    };
}

}  // namespace send
