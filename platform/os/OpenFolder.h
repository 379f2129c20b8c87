#pragma once
// The one door to folders that others write (the order directory, the plot-list work
// folders, the outputs of offline orders, the order archive): every operation works on a
// directory descriptor opened from the folder's root down, never follows a link, never
// replaces what it was not asked to replace and never reads a file without a bound.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct stat;

namespace os {

class NewFile;
class NewFileFolder;

// Whether name names one entry of a folder: not empty, "." or "..", without "/" or NUL.
bool isEntryName(const QString& name);
// Whether the file of status has a second name: in a folder that others write, a hard link
// made there by another user reaches a file of whoever reads or writes it, so it is refused.
bool hasSecondName(const struct stat& status);

// Which file stands under a name: its device and inode, the same for every hard link to it.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// The entries of one folder by name, each list sorted alphabetically ignoring case.
struct FolderEntries {
    QStringList files;    // regular files
    QStringList folders;  // real folders
    std::vector<FileIdentity> identities{};  // with ListOptions::identities: each file's, in the order of files
    // The names that are not UTF-8 (os/NameBytes), in their shown form, of regular files the
    // patterns admit and of real folders: in neither list above, as no text names them.
    QStringList undecodableFiles{};
    QStringList undecodableFolders{};
    // Why the folder could not be opened or listed whole (an errno; the entries read before
    // the failure stay); 0 when it was listed whole.
    int error = 0;
};

struct ListOptions {
    QStringList filePatterns{};  // wildcards a file name must match one of (ignoring case); none: every file
    bool hidden = true;          // names starting with "." listed too
    bool identities = false;     // each file's identity listed too
};

// What a walk does after visiting a folder.
enum class WalkOn { Descend, Skip, Stop };

// What stands under a name of a folder, the name itself looked at (a link is a link).
// Unknown: the folder could not be opened or looked into, so the name may stand there.
enum class EntryKind { Missing, File, Folder, Link, Other, Unknown };

// How a bounded read ended.
enum class ReadOutcome { Done, Missing, NotRegular, TooLong, Failed };

struct FileBytes {
    ReadOutcome outcome = ReadOutcome::Failed;
    QByteArray bytes;  // the whole file when Done, else empty
    unsigned mode = 0;  // the permission bits of the file read, when Done
    std::optional<quint32> owner{};  // the user id of the file read's owner, when Done
    bool ok() const { return outcome == ReadOutcome::Done; }
};

// Why a read or an open to read that ended as outcome did not end Done, asked right after it
// (an errno): ENOENT for Missing, EFBIG for TooLong, errno for Failed; 0 for NotRegular and
// Done, which the door gave, not the system.
int readError(ReadOutcome outcome);

// How a write or a rename ended. Taken: the name was in use (a dangling link counts) and is left as it was.
enum class WriteOutcome { Done, Taken, Missing, Unsupported, Failed };

// When a new file made in place (create) or an append is written to the disk: before the
// call returns, or (Later) by the caller's syncFile() of the file or syncFileSystem() at the
// end of its run; a crash before then may leave it short. A file that takes its name by a
// rename is always on the disk before the rename.
enum class Sync { Now, Later };

// What an append does where no file stands under its name.
enum class IfMissing { Create, Refuse };

// A regular file the door opened to read: the descriptor, closed when it goes.
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    // Whether a file is open.
    bool isOpen() const { return fd_ >= 0; }
    // The descriptor; -1 when not open.
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// An open folder of the door: the descriptor plus the path text it was reached by, which
// only messages use. Moving it keeps the descriptor; it closes when it goes.
class OpenFolder {
public:
    OpenFolder() = default;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    // Opens a root the caller trusts (a setting names it; links in its own path are the
    // administrator's): not open when it is no folder.
    static OpenFolder openRoot(const QString& path);

    // Opens path, which must lie textually under root (both cleaned, "/" or "\"), as a
    // real folder reached from root without following any link; not open otherwise.
    // path equal to root opens the root itself.
    static OpenFolder openUnder(const QString& root, const QString& path);
    // Opens the folder at the absolute path folder, whose steps only "/" separates (as the
    // bytes of a path a database row holds name them), from the file system's root down
    // without following a link in any step: not open for a relative path or a step "." or
    // ".." (error() EINVAL), or where a step is a link (ELOOP; ENOTDIR for the last step,
    // as for anything but a folder there).
    static OpenFolder openFromRoot(const QString& folder);

