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
#include <vector>

#include <sys/types.h>

namespace os {

// Writes bytes to fd whole, at its offset, going on after a short write or an interrupt;
// false (errno telling why) when that failed.
bool writeWhole(int fd, QByteArrayView bytes);

// Whether the rename that gives a new file its name may take a name in use.
enum class Naming { Replace, NoReplace };

// Folders whose new names go to the disk together: a run that places many files flushes
// each of their folders once, after its last rename, instead of after each rename.
class FolderFlushes {
public:
    FolderFlushes() = default;
    FolderFlushes(const FolderFlushes&) = delete;
    FolderFlushes& operator=(const FolderFlushes&) = delete;
    // Closes the folders noted; flushes nothing.
    ~FolderFlushes();

    // Notes the folder open as folder (a descriptor of its own), unless it is noted already;
    // false when it cannot be.
    bool add(int folder);
    // Flushes every folder noted and forgets them: where several lie on one file system, one
    // flush of that file system stands for theirs. False (errno telling why) when one failed.
    bool flush();

private:
    struct Folder {
        dev_t device;
        ino_t inode;
        int fd;
    };
    std::vector<Folder> folders_;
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

    // Whether the temporary file is open.
    bool isOpen() const { return fd_ >= 0; }
    // Its descriptor; -1 when not open.
    int fd() const { return fd_; }
    // Its name in its folder.
    const QByteArray& temporaryName() const { return name_; }
    // The descriptor of its folder.
    int folder() const { return folder_; }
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
    // default ACL and set-group-id bit.
    bool takeNewFilePermissions();
    // Starts the way of the bytes written to the disk without waiting for it: a run that
    // writes many files lets them travel together, and each one's flush waits less.
    void startFlush();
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

    int folder_ = -1;
    int fd_ = -1;
    QByteArray name_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::function<QByteArray()> nextName_;
    bool flushed_ = false;
    bool placed_ = false;
    int error_ = 0;
};

}  // namespace os
