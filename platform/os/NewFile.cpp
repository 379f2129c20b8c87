#include "platform/os/NewFile.h"

#include "platform/os/NoReplaceRename.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace os {

namespace new_file {

    // A fresh file's flags: never through a link, never a name in use.
    constexpr int kCreateFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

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

    using Attributes = std::vector<std::pair<QByteArray, QByteArray>>;

    // The extended attributes of fd (its ACL among them) with their values; false when they
    // cannot be read (one gone meanwhile is left out).
    bool readAttributes(int fd, Attributes& attributes)
    {
        attributes.clear();
        QByteArray names;
        if (!attributeNames(fd, names))
            return false;
        QByteArray value;
        for (const QByteArray& name : names.split('\0')) {
            if (name.isEmpty())
                continue;
            if (!attributeValue(fd, name.constData(), value)) {
                if (errno == ENODATA)
                    continue;
                return false;
            }
            attributes.emplace_back(name, value);
        }
        return true;
    }

    // Gives to the extended attributes attributes and drops those it took from its folder (a
    // default ACL) that attributes lack; what the system does not let this writer set or remove
    // (EPERM) stays as it is. False on any other failure.
    bool giveAttributes(int to, const Attributes& attributes)
    {
        QByteArray inherited;
        if (!attributeNames(to, inherited))
            return false;
        for (const QByteArray& name : inherited.split('\0')) {
            const bool kept = std::any_of(attributes.begin(), attributes.end(),
                                          [&name](const auto& attribute) { return attribute.first == name; });
            if (!name.isEmpty() && !kept && ::fremovexattr(to, name.constData()) != 0 && errno != EPERM
                && errno != ENODATA)
                return false;
        }
        for (const auto& [name, value] : attributes)
            if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0 && errno != EPERM)
                return false;
        return true;
    }

}  // namespace new_file

FolderFlushes::~FolderFlushes() = default;

bool FolderFlushes::add(int folder)
{
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return false;
    for (const std::shared_ptr<NewFileFolder>& noted : folders_)
        if (noted->device() == status.st_dev && noted->inode() == status.st_ino)
            return true;
    const int own = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return false;
    folders_.push_back(std::make_shared<NewFileFolder>(own, status.st_dev, status.st_ino));
    return true;
}

void FolderFlushes::add(const std::shared_ptr<NewFileFolder>& folder)
{
    for (const std::shared_ptr<NewFileFolder>& noted : folders_)
        if (noted->device() == folder->device() && noted->inode() == folder->inode())
            return;
    folders_.push_back(folder);
}

bool FolderFlushes::flush()
{
    bool flushed = true;
    int error = 0;
    const std::vector<std::shared_ptr<NewFileFolder>> noted = std::exchange(folders_, {});
    std::vector<dev_t> systems;
    for (const std::shared_ptr<NewFileFolder>& folder : noted) {
        const bool shared = std::count_if(noted.begin(), noted.end(), [&folder](const auto& other) {
                                return other->device() == folder->device();
                            }) > 1;
        const bool done = std::find(systems.begin(), systems.end(), folder->device()) != systems.end();
        if (!done && (shared ? ::syncfs(folder->fd()) : ::fsync(folder->fd())) != 0 && flushed) {
            flushed = false;
            error = errno;
        }
        if (shared)
            systems.push_back(folder->device());
    }
    errno = error;
    return flushed;
}

NewFileFolder::~NewFileFolder()
{
    ::close(fd_);
}

std::shared_ptr<NewFileFolder> NewFileFolder::adopt(int fd)
{
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0)
        return nullptr;
    return std::make_shared<NewFileFolder>(fd, status.st_dev, status.st_ino);
}

std::shared_ptr<NewFileFolder> NewFileFolder::copyOf(int folder)
{
    const int own = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return nullptr;
    std::shared_ptr<NewFileFolder> adopted = adopt(own);
    if (!adopted) {
        const int error = errno;
        ::close(own);
        errno = error;
    }
    return adopted;
}

const NewFileFolder::Permissions* NewFileFolder::newFilePermissions(const std::function<QByteArray()>& nextName)
{
    if (permissions_)
        return &*permissions_;
    // Unnamed where the file system allows, so that nobody else can open it.
    int probe = ::openat(fd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    QByteArray probeName;
    for (int attempt = 0; probe < 0 && attempt < 100; ++attempt) {
        probeName = nextName();
        probe = ::openat(fd_, probeName.constData(), new_file::kCreateFlags, 0666);
        if (probe < 0 && errno != EEXIST)
            break;
    }
    if (probe < 0)
        return nullptr;
    struct stat status {};
    Permissions shown;
    const bool looked = ::fstat(probe, &status) == 0 && new_file::readAttributes(probe, shown.attributes);
    const int error = errno;
    if (!probeName.isEmpty())
        ::unlinkat(fd_, probeName.constData(), 0);
    ::close(probe);
    errno = error;
    if (!looked)
        return nullptr;
    shown.mode = status.st_mode & 07777;
    permissions_ = std::move(shown);
    return &*permissions_;
}

NewFile::NewFile(NewFile&& other) noexcept
    : folder_(std::move(other.folder_)), fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)),
      nextName_(std::move(other.nextName_)), flushed_(other.flushed_), placed_(other.placed_), error_(other.error_)
{
}

NewFile& NewFile::operator=(NewFile&& other) noexcept
{
    if (this != &other) {
        drop();
        folder_ = std::move(other.folder_);
        fd_ = std::exchange(other.fd_, -1);
        name_ = std::move(other.name_);
        nextName_ = std::move(other.nextName_);
        flushed_ = other.flushed_;
        placed_ = other.placed_;
        error_ = other.error_;
    }
    return *this;
}

