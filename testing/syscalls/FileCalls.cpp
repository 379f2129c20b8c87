// Stands in for the C library's flushes and renames in the test program. Kept out of unity
// batches, since it defines the C library's own names.

#include "testing/syscalls/FileCalls.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <optional>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filecalls {
namespace {

// Guards the pointer and the vector behind it. The flags and the counter are atomics instead, so a
// wrapped call that is neither logged nor failed takes no lock.
std::mutex guard;
std::atomic<bool> recording{false};
std::vector<FileCall>* recorded = nullptr;  // under guard
std::atomic<bool> failing{false};
QByteArray failingFolder;  // set while failing is false
// Compared with st_dev in loggedSyncfs, since syncfs acts on a whole file system and has no path
// to compare.
dev_t failingDevice = 0;
std::atomic<int> failed{0};

template <typename Call>
Call real(const char* name)
{
    // RTLD_NEXT looks up the next definition after this one, the C library's. A plain call by name
    // would come back to the wrapper and recurse without end.
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

FileId idOf(const struct stat& status)
{
    // Device and inode stay the same across a rename, so a file's creation, its flush and its
    // rename can be matched although its name changes in between.
    return {status.st_dev, status.st_ino};
}

void record(FileCall call)
{
    // The callers test recording without the lock, so a log may end between that test and this
    // point; recorded is therefore tested again under the lock.
    const std::lock_guard lock(guard);
    if (recorded)
        recorded->push_back(std::move(call));
}

// Whether a flush of fd is to fail: a regular file in the failing folder.
bool failsFlush(int fd)
{
    if (!failing)
        return false;
    // Folders are no regular files, so their flushes go through even inside the failing folder.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // The link under /proc names the open file's present path. readlink adds no terminating null,
    // so the comparison uses the returned length.
    char link[4096];
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(self.constData(), link, sizeof link - 1);
    return length > 0 && QByteArray(link, int(length)).startsWith(failingFolder);
}

int flush(int fd, int (*call)(int))
{
    // A failed flush neither reaches the real call nor enters the log; the caller sees only -1
    // with EIO.
    if (failsFlush(fd)) {
        ++failed;
        errno = EIO;
        return -1;
    }
    if (recording) {
        struct stat status {};
        if (::fstat(fd, &status) == 0)
            record({FileCall::Kind::Flush, idOf(status), {}, {}, 0});
    }
    return call(fd);
}

// Notes a rename of from in fromFolder to to in toFolder, before it is made.
void noteRename(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (!recording)
        return;
    // Both are looked up before the rename, because afterwards nothing need be left under from.
    // AT_SYMLINK_NOFOLLOW is used since rename moves a symbolic link itself, not its target.
    struct stat file {};
    struct stat folder {};
    const QByteArray target(to);
    // "out/a.pdf" gives the folder "out", "/a.pdf" gives "/" and "a.pdf" gives ".", which fstatat
    // resolves against toFolder. Without a slash the index is -1, so mid(slash + 1) below takes
    // the whole name.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    if (::fstatat(fromFolder, from, &file, AT_SYMLINK_NOFOLLOW) == 0 && ::fstatat(toFolder, folderPath.constData(), &folder, 0) == 0)
        record({FileCall::Kind::Rename, idOf(file), idOf(folder), target.mid(slash + 1), 0});
}

}  // namespace
}  // namespace filecalls

using namespace filecalls;

// The assembler labels give these functions the C library's symbol names, while their different
// C++ names avoid a clash with the declarations in the system headers.
extern "C" int loggedOpenat(int folder, const char* name, int flags, ...) __asm__("openat");
extern "C" int loggedOpenat64(int folder, const char* name, int flags, ...) __asm__("openat64")
    __attribute__((alias("openat")));
