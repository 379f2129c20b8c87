/*
 * Turns path text into work on open folders. Listing and walking open the start either as a
 * trusted root or step by step under one, and both walks share a helper that hands the visitor a
 * path in place of the open folder. Deleting opens the parent first and then removes the last step
 * from it by name, while openRegularFile works on a descriptor of its own.
 */
#include "platform/os/SharedFolders.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

FolderEntries listFolder(const QString& folder, const ListOptions& options)
{
    return OpenFolder::openRoot(folder).list(options);
}

namespace shared_folders {

    void walkOpen(const OpenFolder& start, const ListOptions& options,
                  const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit)
    {
        start.walk(options, [&visit](const OpenFolder& open, const FolderEntries& entries) {
            return visit(open.path(), entries);
        });
    }

}  // namespace shared_folders

void walkFolders(const QString& folder, const ListOptions& options,
                 const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit)
{
    shared_folders::walkOpen(OpenFolder::openRoot(folder), options, visit);
}

void walkFoldersUnder(const QString& root, const QString& folder, const ListOptions& options,
                      const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit)
{
    shared_folders::walkOpen(OpenFolder::openUnder(root, folder), options, visit);
}

bool removeFileUnder(const QString& path, const QString& root)
{
    const PathParts parts = splitPath(path);
    return openFolderFrom(root, parts.folder).removeFile(parts.name);
}

bool removeUnder(const QString& path, const QString& root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    // Backslashes and ".." are resolved as text before the comparison: with root /srv/a, the path
    // /srv/a\x\..\y becomes /srv/a/y.
    const QString target = QDir::cleanPath(QDir(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).absolutePath());
    // The closing slash keeps /srv/ab from passing as lying under /srv/a, and it refuses the root
    // itself. A root of "/" already ends in one.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!target.startsWith(prefix))
        return false;
    QStringList steps = target.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return false;
    const QString name = steps.takeLast();
    OpenFolder parent = OpenFolder::openRoot(root);
    for (const QString& step : steps) {
        switch (parent.kind(step)) {
        case EntryKind::Missing:
            // isOpen() tells an entry that is gone, which counts as success, from a parent that
            // could not be opened.
            return parent.isOpen();  // nothing there is nothing to do
        case EntryKind::Folder:
            parent = parent.openFolder(step);
            break;
        default:
            return false;  // a link or a file on the way: the path leads elsewhere
        }
    }
    return parent.remove(name);
}

bool openRegularFile(QFile& file, const QString& path)
{
    // Without blocking: opening a fifo to read would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    // The type is asked of the open descriptor, so it describes the very file that will be read.
    // Setting the flags to 0 then clears O_NONBLOCK for the reads to come.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace os
