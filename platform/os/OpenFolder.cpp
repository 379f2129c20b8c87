#include "platform/os/OpenFolder.h"

#include "platform/os/FileCopy.h"
#include "platform/os/FolderFailure.h"
#include "platform/os/NameBytes.h"
#include "platform/os/NewFile.h"
#include "platform/os/NoReplaceRename.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace os {

namespace open_folder {

    // A descriptor that closes when it goes.
    class Fd {
    public:
        explicit Fd(int fd) : fd_(fd) {}
        Fd(const Fd&) = delete;
        Fd& operator=(const Fd&) = delete;
        Fd& operator=(Fd&& other) noexcept
        {
            if (this != &other) {
                if (fd_ >= 0)
                    ::close(fd_);
                fd_ = other.release();
            }
            return *this;
        }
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

    constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

    QByteArray encoded(const QString& name) { return QFile::encodeName(name); }

    // Whether a listed name is the folder itself or the one above it.
    bool isDotOrDotDot(const char* raw) { return raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)); }

    // One step of a path: a name that stays in its folder.
    bool isName(const QString& name)
    {
        return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
               && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
    }

    std::optional<QStringList> stepsOf(const QString& relative)
    {
        QStringList steps = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& step : steps)
            if (!isName(step))
                return std::nullopt;
        return steps;
    }

    QString cleaned(const QString& path)
    {
        return QDir::cleanPath(QDir(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).absolutePath());
    }

    // path below root as a relative path ("" for root itself), judged on the texts alone.
    std::optional<QString> relativeUnder(const QString& root, const QString& path)
    {
        if (root.isEmpty() || path.isEmpty())
            return std::nullopt;
        const QString base = cleaned(root);
        const QString target = cleaned(path);
        if (target == base)
            return QString();
        const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
        if (!target.startsWith(prefix))
            return std::nullopt;
        return target.mid(prefix.size());
    }

    // Opens relative below folder with the kernel's own refusal of links and of steps
    // out of it; nothing when this kernel or its sandbox does not offer that.
    std::optional<int> openBeneath(int folder, const QByteArray& relative)
    {
#ifdef SYS_openat2
        open_how how{};
        how.flags = kFolderFlags;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, folder, relative.constData(), &how, sizeof how);
        if (fd >= 0)
            return static_cast<int>(fd);
        if (errno != ENOSYS && errno != EPERM && errno != EINVAL && errno != E2BIG)
            return -1;
#else
        Q_UNUSED(folder);
        Q_UNUSED(relative);
