#pragma once
// For tests: the calls of this process that create files, write them to the disk and give
// them their names, recorded while a FileCallLog lives, and flushes made to fail on purpose
// while a FailingFlushes lives. A test program that links this gets the C library's openat,
// fsync, fdatasync, syncfs, rename, renameat and renameat2 through it; outside those
// objects' lives every call goes straight to the real one.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <sys/types.h>
#include <vector>

namespace filecalls {

// Which file a call met: device and inode.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

struct FileCall {
    // FileSystemFlush: a syncfs, which flushes every file of its file system.
    enum class Kind { Create, Flush, FileSystemFlush, Rename };
    Kind kind = Kind::Flush;
    FileId file;        // the file created, flushed or renamed; for a FileSystemFlush its device alone
    FileId folder;      // for a rename: the folder of the new name
    QByteArray name;    // for a rename: the new name
    mode_t mode = 0;    // for a creation: the mode asked for
};

class FileCallLog {
public:
    // Records every flush and rename from now on.
    FileCallLog();
    // Stops recording.
    ~FileCallLog();
    FileCallLog(const FileCallLog&) = delete;
    FileCallLog& operator=(const FileCallLog&) = delete;

    // The calls recorded, in their order.
    std::vector<FileCall> calls() const;
    // Checks that the file at path took its name by a rename of a file flushed before it
    // (by fsync or fdatasync on its descriptor, or a syncfs of its file system), and that
    // the folder was flushed after that rename.
    ::testing::AssertionResult flushedBeforeItsName(const QString& path) const;
    // Checks that the file at path took its name by a rename of a file that was created
    // (openat with O_CREAT) readable by its writer alone.
    ::testing::AssertionResult createdPrivate(const QString& path) const;
};

class FailingFlushes {
public:
    // Fails every flush (fsync, fdatasync) of a regular file in folder with EIO from now on,
    // and every flush of folder's file system (syncfs), which would flush those files too.
    explicit FailingFlushes(const QString& folder);
    ~FailingFlushes();
    FailingFlushes(const FailingFlushes&) = delete;
    FailingFlushes& operator=(const FailingFlushes&) = delete;

    // How many flushes failed so far.
    int failures() const;
};

}  // namespace filecalls
