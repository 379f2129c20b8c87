#include "platform/cad/LockedFile.h"

#include "platform/cad/CadError.h"
#include "platform/os/OpenFolder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

runtime::Error systemError(int number, const QString& source, const QString& text, const QString& path)
{
    return runtime::Error(number, source,
                          text + QStringLiteral(": ") + path + QStringLiteral(" (")
                              + QString::fromLocal8Bit(std::strerror(errno)) + u')');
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

// True when path itself (no link followed) is the file open in fd.
bool isNameOf(const QByteArray& path, int fd)
{
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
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

// Creates a new file beside target under a name nobody else uses, locked exclusively. With
// the default mode it is readable by this writer alone (0600; under a folder's default ACL
// its mask then grants nobody else anything) until the caller gives it its permissions.
int createTemporaryBeside(const QString& target, QString& temporaryPath, mode_t mode = 0600)
{
    const QFileInfo info(target);
    const QString prefix = info.absolutePath() + u'/' + temporaryPrefix(info.fileName());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = prefix + QStringLiteral("%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(temporaryPath).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            lockFile(fd, LockedFile::Access::Write);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The names of fd's extended attributes, each ended by a zero byte; false when they cannot be listed.
bool attributeNames(int fd, QByteArray& names)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) {
            names.clear();
            return size == 0 || errno == ENOTSUP;  // a file system without them: nothing to keep
        }
        names.resize(size);
        const ssize_t got = ::flistxattr(fd, names.data(), size_t(names.size()));
        if (got >= 0) {
            names.truncate(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// The value of fd's attribute name; false when it cannot be read (ENODATA: gone meanwhile).
bool attributeValue(int fd, const char* name, QByteArray& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(size);
        const ssize_t got = ::fgetxattr(fd, name, value.data(), size_t(value.size()));
        if (got >= 0) {
            value.truncate(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Gives to the extended attributes of from (its ACL among them) and drops those it took
// from its folder (a default ACL) that from lacks; what the system does not let this
// writer set or remove (EPERM) stays as it is. False on any other failure.
bool copyAttributes(int from, int to)
{
    QByteArray names;
    QByteArray inherited;
    if (!attributeNames(from, names) || !attributeNames(to, inherited))
        return false;
    const QList<QByteArray> kept = names.split('\0');
    for (const QByteArray& name : inherited.split('\0'))
        if (!name.isEmpty() && !kept.contains(name) && ::fremovexattr(to, name.constData()) != 0 &&
            errno != EPERM && errno != ENODATA)
            return false;
    QByteArray value;
    for (const QByteArray& name : kept) {
        if (name.isEmpty())
            continue;
        if (!attributeValue(from, name.constData(), value)) {
            if (errno == ENODATA)
                continue;
            return false;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0 && errno != EPERM)
            return false;
    }
    return true;
}

// Gives to the owner, group, extended attributes and mode of the file open in from, as
// far as the system lets this writer set owner and group (a user who is not root keeps
// the file as its own, in the group of from where it is a member of it). The mode goes
// last: a change of owner clears its set-id bits.
bool copyProperties(int from, const struct stat& status, int to)
{
    if (::fchown(to, status.st_uid, status.st_gid) != 0 &&
        (errno != EPERM || (::fchown(to, uid_t(-1), status.st_gid) != 0 && errno != EPERM)))
        return false;
    return copyAttributes(from, to) && ::fchmod(to, status.st_mode & 07777) == 0;
}

// Writes bytes into a new locked file beside target, given the owner, group, attributes
// and mode of from (of status); returns its open descriptor and its path in
// temporaryPath, or -1 (nothing left behind).
int writeBeside(const QString& target, const QByteArray& bytes, int from, const struct stat& status,
                QString& temporaryPath)
{
    const int fd = createTemporaryBeside(target, temporaryPath);
    if (fd < 0)
        return -1;
    if (!writeAll(fd, bytes) || !copyProperties(from, status, fd)) {
        const int saved = errno;
        ::close(fd);
        ::unlink(QFile::encodeName(temporaryPath).constData());
        errno = saved;
        return -1;
    }
    return fd;
}

// Gives the file at from the name to, which must not exist yet (EEXIST otherwise): so of
// two writers of one new name exactly one wins. File systems without such a rename take
// a hard link, which never replaces a name either.
bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Gives the file open in fd the owner, group, attributes and mode that a file this writer
// makes beside target gets (the umask, the folder's default ACL and set-group-id bit): an
// empty file made there for the purpose shows them, and goes again.
bool giveNewFilePermissions(const QString& target, int fd)
{
    // Unnamed where the file system allows, so that nobody else can open it.
    QString probePath;
    int probe = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                       0666);
    if (probe < 0)
        probe = createTemporaryBeside(target, probePath, 0666);
    if (probe < 0)
        return false;
    struct stat status {};
    const bool given = ::fstat(probe, &status) == 0 && copyProperties(probe, status, fd);
    const int saved = errno;
    if (!probePath.isEmpty())
        ::unlink(QFile::encodeName(probePath).constData());
    ::close(probe);
    errno = saved;
    return given;
}

// Writes bytes as a new file at path; false when path exists. Throws FileAccess when the
// file cannot be written.
bool createNew(const QString& path, const QByteArray& bytes, const QString& source)
{
    QString temporaryPath;
    const int fd = createTemporaryBeside(path, temporaryPath);
    if (fd < 0)
        throw systemError(errors::FileAccess, source, QStringLiteral("Datei kann nicht geschrieben werden"), path);
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    const bool written = writeAll(fd, bytes) && giveNewFilePermissions(path, fd);
    const bool moved = written && moveWithoutReplacing(temporaryName, QFile::encodeName(path));
    const int saved = errno;
    if (!moved)
        ::unlink(temporaryName.constData());
    ::close(fd);
    if (moved)
        return true;
    if (written && saved == EEXIST)
        return false;
    errno = saved;
    throw systemError(errors::FileAccess, source, QStringLiteral("Datei kann nicht geschrieben werden"), path);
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
        // which is where a replacement has to go.
        file.target_ = QFileInfo(path).canonicalFilePath();
        if (!file.target_.isEmpty() && namesSameFile(QFile::encodeName(file.target_), status)) {
            file.size_ = static_cast<qsizetype>(status.st_size);
            return file;
        }
    }
    throw lockedError(source, path);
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
      stagedFd_(std::exchange(other.stagedFd_, -1)), stagedPath_(std::move(other.stagedPath_)),
      stagedSize_(other.stagedSize_)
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
        stagedFd_ = std::exchange(other.stagedFd_, -1);
        stagedPath_ = std::move(other.stagedPath_);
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
    if (stagedFd_ < 0)
        return;
    // Only our own temporary file goes: the folder may be another's.
    const QByteArray name = QFile::encodeName(stagedPath_);
    if (isNameOf(name, stagedFd_))
        ::unlink(name.constData());
    ::close(stagedFd_);
    stagedFd_ = -1;
    stagedPath_.clear();
}

QByteArray LockedFile::readAll() const
{
    // Asks for one byte more than the size known from opening: a read that reaches that
    // size and stops short of the buffer has met the end, so an unchanged file takes a
    // single read. A file grown meanwhile is read on; one that shrank ends at an empty read.
    QByteArray bytes(size_ + 1, Qt::Uninitialized);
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
        if (done == bytes.size())
            bytes.resize(bytes.size() * 2);
    }
    bytes.truncate(done);
    return bytes;
}

void LockedFile::replace(const QByteArray& bytes)
{
    stage(bytes);
    place();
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
    stagedFd_ = writeBeside(target_, bytes, fd_, status, stagedPath_);
    if (stagedFd_ < 0)
        throw systemError(errors::FileAccess, source_, QStringLiteral("Datei kann nicht geschrieben werden"), path_);
    stagedSize_ = bytes.size();
}

void LockedFile::place()
{
    if (stagedFd_ < 0)
        return;
    // A staged file waits a while: whatever took its name meanwhile is never placed.
    const QByteArray staged = QFile::encodeName(stagedPath_);
    if (!isNameOf(staged, stagedFd_)) {
        dropStaged();
        throw runtime::Error(errors::FileAccess, source_,
                             QStringLiteral("Datei kann nicht geschrieben werden: ") + path_);
    }
    // Nor does it replace what took the file's name meanwhile (another program's save by
    // rename), nor recreate a file moved away: the name must still be the locked file's,
    // and its only one (a second name made while the file was held would keep the old bytes).
    const QByteArray target = QFile::encodeName(target_);
    if (!isNameOf(target, fd_)) {
        dropStaged();
        throw runtime::Error(errors::FileAccess, source_, kNameTaken + path_);
    }
    if (hasSecondName(fd_)) {
        dropStaged();
        throw runtime::Error(errors::FileAccess, source_, kSecondName + path_);
    }
    if (::rename(staged.constData(), target.constData()) != 0) {
        const runtime::Error error =
            systemError(errors::FileAccess, source_, QStringLiteral("Datei kann nicht geschrieben werden"), path_);
        dropStaged();
        throw error;
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = std::exchange(stagedFd_, -1);
    stagedPath_.clear();
    size_ = stagedSize_;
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