#endif
        return std::nullopt;
    }

    // Opens the steps below folder one by one, each O_NOFOLLOW; -1 (errno telling why) when one fails.
    int openSteps(int folder, const QStringList& steps)
    {
        Fd current(::openat(folder, ".", kFolderFlags));
        for (const QString& step : steps) {
            if (current.get() < 0)
                return -1;
            const int next = ::openat(current.get(), encoded(step).constData(), kFolderFlags);
            const int error = errno;
            current = Fd(next);
            errno = error;
        }
        return current.release();
    }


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
        Fd folder(::openat(parent, name, kFolderFlags));
        if (folder.get() < 0)
            return false;
        const bool emptied = emptyFolder(folder.release());
        return (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && emptied;
    }

    // The file patterns as one expression that matches a name when one of them does,
    // letter case ignored (a pattern that makes no expression matches nothing, as with
    // QDir::match); nullptr for none. A walk lists folder after folder with the same
    // patterns: the last ones are kept compiled for the thread.
    const QRegularExpression* filePatternsOf(const QStringList& patterns)
    {
        if (patterns.isEmpty())
            return nullptr;
        thread_local QStringList compiledFor;
        thread_local QRegularExpression compiled;
        if (patterns != compiledFor || compiled.pattern().isEmpty()) {
            QStringList alternatives;
            for (const QString& pattern : patterns) {
                const QString expression = QRegularExpression::wildcardToRegularExpression(pattern);
                if (QRegularExpression(expression).isValid())
                    alternatives.append(expression);
            }
            // An expression that never matches when no pattern made one.
            compiled = QRegularExpression(alternatives.isEmpty() ? QStringLiteral("(?!)") : alternatives.join(u'|'),
                                          QRegularExpression::CaseInsensitiveOption);
            compiled.optimize();
            compiledFor = patterns;
        }
        return &compiled;
    }

    // The kind of a listed entry: the folder's own word for it where it gives one, else a
    // look at the name itself (a link is a link).
    unsigned char entryType(int folder, const dirent& entry)
    {
        if (entry.d_type != DT_UNKNOWN)
            return entry.d_type;
        struct stat status {};
        if (::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return DT_UNKNOWN;
        return S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
    }

    // The order of names: letter case ignored, then by case so that the order is total.
    bool lessNoCase(const QString& a, const QString& b)
    {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    }

    void sortNoCase(QStringList& names)
    {
        std::sort(names.begin(), names.end(), lessNoCase);
    }

    // Whether the entries of the folder's file system carry the inode numbers that a look
    // at each file gives: local file systems whose folders store them. Elsewhere (an
    // overlay, a network share) a file's identity takes that look.
    bool listedInodesAreTrue(int folder)
    {
        struct statfs system {};
        if (::fstatfs(folder, &system) != 0)
            return false;
        switch (system.f_type) {
        case EXT4_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            return true;
        default:
            return false;
        }
    }

    // Sorts the files by name as sortNoCase does, their identities (when listed) with them.
    void sortFilesNoCase(FolderEntries& entries)
    {
        if (entries.identities.empty()) {
            sortNoCase(entries.files);
            return;
        }
        std::vector<qsizetype> order(size_t(entries.files.size()));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&entries](qsizetype a, qsizetype b) { return lessNoCase(entries.files[a], entries.files[b]); });
        QStringList files;
        std::vector<FileIdentity> identities;
        files.reserve(entries.files.size());
        identities.reserve(order.size());
        for (const qsizetype at : order) {
            files.append(entries.files[at]);
            identities.push_back(entries.identities[size_t(at)]);
        }
        entries.files = std::move(files);
        entries.identities = std::move(identities);
    }

    // Opens the regular file name of folder (or the path name with AT_FDCWD) to read,
    // never following a link in its last step and never waiting on a fifo; in a folder of
    // the door a file with a second name is refused too.
    int openRegular(int folder, const QByteArray& name, ReadOutcome& outcome)
    {
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            outcome = errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
            return -1;
        }
        // Looked at first, so that a device is not even opened.
        if (!S_ISREG(status.st_mode)) {
            outcome = ReadOutcome::NotRegular;
            return -1;
        }
        Fd fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) {
            outcome = errno == ENOENT ? ReadOutcome::Missing : errno == ELOOP ? ReadOutcome::NotRegular : ReadOutcome::Failed;
            return -1;
        }
        // Looked at again: the name may have been swapped since.
        if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || (folder != AT_FDCWD && hasSecondName(status))) {
            outcome = ReadOutcome::NotRegular;
            return -1;
        }
        outcome = ReadOutcome::Done;
        return fd.release();
    }

    // How a read ends whose way to the file failed at a folder for error (an errno): a link
    // on the way (ELOOP; ENOTDIR, as the kernel tells a link or a file where a folder should
    // stand), or a step that leaves its place (EINVAL), is refused as the file itself would be.
    ReadOutcome outcomeOfFolder(int error)
    {
        if (error == ELOOP || error == ENOTDIR || error == EINVAL)
            return ReadOutcome::NotRegular;
        return error == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    }

    // Reads the regular file name of folder; with fromEnd only its last bound bytes (and
    // the one before them when there is one) instead of refusing a longer file.
    FileBytes readAt(int folder, const QByteArray& name, qint64 bound, bool fromEnd = false)
    {
        FileBytes result;
        Fd fd(openRegular(folder, name, result.outcome));
        if (fd.get() < 0)
            return result;
        struct stat status {};
        if (::fstat(fd.get(), &status) != 0) {
            result.outcome = ReadOutcome::Failed;
            return result;
        }
        if (fromEnd && status.st_size > bound && ::lseek(fd.get(), status.st_size - bound - 1, SEEK_SET) < 0) {
            result.outcome = ReadOutcome::Failed;
            return result;
        }
        if (!fromEnd && status.st_size > bound) {
            result.outcome = ReadOutcome::TooLong;
            return result;
        }
        // At most one byte over the bound, so that a file that grows shows as too long.
        QByteArray bytes;
        char chunk[64 * 1024];
        while (bytes.size() <= bound) {
            const size_t wanted = static_cast<size_t>(std::min<qint64>(sizeof chunk, bound + 1 - bytes.size()));
            const ssize_t got = ::read(fd.get(), chunk, wanted);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.outcome = ReadOutcome::Failed;
                return result;
            }
            if (got == 0)
                break;
            bytes.append(chunk, got);
        }
        if (bytes.size() > bound && !fromEnd) {
            result.outcome = ReadOutcome::TooLong;
            return result;
        }
        result.bytes = std::move(bytes);
        result.mode = status.st_mode & 07777;
        result.owner = quint32(status.st_uid);
        return result;
    }

    // The door's temporary files: ".~<name>.<eight hex digits>".
    const QRegularExpression& temporaryName()
    {
        static const QRegularExpression pattern(QStringLiteral("^\\.~.+\\.[0-9a-f]{8}$"));
        return pattern;
    }

    // Tries to make a new temporary file afresh before giving up, should sweeps keep taking it.
    constexpr int kTemporaryAttempts = 10;

    // A new temporary file beside name in folder (see NewFile), locked (flock) while its
    // writer works, so that only an ended writer's is taken for a leftover. A sweep
    // (removeLeftovers) may have locked and removed it in the moment between its creation and
    // its lock: the lock waits for that sweep, and a file it removed is made afresh.
    NewFile temporaryBeside(const OpenFolder& folder, const QString& name)
    {
        const auto nextName = [name] {
            return encoded(QStringLiteral(".~%1.%2").arg(name).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                   QLatin1Char('0')));
        };
        for (int attempt = 1;; ++attempt) {
            NewFile file = NewFile::create(folder.newFileFolder(), nextName);
            struct stat status {};
            if (!file.isOpen() || attempt == kTemporaryAttempts
                || (::flock(file.fd(), LOCK_EX) == 0 && ::fstat(file.fd(), &status) == 0 && status.st_nlink > 0))
                return file;
            file.drop();
        }
    }

    // Writes bytes (or, with source open, that file's bytes as they stood throughout the
    // copy, its holes kept) into file.
    bool fill(NewFile& file, const QByteArray& bytes, int source)
    {
        return source < 0 ? file.write(bytes) : copyWholeFile(file.fd(), source) == CopyOutcome::Whole;
    }

    // Fills a temporary file beside name (with bytes or the open source's bytes) and gives it
    // what a new file there gets, into file; Taken when name is in use. Failed leaves no
    // temporary file.
    WriteOutcome stageNew(const OpenFolder& folder, const QString& name, const QByteArray& bytes, int source,
                          NewFile& file)
    {
        struct stat status {};
        if (::fstatat(folder.fd(), encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            return WriteOutcome::Taken;
        file = temporaryBeside(folder, name);
        if (!file.isOpen() || !fill(file, bytes, source) || !file.takeNewFilePermissions()) {
            file.drop();
            return WriteOutcome::Failed;
        }
        return WriteOutcome::Done;
    }

    // Stages a new file as stageNew does and renames it to name without replacing, flushed
    // first; the temporary file never stays.
    WriteOutcome placeNew(const OpenFolder& folder, const QString& name, const QByteArray& bytes, int source)
    {
        NewFile file;
        const WriteOutcome staged = stageNew(folder, name, bytes, source, file);
        return staged == WriteOutcome::Done ? file.place(encoded(name), {.naming = Naming::NoReplace}) : staged;
    }

    // Closes fd, the result checked (a share may tell a failed write only then); false when it failed.
    bool closeChecked(Fd& fd)
    {
        return ::close(fd.release()) == 0;
    }

    // Gives the folder made just now, open as made, the mode of its parent, open as parent,
    // where the parent is a group's (set-group-ID): the system gives it the parent's group
    // and that bit, but the umask takes the group's write away. Every account of the group
    // may then make its own folders in it.
    void shareLikeGroupFolder(int parent, int made)
    {
        struct stat above {};
        if (::fstat(parent, &above) == 0 && (above.st_mode & S_ISGID) != 0)
            ::fchmod(made, above.st_mode & 07777);
    }

}  // namespace open_folder

bool isEntryName(const QString& name)
{
    return open_folder::isName(name);
}

bool hasSecondName(const struct stat& status)
{
    return status.st_nlink > 1;
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

OpenFile::~OpenFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), error_(std::exchange(other.error_, EBADF)),
      newFiles_(std::move(other.newFiles_))
{
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0 && !newFiles_)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        error_ = std::exchange(other.error_, EBADF);
        newFiles_ = std::move(other.newFiles_);
    }
    return *this;
}