extern "C" int loggedFsync(int fd) __asm__("fsync");
extern "C" int loggedSyncfs(int fd) __asm__("syncfs");
extern "C" int loggedFdatasync(int fd) __asm__("fdatasync");
extern "C" int loggedRename(const char* from, const char* to) __asm__("rename");
extern "C" int loggedRenameat(int fromFolder, const char* from, int toFolder, const char* to) __asm__("renameat");
extern "C" int loggedRenameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
    __asm__("renameat2");

extern "C" int loggedOpenat(int folder, const char* name, int flags, ...)
{
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    // The mode argument is passed only with these flags, and reading it otherwise is undefined.
    // O_TMPFILE consists of several bits, one shared with O_DIRECTORY, so all of them are
    // compared.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    const int fd = call(folder, name, flags, mode);
    struct stat status {};
    // The file's identity exists only once it is open, so this entry follows the real call, unlike
    // those for flushes and renames. The mode is the one asked for, before the umask.
    if (fd >= 0 && (flags & O_CREAT) != 0 && recording && ::fstat(fd, &status) == 0)
        record({FileCall::Kind::Create, idOf(status), {}, {}, mode});
    return fd;
}

extern "C" int loggedFsync(int fd)
{
    // Looked up at the first call and kept for the later ones.
    static const auto call = real<int (*)(int)>("fsync");
    return flush(fd, call);
}

extern "C" int loggedFdatasync(int fd)
{
    static const auto call = real<int (*)(int)>("fdatasync");
    return flush(fd, call);
}

extern "C" int loggedSyncfs(int fd)
{
    static const auto call = real<int (*)(int)>("syncfs");
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    // Any syncfs on the failing folder's file system fails, whichever file or folder fd refers to.
    if (failing && known && status.st_dev == failingDevice) {
        ++failed;
        errno = EIO;
        return -1;
    }
    // Inode 0 stands for the whole file system; flushedAmong searches for the same pair.
    if (recording && known)
        record({FileCall::Kind::FileSystemFlush, {status.st_dev, 0}, {}, {}, 0});
    return call(fd);
}

extern "C" int loggedRename(const char* from, const char* to)
{
    static const auto call = real<int (*)(const char*, const char*)>("rename");
    noteRename(AT_FDCWD, from, AT_FDCWD, to);
    return call(from, to);
}

extern "C" int loggedRenameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    static const auto call = real<int (*)(int, const char*, int, const char*)>("renameat");
    noteRename(fromFolder, from, toFolder, to);
    return call(fromFolder, from, toFolder, to);
}

extern "C" int loggedRenameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    static const auto call = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    noteRename(fromFolder, from, toFolder, to);
    return call(fromFolder, from, toFolder, to, flags);
}