    // Whether the folder is open.
    bool isOpen() const { return fd_ >= 0; }
    // Why the folder is not open (an errno; EBADF for one never opened); 0 when it is.
    int error() const { return fd_ >= 0 ? 0 : error_; }
    // The descriptor, for the door's own helpers; -1 when not open.
    int fd() const { return fd_; }
    // The path text the folder was reached by (for messages and for the caller's own path texts).
    const QString& path() const { return path_; }
    // path() joined with a name or relative path, for messages and reports.
    QString filePath(const QString& relative) const;

    // Opens the real folder relative below this one ("a/b", no "..", no link on the way);
    // an empty relative opens this folder again. Not open when any step fails: then it
    // keeps its path and why (error()), and lists as a failure.
    OpenFolder openFolder(const QString& relative) const;
    // As openFolder, creating every missing step (mode 0777 less the umask) first. A step
    // made in a folder of a group (set-group-ID, as an office's order directory) takes that
    // folder's group and mode, so that every account of the group may make its own folders
    // in it.
    OpenFolder makeFolder(const QString& relative) const;

    // What stands under name here, without following a link: Missing only where this
    // folder was looked into (or is gone) and the name is not in it, Unknown where it could
    // not be (a folder not open for another cause, or one that refuses the look).
    EntryKind kind(const QString& name) const;
    // Whether anything stands in this folder besides "." and ".." (a link or a hidden name
    // counts), read up to the first such entry; nullopt where it could not be listed.
    std::optional<bool> holdsEntries() const;
    // The regular files and real folders directly in this folder; links, fifos, sockets
    // and devices are never listed. A folder not open, or one that cannot be read to its
    // end, gives the failure in FolderEntries::error.
    FolderEntries list(const ListOptions& options = {}) const;
    // Visits this folder, then the real folders below it depth first (each one's
    // subfolders in list order), each opened from its parent without following a link;
    // visit says whether to enter a folder's subfolders, pass them by, or end the walk. A
    // folder that cannot be opened or listed (this one included) is visited with the
    // failure in its entries' error; a subfolder that went or became a link since its
    // parent was listed is passed by.
    void walk(const ListOptions& options,
              const std::function<WalkOn(const OpenFolder& folder, const FolderEntries& entries)>& visit) const;

    // Reads the regular file name (never a link, a fifo, a device or a file with a second
    // name) whole; TooLong when it holds more than bound bytes, without reading more than bound + 1.
    FileBytes read(const QString& name, qint64 bound) const;
    // Opens the regular file relative below this folder ("a/b.txt", every folder on the way
    // opened as openFolder opens it) to read, as read() would read it; not open otherwise,
    // outcome (when given) telling why: Missing, NotRegular (a link, a fifo, a device, a
    // folder or a file with a second name, or no real folder on the way) or Failed.
    OpenFile openFile(const QString& relative, ReadOutcome* outcome = nullptr) const;
    // Creates name with bytes, closed with the result checked; with Sync::Now the file and
    // then this folder are flushed to the disk. Taken when anything stands under name already.
    // Failed leaves nothing, errno telling why (so do the writes below).
    WriteOutcome create(const QString& name, const QByteArray& bytes, Sync sync = Sync::Now) const;
    // Writes bytes to a new temporary file here and renames it over name (a link under
    // name is replaced, never followed) as NewFile does: flushed and closed first, this
    // folder flushed after, the replaced file's owner, group, attributes and mode kept.
    // Failed when name is a folder.
    WriteOutcome replace(const QString& name, const QByteArray& bytes) const;
    // Writes bytes to a new temporary file here and renames it to name without replacing
    // anything, as NewFile does: readers see the whole file or none. Taken when name is in use.
    WriteOutcome publish(const QString& name, const QByteArray& bytes) const;
    // A new temporary file here for a writer of its own that places it under name, made as
    // replace() and publish() make theirs and locked while its writer works, so that
    // removeLeftovers() never takes it; not open when that failed (NewFile::error() tells why,
    // 0 for a folder not open or a name that is no entry's).
    NewFile newFileFor(const QString& name) const;
    // Appends bytes to the regular file name, creating it when missing (Refuse: Missing
    // then, nothing created); Failed when name is a link, a fifo, a file with a second
    // name or anything else.
    WriteOutcome append(const QString& name, const QByteArray& bytes, Sync sync = Sync::Now,
                        IfMissing missing = IfMissing::Create) const;
    // Writes the regular file name (never a link, a fifo or a file with a second name) to
    // the disk; false when that failed.
    bool syncFile(const QString& name) const;
    // Copies the regular file at sourcePath (outside the door: a link in its last step is
    // refused) into a new file name here, flushed before it takes the name, as publish()
    // does; Taken when name is in use.
    WriteOutcome copyIn(const QString& sourcePath, const QString& name) const;
    // A copy of the regular file open as source (one the door opened, openFile) not yet named:
    // on Done, staged holds the flushed-to-be temporary file here, locked, for its caller to
    // flush (alone or with others) and place under name without replacing. Taken when name is
    // in use, Failed otherwise, staged then holding nothing.
    WriteOutcome stageCopyIn(const OpenFile& source, const QString& name, NewFile& staged) const;
    // Writes everything written to this folder's file system to the disk: the end of a
    // run of writes made with Sync::Later. False when that failed.
    bool syncFileSystem() const;
    // Copies the regular file name here (never a link, a fifo or a device) into a new file
    // newName in target; Taken when newName is in use there, Missing when name is gone.
    WriteOutcome copyTo(const QString& name, const OpenFolder& target, const QString& newName) const;
    // Renames name to newName in target (this folder or another open one) and never
    // replaces: Taken when newName is in use, Missing when name is gone, Unsupported
    // when the file system offers no rename that refuses to replace.
    WriteOutcome rename(const QString& name, const OpenFolder& target, const QString& newName) const;
    // Deletes the temporary files that writes here left when their process ended during
    // the write (a kill): those no writer still holds locked.
    void removeLeftovers() const;
    // Deletes, of those, only this user's own that were to take a name matching namePattern
    // (a wildcard, letter case counting): a writer's sweep after its own write.
    void removeOwnLeftovers(const QString& namePattern) const;
    // Deletes the entry name unless it is a folder (a link as a link); true when no such
    // entry stands there afterwards.
    bool removeFile(const QString& name) const;
    // Deletes name: a link as a link, a file as a file, a folder with everything in it
    // (never following a link inside). True when name is gone afterwards.
    bool remove(const QString& name) const;