int readError(ReadOutcome outcome)
{
    switch (outcome) {
    case ReadOutcome::Missing:
        return ENOENT;
    case ReadOutcome::TooLong:
        return EFBIG;
    case ReadOutcome::Failed:
        return errno;
    default:
        return 0;
    }
}

WriteOutcome OpenFolder::unwritable() const
{
    errno = fd_ < 0 ? error_ : EINVAL;
    return WriteOutcome::Failed;
}

OpenFolder OpenFolder::notOpened(QString path, int error)
{
    OpenFolder folder(-1, std::move(path));
    folder.error_ = error != 0 ? error : EBADF;
    return folder;
}

OpenFolder::~OpenFolder()
{
    if (fd_ >= 0 && !newFiles_)
        ::close(fd_);
}

std::shared_ptr<NewFileFolder> OpenFolder::newFileFolder() const
{
    if (!newFiles_ && fd_ >= 0)
        newFiles_ = NewFileFolder::adopt(fd_);
    return newFiles_;
}

OpenFolder OpenFolder::openRoot(const QString& path)
{
    if (path.isEmpty())
        return notOpened(path, ENOENT);
    const int fd = ::open(open_folder::encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? notOpened(path, errno) : OpenFolder(fd, path);
}

OpenFolder OpenFolder::openUnder(const QString& root, const QString& path)
{
    const std::optional<QString> relative = open_folder::relativeUnder(root, path);
    if (!relative)
        return notOpened(path, EINVAL);
    OpenFolder folder = openRoot(root).openFolder(*relative);
    folder.path_ = path;
    return folder;
}

OpenFolder OpenFolder::openFromRoot(const QString& folder)
{
    if (!folder.startsWith(QLatin1Char('/')))
        return notOpened(folder, EINVAL);
    OpenFolder opened = openRoot(QStringLiteral("/")).openFolder(folder.mid(1));
    opened.path_ = folder;
    return opened;
}

QString OpenFolder::filePath(const QString& relative) const
{
    if (relative.isEmpty())
        return path_;
    if (path_.endsWith(QLatin1Char('/')))
        return path_ + relative;
    return path_ + QLatin1Char('/') + relative;
}

OpenFolder OpenFolder::openFolder(const QString& relative) const
{
    const std::optional<QStringList> steps = open_folder::stepsOf(relative);
    if (!steps)
        return notOpened(filePath(relative), EINVAL);
    if (fd_ < 0)
        return notOpened(filePath(relative), error_);
    int fd = -1;
    if (steps->isEmpty())
        fd = open_folder::openSteps(fd_, {});
    else if (const std::optional<int> beneath =
                 open_folder::openBeneath(fd_, open_folder::encoded(steps->join(QLatin1Char('/')))))
        fd = *beneath;
    else
        fd = open_folder::openSteps(fd_, *steps);
    return fd < 0 ? notOpened(filePath(relative), errno) : OpenFolder(fd, filePath(relative));
}

OpenFolder OpenFolder::makeFolder(const QString& relative) const
{
    const std::optional<QStringList> steps = open_folder::stepsOf(relative);
    if (!steps)
        return notOpened(filePath(relative), EINVAL);
    if (fd_ < 0)
        return notOpened(filePath(relative), error_);
    open_folder::Fd current(::openat(fd_, ".", open_folder::kFolderFlags));
    for (const QString& step : *steps) {
        if (current.get() < 0)
            return notOpened(filePath(relative), errno);
        const QByteArray name = open_folder::encoded(step);
        const bool made = ::mkdirat(current.get(), name.constData(), 0777) == 0;
        if (!made && errno != EEXIST)
            return notOpened(filePath(relative), errno);
        const int next = ::openat(current.get(), name.constData(), open_folder::kFolderFlags);
        const int error = errno;
        if (made && next >= 0)
            open_folder::shareLikeGroupFolder(current.get(), next);
        current = open_folder::Fd(next);
        errno = error;
    }
    return current.get() < 0 ? notOpened(filePath(relative), errno) : OpenFolder(current.release(), filePath(relative));
}

EntryKind OpenFolder::kind(const QString& name) const
{
    if (fd_ < 0)
        return error_ == ENOENT ? EntryKind::Missing : EntryKind::Unknown;
    struct stat status {};
    if (!open_folder::isName(name))
        return EntryKind::Missing;
    if (::fstatat(fd_, open_folder::encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENAMETOOLONG ? EntryKind::Missing : EntryKind::Unknown;
    if (S_ISLNK(status.st_mode))
        return EntryKind::Link;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

std::optional<bool> OpenFolder::holdsEntries() const
{
    if (fd_ < 0)
        return std::nullopt;
    // A descriptor of its own, so that its reading position is not this folder's.
    const int own = ::openat(fd_, ".", open_folder::kFolderFlags);
    if (own < 0)
        return std::nullopt;
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
        ::close(own);
        return std::nullopt;
    }
    std::optional<bool> holds;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno == 0)
                holds = false;
            break;
        }
        const char* raw = entry->d_name;
        if (!open_folder::isDotOrDotDot(raw)) {
            holds = true;
            break;
        }
    }
    ::closedir(dir);
    return holds;
}