NewFile::~NewFile()
{
    drop();
}

NewFile NewFile::create(int folder, const std::function<QByteArray()>& nextName)
{
    std::shared_ptr<NewFileFolder> own = NewFileFolder::copyOf(folder);
    if (!own) {
        NewFile file;
        file.fail();
        return file;
    }
    return create(std::move(own), nextName);
}

NewFile NewFile::create(std::shared_ptr<NewFileFolder> folder, const std::function<QByteArray()>& nextName)
{
    NewFile file;
    file.nextName_ = nextName;
    file.folder_ = std::move(folder);
    if (!file.folder_) {
        errno = EBADF;
        file.fail();
        return file;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.name_ = nextName();
        file.fd_ = ::openat(file.folder_->fd(), file.name_.constData(), new_file::kCreateFlags, 0600);
        if (file.fd_ >= 0 || errno != EEXIST)
            break;
    }
    if (file.fd_ < 0) {
        file.fail();
        file.drop();
    }
    return file;
}

bool NewFile::fail()
{
    error_ = errno != 0 ? errno : EIO;
    return false;
}

bool writeWhole(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

bool NewFile::write(QByteArrayView bytes)
{
    if (!writeWhole(fd_, bytes))
        return fail();
    flushed_ = false;
    return true;
}

bool NewFile::takePropertiesOf(int from, const struct stat& status)
{
    flushed_ = false;
    if (::fchown(fd_, status.st_uid, status.st_gid) != 0
        && (errno != EPERM || (::fchown(fd_, uid_t(-1), status.st_gid) != 0 && errno != EPERM)))
        return fail();
    // The mode goes last: a change of owner clears its set-id bits.
    new_file::Attributes attributes;
    if ((from >= 0 && (!new_file::readAttributes(from, attributes) || !new_file::giveAttributes(fd_, attributes)))
        || ::fchmod(fd_, status.st_mode & 07777) != 0)
        return fail();
    return true;
}

bool NewFile::takeNewFilePermissions()
{
    const NewFileFolder::Permissions* given = folder_ ? folder_->newFilePermissions(nextName_) : nullptr;
    if (given == nullptr)
        return fail();
    flushed_ = false;
    // The file was made in the same folder as the probe, by this writer: it has the owner and
    // group a new file there gets, and the names of the attributes the probe had (none where
    // the probe had none), though their values follow its creation mode.
    if (!given->attributes.empty() && !new_file::giveAttributes(fd_, given->attributes))
        return fail();
    return ::fchmod(fd_, given->mode) == 0 || fail();
}

bool NewFile::flush()
{
    if (::fsync(fd_) != 0)
        return fail();
    flushed_ = true;
    return true;
}

bool NewFile::flushTogether(const std::vector<NewFile*>& files)
{
    // The files by file system, in their order.
    std::vector<std::vector<NewFile*>> systems;
    for (NewFile* file : files) {
        if (file->flushed_)
            continue;
        const auto same = std::find_if(systems.begin(), systems.end(), [file](const std::vector<NewFile*>& system) {
            return system.front()->folder_->device() == file->folder_->device();
        });
        if (same == systems.end())
            systems.push_back({file});
        else
            same->push_back(file);
    }
    for (const std::vector<NewFile*>& system : systems) {
        if (system.size() == 1) {
            if (!system.front()->flush())
                return false;
            continue;
        }
        // Every descriptor was opened before the bytes were written, so that the flush of
        // the file system reports a failure of any of them.
        if (::syncfs(system.front()->fd_) != 0) {
            for (NewFile* file : system)
                file->fail();
            return false;
        }
        for (NewFile* file : system)
            file->flushed_ = true;
    }
    return true;
}

WriteOutcome NewFile::place(QByteArrayView name, const Placing& how)
{
    if (fd_ < 0 || placed_)
        return WriteOutcome::Failed;
    if (!flushed_ && !flush()) {
        drop();
        return WriteOutcome::Failed;
    }
    // A share may tell a write that failed only at a close: the descriptor is closed, the
    // result checked, before the rename, while a copy of it keeps the file's locks.
    const int copy = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || ::close(std::exchange(fd_, copy)) != 0) {
        fail();
        drop();
        return WriteOutcome::Failed;
    }
    const QByteArray target = name.toByteArray();
    WriteOutcome renamed = WriteOutcome::Done;
    if (how.naming == Naming::NoReplace)
        renamed = no_replace_rename::renameAt(folder_->fd(), name_.constData(), folder_->fd(), target.constData(),
                                              ::renameat2);
    else if (::renameat(folder_->fd(), name_.constData(), folder_->fd(), target.constData()) != 0)
        renamed = WriteOutcome::Failed;
    if (renamed != WriteOutcome::Done) {
        fail();
        drop();
        return renamed;
    }
    placed_ = true;
    if (!how.keepOpen)
        ::close(std::exchange(fd_, -1));  // its close was checked above
    if (how.folders != nullptr)
        how.folders->add(folder_);
    else if (::fsync(folder_->fd()) != 0) {
        fail();
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Done;
}

int NewFile::release()
{
    return placed_ ? std::exchange(fd_, -1) : -1;
}

void NewFile::drop()
{
    const int error = errno;
    if (!placed_ && !name_.isEmpty() && folder_ && fd_ >= 0) {
        // Only our own temporary file goes: the folder may be another's.
        struct stat own {};
        struct stat named {};
        if (::fstat(fd_, &own) == 0 && ::fstatat(folder_->fd(), name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == own.st_dev && named.st_ino == own.st_ino)
            ::unlinkat(folder_->fd(), name_.constData(), 0);
    }
    name_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    errno = error;
}

}  // namespace os
