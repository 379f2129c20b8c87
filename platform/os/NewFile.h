#pragma once
// The one way a file is written that replaces another or that is made for the user to keep:
// its bytes go to a temporary file beside its name, readable by its writer alone from its
// creation; they are flushed to the disk, and the file is closed with the result checked
// where its descriptor goes, before a rename gives it the name (replacing what stood there,
// or never replacing); the folder is flushed after. A write, flush or close that fails is a
// failed write: the old file stays as it was, and the temporary file goes.

#include "platform/os/OpenFolder.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace os {

// Writes bytes to fd whole, at its offset, going on after a short write or an interrupt;
// false (errno telling why) when that failed.
bool writeWhole(int fd, QByteArrayView bytes);

// Whether the rename that gives a new file its name may take a name in use.
enum class Naming { Replace, NoReplace };

class NewFileFolder;

// Folders whose new names go to the disk together: a run that places many files flushes
// each of their folders once, after its last rename, instead of after each rename.
class FolderFlushes {
public:
    FolderFlushes() = default;
    FolderFlushes(const FolderFlushes&) = delete;
    FolderFlushes& operator=(const FolderFlushes&) = delete;
    // Lets go of the folders noted; flushes nothing.
    ~FolderFlushes();

    // Notes the folder open as folder (a descriptor of its own), unless it is noted already;
    // false when it cannot be.
    bool add(int folder);
    // Notes folder, unless it is noted already; makes no system call.
    void add(const std::shared_ptr<NewFileFolder>& folder);
    // Flushes every folder noted and forgets them: where several lie on one file system, one
    // flush of that file system stands for theirs. False (errno telling why) when one failed.
    bool flush();

private:
    std::vector<std::shared_ptr<NewFileFolder>> folders_;
};

// A folder that new files are made in: one descriptor for every file made there through it,
// its identity, and what a new file there gets (NewFile::takeNewFilePermissions), looked at
// once, so that a run of many files in one folder pays for these once.
class NewFileFolder {
public:
    // Takes over fd, a descriptor of the folder whose identity is device and inode; closes it
    // when the last of its holders goes.
    NewFileFolder(int fd, dev_t device, ino_t inode) : fd_(fd), device_(device), inode_(inode) {}
    ~NewFileFolder();
    NewFileFolder(const NewFileFolder&) = delete;
    NewFileFolder& operator=(const NewFileFolder&) = delete;

    // Takes over fd, a folder's descriptor, once its identity is looked at; nullptr (fd left
    // to its caller, errno telling why) when that failed.
    static std::shared_ptr<NewFileFolder> adopt(int fd);
    // A descriptor of its own of the folder open as folder, taken over as adopt does; nullptr
    // when that failed.
    static std::shared_ptr<NewFileFolder> copyOf(int folder);

    // The descriptor.
    int fd() const { return fd_; }
    // The folder's device and inode.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

private:
    friend class NewFile;
    // What a new file made here gets: the mode and the extended attributes (a default ACL
    // made into the file's own), as the probe showed them.
    struct Permissions {
        mode_t mode = 0;
        std::vector<std::pair<QByteArray, QByteArray>> attributes;
    };
    // The permissions, from an empty file made here for the purpose on the first call (named
    // by nextName where the file system makes no unnamed one) and gone again; nullptr (errno
    // telling why) when that failed.
    const Permissions* newFilePermissions(const std::function<QByteArray()>& nextName);

    int fd_;
    dev_t device_;
    ino_t inode_;
    std::optional<Permissions> permissions_;
};

// How a new file takes its name.
struct Placing {
    Naming naming = Naming::Replace;
    // The descriptor stays open after the rename, for the caller to take (release()).
    bool keepOpen = false;
    // Where the folder's flush after the rename is noted, to come with the run's others;
    // none: the folder is flushed right after the rename.
    FolderFlushes* folders = nullptr;
};

class NewFile {
public:
    NewFile() = default;
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    // Drops a file that was not placed (drop()).
    ~NewFile();

    // Creates an empty temporary file, open to read and write, in the folder open as folder
    // (the file keeps a descriptor of the folder of its own) under a name nextName gives
    // (asked again while the name is in use, a hundred times at most; kept for the file's
    // life, so it must own what it uses): mode 0600 from its creation, never through a
    // link. Not open when that failed (error() tells why).
    static NewFile create(int folder, const std::function<QByteArray()>& nextName);
    // As above, in folder, whose descriptor the file shares with the others made there.
    static NewFile create(std::shared_ptr<NewFileFolder> folder, const std::function<QByteArray()>& nextName);

    // Whether the temporary file is open.
    bool isOpen() const { return fd_ >= 0; }
    // Its descriptor; -1 when not open.
    int fd() const { return fd_; }
    // Its name in its folder.
    const QByteArray& temporaryName() const { return name_; }
    // The descriptor of its folder; -1 when it has none.
    int folder() const { return folder_ ? folder_->fd() : -1; }
    // Why the last step failed (an errno); 0 when none did.
    int error() const { return error_; }
    // Whether the file took its name (by a place() that may still have failed after the rename).
    bool placed() const { return placed_; }

    // Appends bytes; false when they could not all be written.
    bool write(QByteArrayView bytes);
    // Gives the file the owner, group, extended attributes (its ACL) and mode of the file open
    // as from, whose status is given, as far as the system lets this writer set owner and group
    // (a user who is not root keeps it as its own, in from's group where it is a member of it);
    // with from -1 the owner, group and mode alone.
    bool takePropertiesOf(int from, const struct stat& status);
    // Gives the file what a file this writer makes in its folder gets: the umask, the folder's
    // default ACL and set-group-id bit (looked at once for each NewFileFolder).
    bool takeNewFilePermissions();
    // Writes the file's bytes and status to the disk; false when that failed.
    bool flush();
    // Writes the files' bytes to the disk together, as flush() does for each: where several
    // lie on one file system, one flush of that file system (syncfs) stands for theirs, so a
    // batch waits for the disk once. False (errno telling why) when one failed: none counts
    // as flushed then.
    static bool flushTogether(const std::vector<NewFile*>& files);
    // Gives the file name in its folder: first its bytes are flushed (unless flushTogether did) and its
    // descriptor closed with the result checked (a copy of it keeps its locks and, with
    // keepOpen, stays open); then the rename; then the folder flushed (or noted in
    // Placing::folders). Done; Taken when NoReplace and the
    // name is in use (a dangling link counts); Unsupported when the file system offers no
    // rename that never replaces; Failed otherwise, error() telling why. On any outcome but
    // Done the temporary file goes, and the name keeps what it held unless placed() (the
    // folder's flush failed after the rename).
    WriteOutcome place(QByteArrayView name, const Placing& how = {});
    // The descriptor of a file placed and kept open, for the caller to close; -1 otherwise.
    int release();
    // Removes the temporary file, while its name still names it, and closes it; a file
    // placed only loses its descriptor.
    void drop();

private:
    bool fail();

    std::shared_ptr<NewFileFolder> folder_;
    int fd_ = -1;
    QByteArray name_;
    std::function<QByteArray()> nextName_;
    bool flushed_ = false;
    bool placed_ = false;
    int error_ = 0;
};

}  // namespace os