FolderEntries OpenFolder::list(const ListOptions& options) const
{
    FolderEntries entries;
    if (fd_ < 0) {
        entries.error = error_;
        return entries;
    }
    // A descriptor of its own, so that its reading position is not this folder's.
    const int own = ::openat(fd_, ".", open_folder::kFolderFlags);
    if (own < 0) {
        entries.error = errno;
        return entries;
    }
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
        entries.error = errno;
        ::close(own);
        return entries;
    }
    const QRegularExpression* patterns = open_folder::filePatternsOf(options.filePatterns);
    // A file's identity: the folder's device and the listed inode number where these are
    // true, else what a look at the file gives.
    struct stat folder {};
    const bool listedInodes =
        options.identities && ::fstat(own, &folder) == 0 && open_folder::listedInodesAreTrue(own);
    for (;;) {
        // The end of the folder and a failure to read on both give no entry: errno tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            entries.error = errno;
            break;
        }
        const char* raw = entry->d_name;
        if (open_folder::isDotOrDotDot(raw) || (!options.hidden && raw[0] == '.'))
            continue;
        const unsigned char type = open_folder::entryType(own, *entry);
        if (type != DT_DIR && type != DT_REG)
            continue;
        std::optional<QString> text = nameText(raw);
        if (type == DT_DIR) {
            if (text)
                entries.folders.append(std::move(*text));
            else
                entries.undecodableFolders.append(shownName(raw));
            continue;
        }
        if (patterns && !patterns->match(text ? *text : shownName(raw)).hasMatch())
            continue;
        if (!text) {
            entries.undecodableFiles.append(shownName(raw));
            continue;
        }
        QString name = std::move(*text);
        if (options.identities) {
            struct stat status {};
            if (listedInodes && entry->d_type == DT_REG)
                entries.identities.push_back({quint64(folder.st_dev), quint64(entry->d_ino)});
            else if (::fstatat(own, raw, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
                entries.identities.push_back({quint64(status.st_dev), quint64(status.st_ino)});
            else
                continue;
        }
        entries.files.append(std::move(name));
    }
    ::closedir(dir);
    open_folder::sortFilesNoCase(entries);
    open_folder::sortNoCase(entries.folders);
    open_folder::sortNoCase(entries.undecodableFiles);
    open_folder::sortNoCase(entries.undecodableFolders);
    return entries;
}

