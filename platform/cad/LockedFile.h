#pragma once
// A document file held open under an open-file-description lock (fcntl F_OFD_SETLK):
// shared for reading, exclusive for writing. The file-properties object, the revision
// manager and the CAD session all take these locks, so a file being written elsewhere
// cannot be opened, and a file being read elsewhere cannot be opened for writing.

#include <QByteArray>
#include <QString>

namespace cad {

class LockedFile {
public:
    enum class Access { Read, Write };

    // Opens and locks the file, making sure the lock holds the file the path names (a file
    // replaced meanwhile is opened anew). Throws runtime::Error with the given source: FileNotFound
    // for a missing file, AccessDenied when another holder's lock is in the way or, for
    // Write, when the owner's write bit is clear (tested explicitly: root ignores modes),
    // FileAccess for any other failure.
    static LockedFile open(const QString& path, Access access, const QString& source);

    // Writes bytes as the file at path: a new file, or an existing one replaced the way
    // replace() does (which needs the exclusive lock and a writable file).
    static void write(const QString& path, const QByteArray& bytes, const QString& source);
    // Writes bytes as a new file at path, complete before it appears there; never replaces
    // a file. Throws runtime::Error: FileExists when path exists, FileAccess otherwise.
    static void create(const QString& path, const QByteArray& bytes, const QString& source);
    // Removes the temporary files a replace() of path left beside it when its process
    // ended during the write: those that no writer holds locked any more.
    static void removeLeftovers(const QString& path);

    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // The path the file was opened with.
    const QString& path() const { return path_; }
    // The whole content of the file as it stands now.
    QByteArray readAll() const;
    // Replaces the content: the bytes go to a temporary file in the same folder, locked
    // exclusively and given the old file's mode, which is then renamed over the file.
    // The lock moves to the new file. Needs Write access.
    void replace(const QByteArray& bytes);

private:
    LockedFile(QString path, int fd, Access access, QString source);
    void closeFile();

    QString path_;
    int fd_ = -1;
    // The file's size when it was opened or last replaced: readAll's first guess.
    qsizetype size_ = 0;
    Access access_ = Access::Read;
    QString source_;
};

}  // namespace cad
