#include "platform/cad/LockedFile.h"

#include "platform/cad/CadError.h"
#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/SystemErrorText.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cad {

namespace {

// A lock on this one byte, far beyond the end of any document, stands for reading a copy:
// a writer's hold can admit it alone (see admitCopies), and a whole-file lock meets it.
constexpr off_t kCopyMark = off_t(1) << 62;

bool setLock(int fd, short type, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool lockFile(int fd, LockedFile::Access access)
{
    if (access == LockedFile::Access::Copy)
        return setLock(fd, F_RDLCK, kCopyMark, 1);
    return setLock(fd, access == LockedFile::Access::Write ? F_WRLCK : F_RDLCK, 0, 0);
}

// Takes the lock, looking again until deadline while another holder keeps it: short
// sleeps at first, for a hold that ends soon, then ten looks a second.
bool lockFileBy(int fd, LockedFile::Access access, std::chrono::steady_clock::time_point deadline)
{
    std::chrono::milliseconds pause{2};
    while (!lockFile(fd, access)) {
        if (errno != EAGAIN && errno != EACCES)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
    return true;
}

// A failure with the system's word for its cause (error, an errno).
runtime::Error systemError(int number, const QString& source, const QString& text, const QString& path,
                           int error = errno)
{
    return runtime::systemError(number, source, text + QStringLiteral(": ") + path, error);
}

// How often opening retries when the file was replaced or removed meanwhile.
constexpr int kOpenAttempts = 100;

runtime::Error openError(const QString& source, const QString& path)
{
    if (errno == ENOENT || errno == ENOTDIR)
        return runtime::Error(errors::FileNotFound, source, QStringLiteral("Datei nicht gefunden: ") + path);
    if (errno == EACCES || errno == EPERM || errno == EROFS)
        return systemError(errors::AccessDenied, source, QStringLiteral("Zugriff verweigert"), path);
    return systemError(errors::FileAccess, source, QStringLiteral("Datei nicht lesbar"), path);
}

// True when the path still names the file whose status is opened.
bool namesSameFile(const QByteArray& path, const struct stat& opened)
{
    struct stat named {};
    return ::stat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// True when the last name of path, not followed if it is a link, is the file opened.
bool isEntryOf(const QByteArray& path, const struct stat& opened)
{
    struct stat named {};
    return ::lstat(path.constData(), &named) == 0 && S_ISREG(named.st_mode) && named.st_dev == opened.st_dev
           && named.st_ino == opened.st_ino;
}

// The folders a writer's files lately lay in, as their paths named them, each with its links
// resolved; cleared when this many are known.
constexpr qsizetype kKnownFolders = 64;

// The file opened at path, named with the links on the way to it resolved; empty when path
// no longer leads to it. A folder resolved for an earlier file serves the next one in it: the
// name it gives counts only where its last entry is the file itself, which one look tells.
QString resolvedName(const QString& path, const struct stat& opened)
{
    thread_local QHash<QString, QString> folders;
    const qsizetype slash = path.lastIndexOf(u'/');
    const bool absolute = path.startsWith(u'/') && slash > 0 && slash < path.size() - 1;
    const QString folder = absolute ? path.left(slash) : QString();
    if (absolute) {
        const auto known = folders.constFind(folder);
        if (known != folders.cend()) {
            const QString name = *known + QStringView(path).mid(slash);
            if (isEntryOf(QFile::encodeName(name), opened))
                return name;
        }
    }
    const QString name = QFileInfo(path).canonicalFilePath();
    if (name.isEmpty() || !namesSameFile(QFile::encodeName(name), opened))
        return QString();
    // A link as the last entry leads into another folder: its own folder is not resolved by it.
    if (absolute && isEntryOf(QFile::encodeName(path), opened)) {
        if (folders.size() >= kKnownFolders)
            folders.clear();
        folders.insert(folder, name.left(name.lastIndexOf(u'/')));
    }
    return name;
}

// True when name in the folder open as folder (no link followed) is the file open in fd.
bool isNameOf(int folder, const QByteArray& name, int fd)
{
    struct stat named {};
    struct stat opened {};
    return ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &opened) == 0
           && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Whether the file open in fd has a second name (a hard link); true when that cannot be told.
bool hasSecondName(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) != 0 || os::hasSecondName(status);
}

const QString kSecondName = QStringLiteral(
    "Die Datei hat einen weiteren Namen (feste Verknüpfung) und wird daher nicht überschrieben: ");
const QString kNameTaken = QStringLiteral(
    "Die Datei wurde inzwischen von einem anderen Programm ersetzt oder verschoben und wird daher nicht "
    "überschrieben: ");

runtime::Error lockedError(const QString& source, const QString& path)
{
    return runtime::Error(errors::AccessDenied, source,
                          QStringLiteral("Die Datei ist von einem anderen Programm geöffnet: ") + path);
}

// The temporary files written beside the file named fileName: ".kv-", eight hex digits
// that stand for that name, eight of chance and ".tmp". Their length does not depend on
// the name, so a document whose name is as long as the system allows can be written, and
// the leftovers of one document are told from those of the others in its folder.
QString temporaryPrefix(const QString& fileName)
{
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(fileName), QCryptographicHash::Blake2b_256);
    return QStringLiteral(".kv-") + QString::fromLatin1(digest.left(4).toHex());
}

// Whether name is one of the temporary files written beside the file named fileName, in
// this form or in that of earlier versions (".<name>.tmp<hex digits>").
bool isTemporaryOf(const QString& name, const QString& fileName)
{
    static const QRegularExpression chance(QStringLiteral("^[0-9a-f]{8}\\.tmp$"));
    static const QRegularExpression earlier(QStringLiteral("^[0-9a-f]+$"));
    const QString prefix = temporaryPrefix(fileName);
    const QString earlierPrefix = u'.' + fileName + QStringLiteral(".tmp");
    return (name.startsWith(prefix) && chance.match(QStringView(name).mid(prefix.size())).hasMatch())
           || (name.startsWith(earlierPrefix) && earlier.match(QStringView(name).mid(earlierPrefix.size())).hasMatch());
}

// The folder at path, opened for the new files made there; nullptr (errno telling why) when
// it cannot be.
std::shared_ptr<os::NewFileFolder> openFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::shared_ptr<os::NewFileFolder> folder = os::NewFileFolder::adopt(fd);
    if (!folder && fd >= 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return folder;
}

// A new temporary file beside the file named fileName in folder (see os::NewFile), locked
// exclusively, so that only an ended writer's is taken for a leftover.
os::NewFile temporaryBeside(std::shared_ptr<os::NewFileFolder> folder, const QString& fileName)
{
    const QString prefix = temporaryPrefix(fileName);
    os::NewFile file = os::NewFile::create(std::move(folder), [prefix] {
        return QFile::encodeName(
            prefix + QStringLiteral("%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    });
    if (file.isOpen())
        lockFile(file.fd(), LockedFile::Access::Write);
    return file;
}

const QString kCannotWrite = QStringLiteral("Datei kann nicht geschrieben werden");

// Writes bytes as a new file at path; false when path exists. Throws FileAccess when the
// file cannot be written.
bool createNew(const QString& path, const QByteArray& bytes, const QString& source)
{
    const QFileInfo info(path);
    std::shared_ptr<os::NewFileFolder> folder = openFolder(info.absolutePath());
    if (!folder)
        throw systemError(errors::FileAccess, source, kCannotWrite, path);
    os::NewFile file = temporaryBeside(std::move(folder), info.fileName());
    if (!file.isOpen() || !file.write(bytes) || !file.takeNewFilePermissions())
        throw systemError(errors::FileAccess, source, kCannotWrite, path, file.error());
    switch (file.place(QFile::encodeName(info.fileName()), {.naming = os::Naming::NoReplace})) {
    case os::WriteOutcome::Done:
        return true;
    case os::WriteOutcome::Taken:
        return false;
    default:
        throw systemError(errors::FileAccess, source, kCannotWrite, path, file.error());
    }
}

}  // namespace

LockedFile::LockedFile(QString path, int fd, Access access, QString source)
    : path_(std::move(path)), fd_(fd), access_(access), source_(std::move(source))
{
}

LockedFile LockedFile::open(const QString& path, Access access, const QString& source, std::chrono::milliseconds wait)
{
    const QByteArray name = QFile::encodeName(path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Another writer may replace the file between our open and our lock: the lock then
    // holds a file the path no longer names, and is taken again on the new one.
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const int fd = ::open(name.constData(), (access == Access::Write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0)
            throw openError(source, path);
        LockedFile file(path, fd, access, source);
        struct stat status {};
        if (::fstat(fd, &status) != 0)
            throw systemError(errors::FileAccess, source, QStringLiteral("Datei nicht lesbar"), path);
        if (!S_ISREG(status.st_mode))
            throw runtime::Error(errors::FileAccess, source, QStringLiteral("Keine Datei: ") + path);
        if (access == Access::Write && (status.st_mode & S_IWUSR) == 0)
            throw runtime::Error(errors::AccessDenied, source,
                                 QStringLiteral("Die Datei ist schreibgeschützt: ") + path);
        if (!lockFileBy(fd, access, deadline))
            throw lockedError(source, path);
        // The file the path leads to now; a link is followed to the document it names,
        // which is where a replacement has to go. A reader needs no such name: the path
        // must only still lead to the file it locked.
        if (access == Access::Write)
            file.target_ = resolvedName(path, status);
        if (access == Access::Write ? !file.target_.isEmpty() : namesSameFile(name, status)) {
            file.size_ = static_cast<qsizetype>(status.st_size);
            return file;
        }
    }
    throw lockedError(source, path);
}

bool LockedFile::whileCopyLocked(int fd, std::chrono::milliseconds wait, const std::function<void()>& read)
{
    if (!lockFileBy(fd, Access::Copy, std::chrono::steady_clock::now() + wait))
        return false;
    read();
    setLock(fd, F_UNLCK, kCopyMark, 1);
    return true;
}

void LockedFile::write(const QString& path, const QByteArray& bytes, const QString& source)
{
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (QFileInfo::exists(path)) {
            try {
                open(path, Access::Write, source).replace(bytes);
                return;
            } catch (const runtime::Error& error) {
                if (error.number() != errors::FileNotFound)
                    throw;
                continue;  // removed meanwhile: create it anew
            }
        }
        if (createNew(path, bytes, source))
            return;
    }
    throw lockedError(source, path);
}

void LockedFile::create(const QString& path, const QByteArray& bytes, const QString& source)
{
    if (!createNew(path, bytes, source))
        throw runtime::Error(errors::FileExists, source, QStringLiteral("Die Datei ist bereits vorhanden: ") + path);
}

void LockedFile::removeLeftovers(const QString& path)
{
    // Writes go beside the document a link names.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QFileInfo info(target.isEmpty() ? path : target);
    const os::OpenFolder folder = os::OpenFolder::openRoot(info.absolutePath());
    for (const QString& name : folder.list().files) {
        if (!isTemporaryOf(name, info.fileName()))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        const int fd = ::openat(folder.fd(), encoded.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A writer still at work holds its temporary file locked.
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && lockFile(fd, Access::Write))
            ::unlinkat(folder.fd(), encoded.constData(), 0);
        ::close(fd);
    }
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : path_(std::move(other.path_)), target_(std::move(other.target_)), fd_(std::exchange(other.fd_, -1)),
      size_(other.size_), access_(other.access_), source_(std::move(other.source_)),
      staged_(std::move(other.staged_)), stagedSize_(other.stagedSize_)
{
}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept
{
    if (this != &other) {
        closeFile();
        path_ = std::move(other.path_);
        target_ = std::move(other.target_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        access_ = other.access_;
        source_ = std::move(other.source_);
        staged_ = std::move(other.staged_);
        stagedSize_ = other.stagedSize_;
    }
    return *this;
}

LockedFile::~LockedFile()
{
    closeFile();
}

void LockedFile::closeFile()
{
    dropStaged();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void LockedFile::dropStaged()
{
    staged_.reset();
}

QByteArray LockedFile::readAll() const
{
    QByteArray bytes;
    readAll(bytes);
    return bytes;
}

void LockedFile::readAll(QByteArray& bytes) const
{
    // Asks for one byte more than the size known from opening: a read that reaches that
    // size and stops short of the buffer has met the end, so an unchanged file takes a
    // single read. A file grown meanwhile is read on; one that shrank ends at an empty read.
    // A document is held in memory whole; one beyond the limit is refused unread.
    const auto tooLarge = [this] {
        return runtime::Error(errors::FileAccess, source_,
                              QStringLiteral("Die Datei ist zu groß (mehr als %1 MiB): ").arg(kMaxDocumentBytes >> 20)
                                  + path_);
    };
    if (size_ > kMaxDocumentBytes)
        throw tooLarge();
    if (bytes.capacity() < size_ + 1 || !bytes.isDetached())
        bytes = QByteArray(size_ + 1, Qt::Uninitialized);
    else
        bytes.resize(size_ + 1);
    qsizetype done = 0;
    for (;;) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw systemError(errors::FileAccess, source_, QStringLiteral("Datei nicht lesbar"), path_);
        done += got;
        if (got == 0 || (done >= size_ && done < bytes.size()))
            break;
        if (done == bytes.size()) {
            // Grown since the open: read on as far as it stands now, within the limit.
            struct stat status {};
            const qsizetype now = ::fstat(fd_, &status) == 0 ? qsizetype(status.st_size) : done;
            if (now > kMaxDocumentBytes || done > kMaxDocumentBytes)
                throw tooLarge();
            bytes.resize(std::max(now, done) + 1);
        }
    }
    bytes.truncate(done);
}

void LockedFile::replace(const QByteArray& bytes, os::FolderFlushes* folders)
{
    stage(bytes);
    place(folders);
}

void LockedFile::stage(const QByteArray& bytes)
{
    if (access_ != Access::Write)
        throw runtime::Error(errors::InvalidCall, source_,
                             QStringLiteral("Die Datei ist nur zum Lesen geöffnet: ") + path_);
    dropStaged();
    struct stat status {};
    if (::fstat(fd_, &status) != 0)
        throw systemError(errors::FileAccess, source_, QStringLiteral("Datei nicht lesbar"), path_);
    // A new file under one name would leave the old content under the others.
    if (os::hasSecondName(status))
        throw runtime::Error(errors::FileAccess, source_, kSecondName + path_);
    const QFileInfo target(target_);
    std::shared_ptr<os::NewFileFolder> folder = openFolder(target.absolutePath());
    if (!folder)
        throw systemError(errors::FileAccess, source_, kCannotWrite, path_);
    auto staged = std::make_unique<os::NewFile>(temporaryBeside(std::move(folder), target.fileName()));
    if (!staged->isOpen() || !staged->write(bytes) || !staged->takePropertiesOf(fd_, status))
        throw systemError(errors::FileAccess, source_, kCannotWrite, path_, staged->error());
    staged_ = std::move(staged);
    stagedSize_ = bytes.size();
}

void LockedFile::place(os::FolderFlushes* folders)
{
    if (!staged_)
        return;
    // A staged file waits a while: whatever took its name meanwhile is never placed.
    if (!isNameOf(staged_->folder(), staged_->temporaryName(), staged_->fd())) {
        dropStaged();
        throw runtime::Error(errors::FileAccess, source_, kCannotWrite + QStringLiteral(": ") + path_);
    }
    // Nor does it replace what took the file's name meanwhile (another program's save by
    // rename), nor recreate a file moved away: the name must still be the locked file's,
    // and its only one (a second name made while the file was held would keep the old bytes).
    const QByteArray name = QFile::encodeName(QFileInfo(target_).fileName());
    if (!isNameOf(staged_->folder(), name, fd_)) {
        dropStaged();
        throw runtime::Error(errors::FileAccess, source_, kNameTaken + path_);
    }
    if (hasSecondName(fd_)) {
        dropStaged();
        throw runtime::Error(errors::FileAccess, source_, kSecondName + path_);
    }
    const os::WriteOutcome placed = staged_->place(name, {.keepOpen = true, .folders = folders});
    const int error = staged_->error();
    if (staged_->placed()) {
        // The lock moves with the new file.
        ::close(fd_);
        fd_ = staged_->release();
        size_ = stagedSize_;
    }
    dropStaged();
    if (placed != os::WriteOutcome::Done)
        throw systemError(errors::FileAccess, source_, kCannotWrite, path_, error);
}

void LockedFile::flushStaged(const std::vector<LockedFile*>& files)
{
    std::vector<os::NewFile*> staged;
    for (LockedFile* file : files)
        if (file->staged_)
            staged.push_back(file->staged_.get());
    if (staged.empty() || os::NewFile::flushTogether(staged))
        return;
    // One flush stood for several files: which of them failed cannot be told.
    const int error = errno;
    const LockedFile& first = *files.front();
    throw systemError(errors::FileAccess, first.source_, kCannotWrite,
                      files.size() == 1 ? first.path_ : first.path_ + QStringLiteral(" und weitere"), error);
}

LockedFile::Identity LockedFile::identity() const
{
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

LockedFile::Identity LockedFile::identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

void LockedFile::admitCopies()
{
    if (access_ != Access::Write)
        throw runtime::Error(errors::InvalidCall, source_,
                             QStringLiteral("Die Datei ist nur zum Lesen geöffnet: ") + path_);
    // Turns the writer's own lock on the copy mark into a shared one; nothing else can
    // hold it meanwhile, so this cannot meet another lock.
    if (!setLock(fd_, F_RDLCK, kCopyMark, 1))
        throw systemError(errors::FileAccess, source_, QStringLiteral("Datei nicht lesbar"), path_);
}

}  // namespace cad