void OpenFolder::walk(const ListOptions& options,
                      const std::function<WalkOn(const OpenFolder& folder, const FolderEntries& entries)>& visit) const
{
    // Folders still to visit, the next one last, each as its open parent and its name:
    // a folder is opened only when its turn comes, so a wide tree holds few descriptors.
    struct Pending {
        std::shared_ptr<const OpenFolder> parent;
        QString name;
    };
    auto start = std::make_shared<const OpenFolder>(openFolder(QString()));
    std::vector<Pending> pending;
    std::shared_ptr<const OpenFolder> current = start;
    for (;;) {
        const FolderEntries entries = current->list(options);
        // A subfolder that went, or became a link or a file, since its parent was listed is passed by.
        if (current == start || !folderIsAbsent(entries.error)) {
            const WalkOn next = visit(*current, entries);
            if (next == WalkOn::Stop)
                return;
            if (next == WalkOn::Descend)
                for (auto sub = entries.folders.crbegin(); sub != entries.folders.crend(); ++sub)
                    pending.push_back({current, *sub});
        }
        if (pending.empty())
            return;
        Pending step = std::move(pending.back());
        pending.pop_back();
        current = std::make_shared<const OpenFolder>(step.parent->openFolder(step.name));
    }
}

FileBytes OpenFolder::read(const QString& name, qint64 bound) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return {ReadOutcome::Missing, {}};
    return open_folder::readAt(fd_, open_folder::encoded(name), bound);
}

