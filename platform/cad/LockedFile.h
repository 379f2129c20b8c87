#pragma once
// A document file held open under an open-file-description lock (fcntl F_OFD_SETLK):
// shared for reading, exclusive for writing. The file-properties object, the revision
// manager and the CAD session all take these locks, so a file being written elsewhere
// cannot be opened, and a file being read elsewhere cannot be opened for writing. A holder
// for writing may admit copy readers (the revision manager copying a document the CAD
// system keeps open): they read the file as last saved and keep every writer out meanwhile.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace os {
class FolderFlushes;
class NewFile;
}  // namespace os

namespace cad {

// How long an open waits for a brief hold of another program of the suite to end: far
// longer than a property batch keeps a file (a quarter of a second at most).
inline constexpr std::chrono::milliseconds kBriefHoldWait{3000};

// The largest document read into memory: a larger file, or one from outside that claims
// to be one, is refused rather than read.
inline constexpr qsizetype kMaxDocumentBytes = qsizetype(1) << 30;

class LockedFile {
public:
    // Copy: reading to copy the file, compatible with readers and with a writer's hold
    // that admits copies, refused while the file is being written.
    enum class Access { Read, Write, Copy };

    // Opens and locks the file, making sure the lock holds the file the path names (a file
    // replaced meanwhile is opened anew); a path that is a symbolic link opens the document
    // the link names. Throws runtime::Error with the given source: FileNotFound
    // for a missing file, AccessDenied when another holder's lock is in the way or, for
    // Write, when the owner's write bit is clear (tested explicitly: root ignores modes),
    // FileAccess for any other failure. With a wait, another holder's lock is waited for
    // that long (the open polls it, sleeping between looks) before AccessDenied.
    static LockedFile open(const QString& path, Access access, const QString& source,
                           std::chrono::milliseconds wait = {});

    // Runs read while the file open as fd (a descriptor of the caller's, to read) holds the
    // lock of a copy reader, waited for as long as wait while another program writes the file,
    // then lets the lock go; false, read not run, when the lock could not be taken.
    static bool whileCopyLocked(int fd, std::chrono::milliseconds wait, const std::function<void()>& read);

    // Writes bytes as the file at path: a new file (readable by this writer alone until it
    // is whole, then given what a file made there gets), or an existing one replaced the
    // way replace() does (which needs the exclusive lock and a writable file).
    static void write(const QString& path, const QByteArray& bytes, const QString& source);
    // Writes bytes as a new file at path, complete and flushed to the disk before it appears
    // there (the folder flushed after); never replaces a file. Throws runtime::Error: FileExists when path exists, FileAccess otherwise.
    static void create(const QString& path, const QByteArray& bytes, const QString& source);
    // Removes the temporary files a replace() of path left beside it (beside the document
    // a link names) when its process ended during the write: those that no writer holds
    // locked any more.
    static void removeLeftovers(const QString& path);

    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // The path the file was opened with.
    const QString& path() const { return path_; }
    // The file the lock holds for writing, the links on the way to it resolved: where a
    // replacement goes, and the one name of the file however it was reached. Empty for a
    // file opened to read or to copy.
    const QString& target() const { return target_; }
    // The whole content of the file as it stands now; throws runtime::Error (FileAccess) for
    // one of more than kMaxDocumentBytes.
    QByteArray readAll() const;
    // The same into bytes, whose memory serves again where it is large enough and not shared.
    void readAll(QByteArray& bytes) const;
    // Lets copy readers in while the file stays held for writing; every other reader and
    // writer stays out. Needs Write access; a replace() takes the admission back (the new
    // file is held exclusively), so a holder admits again after each.
    void admitCopies();
    // Replaces the content: the bytes go to a temporary file in the folder of the file the
    // lock holds, locked exclusively and readable by this writer alone while they are
    // written, then given the old file's owner and group (as far as the system lets this
    // writer), extended attributes (its ACL) and mode, flushed to the disk and renamed over
    // that file, so a link the path went through stays a link; the folder is flushed after
    // (os::NewFile), or noted in folders as place() does. The lock moves to the new file.
    // Needs Write access. Throws FileAccess for a file with a second name (a hard link),
    // which would keep the old content, and for a write or flush that failed (the file
    // keeps its content, no temporary file stays).
    void replace(const QByteArray& bytes, os::FolderFlushes* folders = nullptr);
    // The first half of replace(): the bytes stand in their temporary file, the file keeps
    // its content and its lock until place(). A replacement staged before is dropped;
    // one never placed is removed when the file is closed.
    void stage(const QByteArray& bytes);
    // The second half of replace(): the staged bytes, flushed to the disk first, take the
    // file's place; nothing happens without any. The folder is flushed after, or noted in
    // folders for the caller to flush with those of its other placements. Refused
    // (FileAccess) when the file's name no longer names the locked file (replaced or moved
    // by another program) or the file got a second name meanwhile. A failure drops the
    // staged bytes and throws; the file keeps its content, unless only the folder's flush
    // failed after the rename (the file then holds the new bytes, under the lock).
    void place(os::FolderFlushes* folders = nullptr);
    // Writes the staged bytes of files to the disk together (os::NewFile::flushTogether), so
    // that their placements need not wait for it one by one. Throws FileAccess when that
    // failed: their placements would fail too.
    static void flushStaged(const std::vector<LockedFile*>& files);

    // Which file a name stands for: device and inode; zero for none.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Identity&) const = default;
    };
    // The file the lock holds now.
    Identity identity() const;
    // The file path leads to now (links followed); zero when there is none.
    static Identity identityOf(const QString& path);

private:
    LockedFile(QString path, int fd, Access access, QString source);
    void closeFile();
    // Removes a staged replacement that was not placed.
    void dropStaged();

    QString path_;
    // The file the lock holds, with the links on the way to it resolved.
    QString target_;
    int fd_ = -1;
    // The file's size when it was opened or last replaced: readAll's first guess.
    qsizetype size_ = 0;
    Access access_ = Access::Read;
    QString source_;
    // A replacement written beside the file and not placed yet (stage()).
    std::unique_ptr<os::NewFile> staged_;
    qsizetype stagedSize_ = 0;
};

}  // namespace cad