namespace filecalls {

FileCallLog::FileCallLog()
{
    const std::lock_guard lock(guard);
    // The vector is in place before recording is switched on. The state is shared by the whole
    // process, so one log must end before the next begins.
    recorded = new std::vector<FileCall>;
    recording = true;
}

FileCallLog::~FileCallLog()
{
    // Switched off first, so new calls skip the log; one already on its way to record() waits for
    // the lock and then finds nullptr.
    recording = false;
    const std::lock_guard lock(guard);
    delete std::exchange(recorded, nullptr);
}

std::vector<FileCall> FileCallLog::calls() const
{
    // The copy is made under the lock, so a check works on a fixed list while other threads may go
    // on recording.
    const std::lock_guard lock(guard);
    return recorded ? *recorded : std::vector<FileCall>{};
}

namespace {

// The file at path and its folder, and where among calls the rename that gave it its
// name stands (the last one; -1 for none).
struct Named {
    FileId file;
    FileId folder;
    qsizetype renamed = -1;
};

std::optional<Named> namedBy(const std::vector<FileCall>& calls, const QString& path)
{
    const QFileInfo info(path);
    struct stat file {};
    struct stat folder {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0
        || ::stat(QFile::encodeName(info.absolutePath()).constData(), &folder) != 0)
        return std::nullopt;
    // The identity is that of the file at path now. A rename counts only if file, folder and name
    // all match, so an earlier file replaced under the same name is passed over.
    Named named{idOf(file), idOf(folder)};
    const QByteArray name = QFile::encodeName(info.fileName());
    for (qsizetype i = 0; i < qsizetype(calls.size()); ++i) {
        const FileCall& call = calls[size_t(i)];
        if (call.kind == FileCall::Kind::Rename && call.file == named.file && call.folder == named.folder
            && call.name == name)
            named.renamed = i;
    }
    return named;
}

// The first call of kind on id among calls from from to to; nullptr for none.
const FileCall* callOn(const std::vector<FileCall>& calls, FileCall::Kind kind, const FileId& id, qsizetype from,
                       qsizetype to)
{
    // The range includes from but not to, so an empty range finds nothing.
    for (qsizetype i = from; i < to; ++i)
        if (calls[size_t(i)].kind == kind && calls[size_t(i)].file == id)
            return &calls[size_t(i)];
    return nullptr;
}

// Whether id is flushed among calls from from to to: by itself, or with its file system.
bool flushedAmong(const std::vector<FileCall>& calls, const FileId& id, qsizetype from, qsizetype to)
{
    return callOn(calls, FileCall::Kind::Flush, id, from, to)
           || callOn(calls, FileCall::Kind::FileSystemFlush, {id.device, 0}, from, to);
}

}  // namespace

::testing::AssertionResult FileCallLog::flushedBeforeItsName(const QString& path) const
{
    // With Create 0, Flush 1, Rename 2 and the folder's Flush 3, renamed is 2: the file's flush is
    // sought among 0 and 1, the folder's from 3 on.
    const std::vector<FileCall> all = calls();
    const std::optional<Named> named = namedBy(all, path);
    if (!named)
        return ::testing::AssertionFailure() << "no file at " << path.toStdString();
    if (named->renamed < 0)
        return ::testing::AssertionFailure() << path.toStdString() << " took its name by no rename";
    if (!flushedAmong(all, named->file, 0, named->renamed))
        return ::testing::AssertionFailure() << path.toStdString() << " was renamed before it was flushed";
    if (!flushedAmong(all, named->folder, named->renamed + 1, qsizetype(all.size())))
        return ::testing::AssertionFailure() << "the folder of " << path.toStdString()
                                             << " was not flushed after the rename";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult FileCallLog::createdPrivate(const QString& path) const
{
    const std::vector<FileCall> all = calls();
    const std::optional<Named> named = namedBy(all, path);
    if (!named || named->renamed < 0)
        return ::testing::AssertionFailure() << path.toStdString() << " took its name by no rename";
    const FileCall* created = callOn(all, FileCall::Kind::Create, named->file, 0, named->renamed);
    if (!created)
        return ::testing::AssertionFailure() << path.toStdString() << " was not created by openat";
    // 077 covers the permissions of group and others: 0600 leaves 0 and passes, 0644 leaves 044
    // and fails.
    if ((created->mode & 077) != 0)
        return ::testing::AssertionFailure() << path.toStdString() << " was created with mode 0"
                                             << QByteArray::number(uint(created->mode), 8).toStdString();
    return ::testing::AssertionSuccess();
}

FailingFlushes::FailingFlushes(const QString& folder)
{
    // The folder must exist, as canonicalFilePath() is empty otherwise. Links are resolved because
    // /proc shows resolved paths, and the closing slash keeps "/tmp/a" from matching "/tmp/ab/x".
    failingFolder = QFile::encodeName(QFileInfo(folder).canonicalFilePath()) + '/';
    struct stat status {};
    failingDevice = ::stat(failingFolder.constData(), &status) == 0 ? status.st_dev : 0;
    failed = 0;
    // Set last, so a flush that sees it also sees the folder and device written above.
    failing = true;
}

FailingFlushes::~FailingFlushes()
{
    // The count is left as it is; the next constructor resets it.
    failing = false;
}

int FailingFlushes::failures() const
{
    // Counts refused fsync, fdatasync and syncfs calls together.
    return failed;
}

}  // namespace filecalls