OpenFile OpenFolder::openFile(const QString& relative, ReadOutcome* outcome) const
{
    ReadOutcome opened = ReadOutcome::Missing;
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString name = relative.mid(slash + 1);
    const OpenFolder folder = slash < 0 ? OpenFolder() : openFolder(relative.left(slash));
    int fd = -1;
    if (fd_ < 0)
        opened = open_folder::outcomeOfFolder(error_);
    else if (!open_folder::isName(name))
        opened = ReadOutcome::Missing;
    else if (slash >= 0 && !folder.isOpen())
        opened = open_folder::outcomeOfFolder(folder.error());
    else
        fd = open_folder::openRegular(slash < 0 ? fd_ : folder.fd_, open_folder::encoded(name), opened);
    if (outcome != nullptr)
        *outcome = opened;
    return OpenFile(fd);
}

WriteOutcome OpenFolder::create(const QString& name, const QByteArray& bytes, Sync sync) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return unwritable();
    const QByteArray file = open_folder::encoded(name);
    open_folder::Fd fd(::openat(fd_, file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return errno == EEXIST ? WriteOutcome::Taken : WriteOutcome::Failed;
    if (writeWhole(fd.get(), bytes) && (sync == Sync::Later || ::fsync(fd.get()) == 0)
        && open_folder::closeChecked(fd) && (sync == Sync::Later || ::fsync(fd_) == 0))
        return WriteOutcome::Done;
    // What this call created goes again.
    const int error = errno;
    ::unlinkat(fd_, file.constData(), 0);
    errno = error;
    return WriteOutcome::Failed;
}

WriteOutcome OpenFolder::replace(const QString& name, const QByteArray& bytes) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return unwritable();
    const QByteArray file = open_folder::encoded(name);
    struct stat old {};
    const bool hadFile = ::fstatat(fd_, file.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (hadFile && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return WriteOutcome::Failed;
    }
    NewFile replacement = open_folder::temporaryBeside(*this, name);
    if (!replacement.isOpen() || !replacement.write(bytes))
        return WriteOutcome::Failed;
    // The replaced file's owner, group, attributes and mode go over to its successor (the
    // mode alone where it cannot be opened to read); a link replaced leaves what a new file gets.
    bool given = false;
    if (hadFile && S_ISREG(old.st_mode)) {
        const open_folder::Fd former(::openat(fd_, file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        const bool same = former.get() >= 0 && ::fstat(former.get(), &status) == 0 && status.st_dev == old.st_dev
                          && status.st_ino == old.st_ino;
        given = replacement.takePropertiesOf(same ? former.get() : -1, same ? status : old);
    } else {
        given = replacement.takeNewFilePermissions();
    }
    return given ? replacement.place(file) : WriteOutcome::Failed;
}

NewFile OpenFolder::newFileFor(const QString& name) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return {};
    return open_folder::temporaryBeside(*this, name);
}

WriteOutcome OpenFolder::publish(const QString& name, const QByteArray& bytes) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return unwritable();
    return open_folder::placeNew(*this, name, bytes, -1);
}

WriteOutcome OpenFolder::append(const QString& name, const QByteArray& bytes, Sync sync, IfMissing missing) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return unwritable();
    const int create = missing == IfMissing::Create ? O_CREAT : 0;
    open_folder::Fd fd(::openat(fd_, open_folder::encoded(name).constData(),
                                O_WRONLY | O_APPEND | create | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0 && errno == ENOENT && missing == IfMissing::Refuse)
        return WriteOutcome::Missing;
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0)
        return WriteOutcome::Failed;
    // Anything but a regular file of one name is refused by the door, not by the system.
    if (!S_ISREG(status.st_mode) || hasSecondName(status)) {
        errno = 0;
        return WriteOutcome::Failed;
    }
    return writeWhole(fd.get(), bytes) && (sync == Sync::Later || ::fsync(fd.get()) == 0)
                   && open_folder::closeChecked(fd)
               ? WriteOutcome::Done
               : WriteOutcome::Failed;
}

