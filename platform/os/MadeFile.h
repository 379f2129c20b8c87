#pragma once
// A file the program made under a name, known as it last wrote it, so that an undo removes
// that very file and never one another user put under the name meanwhile: the folder it
// stands in (opened when the file was noted, the door's descriptor), its name, and the
// file's identity, size, modification and change times then (a rewrite in place that keeps
// the size and sets the modification time back still changes the change time).

#include "platform/os/OpenFolder.h"

#include <QString>

#include <ctime>

namespace os {

class MadeFile {
public:
    // No file: an undo removes nothing.
    MadeFile() = default;
    MadeFile(MadeFile&&) noexcept = default;
    MadeFile& operator=(MadeFile&&) noexcept = default;
    MadeFile(const MadeFile&) = delete;
    MadeFile& operator=(const MadeFile&) = delete;

    // Notes the regular file that path names now (a link in its last step is none), its
    // folder opened as a root the caller trusts: taken right after the program made it.
    // Notes no file where none stands there.
    static MadeFile noteAt(const QString& path);
    // Notes again the file its name names now, right after the program's own write into it
    // succeeded and while that write's lock still holds the file (a replace gives the file a
    // new identity); the write goes only into the file found unchanged() just before it.
    void noteAgain();
    // Gives the file noted its owner's write permission (as a copy of a read-only document
    // needs) through the file itself, while its name still names it unchanged, and notes it
    // so; false when it is another or cannot be changed.
    bool makeWritable();
    // Whether a file is noted.
    bool noted() const { return noted_; }
    // Whether the name still names the very file noted, unchanged since (the same device and
    // inode, size, modification and change time).
    bool unchanged() const;

    // Removes the file while its name still names the very file noted, unchanged since, and
    // no writer holds its lock; a file another user put there, one changed since or a link
    // stays as it is. True when the file noted was removed.
    bool undo() const;

private:
    // Whether status is that of the file noted, as noted.
    bool isNoted(const struct stat& status) const;
    // Notes the file of status.
    void note(const struct stat& status);

    OpenFolder folder_;
    QString name_;
    bool noted_ = false;
    FileIdentity identity_;
    qint64 size_ = 0;
    timespec modified_{};
    timespec changed_{};
};

}  // namespace os
