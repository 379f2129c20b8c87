#pragma once
// For tests: a real full disk. A small file system of its own (tmpfs) mounted on a folder
// while the object lives; filling it leaves only a few bytes free, so that every write
// beyond them fails with ENOSPC as on a full share. Mounting takes root's rights: where the
// system does not grant them, the object is not mounted and the test skips.

#include <QByteArray>
#include <QString>

class SmallFileSystem {
public:
    // Mounts a file system of bytes on the folder path (made when missing).
    SmallFileSystem(const QString& path, qint64 bytes);
    // Unmounts it (lazily, should a descriptor still be open) with everything in it.
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Whether it is mounted; why not otherwise.
    bool mounted() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    // The folder it is mounted on.
    const QString& path() const { return path_; }
    // Fills it with a file of its own until at most free bytes are left.
    void fill(qint64 free = 0);
    // Makes the room that fill() took free again.
    void makeRoom();
    // Bytes free now.
    qint64 freeBytes() const;

private:
    QString path_;
    bool mounted_ = false;
    QString whyNot_;
};