bool OpenFolder::syncFile(const QString& name) const
{
    const OpenFile file = openFile(name);
    return file.isOpen() && ::fsync(file.fd()) == 0;
}

WriteOutcome OpenFolder::copyIn(const QString& sourcePath, const QString& name) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return unwritable();
    ReadOutcome opened = ReadOutcome::Failed;
    open_folder::Fd source(open_folder::openRegular(AT_FDCWD, open_folder::encoded(sourcePath), opened));
    if (source.get() < 0)
        return opened == ReadOutcome::Missing ? WriteOutcome::Missing : WriteOutcome::Failed;
    return open_folder::placeNew(*this, name, {}, source.get());
}

WriteOutcome OpenFolder::stageCopyIn(const OpenFile& source, const QString& name, NewFile& staged) const
{
    if (fd_ < 0 || !open_folder::isName(name))
        return unwritable();
    if (!source.isOpen()) {
        errno = EBADF;
        return WriteOutcome::Failed;
    }
    return open_folder::stageNew(*this, name, {}, source.fd(), staged);
}

bool OpenFolder::syncFileSystem() const
{
    return fd_ >= 0 && ::syncfs(fd_) == 0;
}

WriteOutcome OpenFolder::copyTo(const QString& name, const OpenFolder& target, const QString& newName) const
{
    if (fd_ < 0 || target.fd_ < 0 || !open_folder::isName(name) || !open_folder::isName(newName))
        return fd_ >= 0 && target.fd_ < 0 ? target.unwritable() : unwritable();
    ReadOutcome opened = ReadOutcome::Failed;
    open_folder::Fd source(open_folder::openRegular(fd_, open_folder::encoded(name), opened));
    if (source.get() < 0)
        return opened == ReadOutcome::Missing ? WriteOutcome::Missing : WriteOutcome::Failed;
    return open_folder::placeNew(target, newName, {}, source.get());
}

