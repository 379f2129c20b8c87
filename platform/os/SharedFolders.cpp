#include "platform/os/SharedFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace shared_folders {

    void sortNoCase(QStringList& names)
    {
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int order = a.compare(b, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a < b;
        });
    }

    // An open directory descriptor, closed when it goes.
    class Fd {
    public:
        explicit Fd(int fd) : fd_(fd) {}
        Fd(const Fd&) = delete;
        Fd& operator=(const Fd&) = delete;
        ~Fd()
        {
            if (fd_ >= 0)
                ::close(fd_);
        }
        int get() const { return fd_; }
        int release() { return std::exchange(fd_, -1); }

    private:
        int fd_;
    };

    bool removeEntryAt(int parent, const char* name);

    // Deletes everything inside the folder open as folder, whose descriptor it takes over.
    bool emptyFolder(int folder)
    {
        DIR* dir = ::fdopendir(folder);
        if (dir == nullptr) {
            ::close(folder);
            return false;
        }
        bool removed = true;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            removed = removeEntryAt(::dirfd(dir), name.c_str()) && removed;
        }
        ::closedir(dir);
        return removed;
    }

    // Removes the entry name of the folder open as parent: a folder with its contents,
    // anything else (a link included) as itself. An entry already gone counts as removed.
    bool removeEntryAt(int parent, const char* name)
    {
        struct stat status {};
        if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        if (!S_ISDIR(status.st_mode))
            return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT;
        // O_NOFOLLOW: a folder swapped for a link since the look is not entered.
        Fd folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0)
            return false;
        const bool emptied = emptyFolder(folder.release());
        return (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && emptied;
    }

}  // namespace shared_folders

FolderEntries listFolder(const QString& folder, const ListOptions& options)
{
    FolderEntries entries;
    if (folder.isEmpty())
        return entries;
    QDir::Filters filters = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (options.hidden)
        filters |= QDir::Hidden;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.isSymLink())
            continue;
        if (info.isDir())
            entries.folders.append(info.fileName());
        else if (info.isFile() && (options.filePatterns.isEmpty() || QDir::match(options.filePatterns, info.fileName())))
            entries.files.append(info.fileName());
    }
    shared_folders::sortNoCase(entries.files);
    shared_folders::sortNoCase(entries.folders);
    return entries;
}

void walkFolders(const QString& folder, const ListOptions& options,
                 const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit)
{
    if (!QFileInfo(folder).isDir())
        return;
    // Folders still to visit, the next one last. Only the starting folder, which the caller
    // names, may be a link; a folder found below that became a link since is passed by.
    QStringList pending{folder};
    bool start = true;
    while (!pending.isEmpty()) {
        const QString path = pending.takeLast();
        const QFileInfo info(path);
        if (!std::exchange(start, false) && (info.isSymLink() || !info.isDir()))
            continue;
        const FolderEntries entries = listFolder(path, options);
        const WalkOn next = visit(path, entries);
        if (next == WalkOn::Stop)
            return;
        if (next == WalkOn::Skip)
            continue;
        const QDir dir(path);
        for (auto sub = entries.folders.crbegin(); sub != entries.folders.crend(); ++sub)
            pending.append(dir.filePath(*sub));
    }
}

bool removeUnder(const QString& path, const QString& root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QFileInfo entry(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString name = entry.fileName();
    const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
    const QString base = QFileInfo(root).canonicalFilePath();
    if (parent.isEmpty())
        return !entry.exists() && !entry.isSymLink();
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (base.isEmpty() || name.isEmpty() || name == QLatin1String("..") || !(parent == base || parent.startsWith(prefix)))
        return false;
    shared_folders::Fd parentFolder(::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parentFolder.get() < 0)
        return false;
    return shared_folders::removeEntryAt(parentFolder.get(), QFile::encodeName(name).constData());
}

bool openRegularFile(QFile& file, const QString& path)
{
    // Without blocking: opening a fifo to read would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace os