    // This folder as new files are made in it (NewFile::create): its descriptor, shared by
    // every file made here and kept open by them; nullptr when not open.
    std::shared_ptr<NewFileFolder> newFileFolder() const;

    // A folder at path that could not be opened for error (an errno): not open, error() telling it.
    static OpenFolder notOpened(QString path, int error);

private:
    OpenFolder(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
    // Failed, errno telling why no write here begins: this folder's error when it is not
    // open, else EINVAL (a name that is no entry's).
    WriteOutcome unwritable() const;
    // Deletes the leftovers (see removeLeftovers) that taken admits by name and status.
    void removeLeftoversWhere(const std::function<bool(const QString& name, const struct stat& status)>& taken) const;

    int fd_ = -1;
    QString path_;
    int error_ = EBADF;
    // Once new files are made here, it owns fd_.
    mutable std::shared_ptr<NewFileFolder> newFiles_;
};

// The folder and the name of a path split at its last "/" or "\" ("." for a bare name).
struct PathParts {
    QString folder;
    QString name;
};
PathParts splitPath(const QString& path);

// Deletes the entry at path unless it is a folder (a link as a link), its folder opened as
// a root the caller trusts; true when no such entry stands there afterwards.
bool removeFileAt(const QString& path);

// A wildcard (as removeOwnLeftovers takes one) that matches name alone: the characters a
// wildcard reads as a pattern ("*", "?", "[") stand for themselves.
QString wildcardOfName(const QString& name);

// Whether path lies under root or is root, judged on the cleaned texts alone.
bool isPathUnder(const QString& root, const QString& path);

// Opens folder from root without a link when it lies under root (OpenFolder::openUnder),
// else as a root the caller trusts (OpenFolder::openRoot).
OpenFolder openFolderFrom(const QString& root, const QString& folder);

// The bytes of the regular file at path, for readers outside any shared root (the
// database path file, the key file): a link in the last step is refused, a fifo or device
// never opened to wait on, at most bound bytes read (TooLong beyond).
FileBytes readRegularFile(const QString& path, qint64 bound);
// The end of the regular file at path, opened as readRegularFile opens it: its last length
// bytes and the byte before them when the file is longer, so that the reader sees it was cut.
FileBytes readRegularFileEnd(const QString& path, qint64 length);

}  // namespace os