WriteOutcome OpenFolder::rename(const QString& name, const OpenFolder& target, const QString& newName) const
{
    if (fd_ < 0 || target.fd_ < 0 || !open_folder::isName(name) || !open_folder::isName(newName))
        return fd_ >= 0 && target.fd_ < 0 ? target.unwritable() : unwritable();
    return no_replace_rename::renameAt(fd_, open_folder::encoded(name).constData(), target.fd_,
                                       open_folder::encoded(newName).constData(), ::renameat2);
}

void OpenFolder::removeLeftovers() const
{
    removeLeftoversWhere([](const QString&, const struct stat&) { return true; });
}

void OpenFolder::removeOwnLeftovers(const QString& namePattern) const
{
    const QRegularExpression whole(QRegularExpression::wildcardToRegularExpression(namePattern));
    const uid_t self = ::geteuid();
    removeLeftoversWhere([&whole, self](const QString& name, const struct stat& status) {
        // ".~" + the name it was to take + "." + eight hex digits.
        return status.st_uid == self && whole.match(name.mid(2).chopped(9)).hasMatch();
    });
}

void OpenFolder::removeLeftoversWhere(const std::function<bool(const QString&, const struct stat&)>& taken) const
{
    for (const QString& name : list({{QStringLiteral(".~*")}}).files) {
        if (!open_folder::temporaryName().match(name).hasMatch())
            continue;
        const QByteArray file = open_folder::encoded(name);
        const open_folder::Fd fd(::openat(fd_, file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        // Taken only while its lock is free and the name still names the file locked.
        if (fd.get() >= 0 && ::fstat(fd.get(), &opened) == 0 && S_ISREG(opened.st_mode) && !hasSecondName(opened)
            && taken(name, opened) && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0
            && ::fstatat(fd_, file.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev
            && named.st_ino == opened.st_ino)
            ::unlinkat(fd_, file.constData(), 0);
    }
}

bool OpenFolder::removeFile(const QString& name) const
{
    return fd_ >= 0 && open_folder::isName(name)
           && (::unlinkat(fd_, open_folder::encoded(name).constData(), 0) == 0 || errno == ENOENT);
}

bool OpenFolder::remove(const QString& name) const
{
    return fd_ >= 0 && open_folder::isName(name) && open_folder::removeEntryAt(fd_, open_folder::encoded(name).constData());
}

PathParts splitPath(const QString& path)
{
    const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (at < 0)
        return {QStringLiteral("."), path};
    return {at == 0 ? path.left(1) : path.left(at), path.mid(at + 1)};
}

bool removeFileAt(const QString& path)
{
    const PathParts parts = splitPath(path);
    return OpenFolder::openRoot(parts.folder).removeFile(parts.name);
}

QString wildcardOfName(const QString& name)
{
    QString wildcard;
    wildcard.reserve(name.size());
    for (const QChar c : name) {
        // A one-character class holds its character literally.
        if (c == u'*' || c == u'?' || c == u'[')
            wildcard += u'[' + QString(c) + u']';
        else
            wildcard += c;
    }
    return wildcard;
}

bool isPathUnder(const QString& root, const QString& path)
{
    return open_folder::relativeUnder(root, path).has_value();
}

OpenFolder openFolderFrom(const QString& root, const QString& folder)
{
    return isPathUnder(root, folder) ? OpenFolder::openUnder(root, folder) : OpenFolder::openRoot(folder);
}

FileBytes readRegularFile(const QString& path, qint64 bound)
{
    if (path.isEmpty())
        return {ReadOutcome::Missing, {}};
    return open_folder::readAt(AT_FDCWD, open_folder::encoded(path), bound);
}

FileBytes readRegularFileEnd(const QString& path, qint64 length)
{
    if (path.isEmpty())
        return {ReadOutcome::Missing, {}};
    return open_folder::readAt(AT_FDCWD, open_folder::encoded(path), length, true);
}

}  // namespace os
