#pragma once
// A zip archive written in one go from files on disk: deflate at a chosen level or stored,
// optionally encrypted with AES-256 under a password. The archive is written under a
// temporary name in its folder and renamed over the target only when it is complete, so a
// failed or cancelled write leaves no partial archive and an older file as it was.

#include <QString>

#include <functional>
#include <memory>

namespace office {

class ZipWriter {
public:
    enum class Outcome { Written, Cancelled };

    // A new archive that write() will put at archivePath.
    explicit ZipWriter(const QString& archivePath);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Encrypts every entry with AES-256 under the password; empty: no encryption.
    void setPassword(const QString& password);
    // Compression of every entry: 0 stores, 1 (fastest) to 9 (smallest) deflate.
    void setLevel(int level);
    // Called now and then during write() with the share done (0 to 1).
    void setProgress(std::function<void(double done)> progress);
    // Asked often during write(); true cancels the write.
    void setCancel(std::function<bool()> cancel);

    // Adds the file at sourcePath as entry name ("/" between folders); read at write().
    void addFile(const QString& sourcePath, const QString& name);
    // Adds every file in folder and the folders below it, named prefix followed by the
    // path relative to folder; returns how many were added.
    int addFolder(const QString& folder, const QString& prefix = {});
    // Number of entries added so far.
    int entryCount() const;

    // Writes the archive; Cancelled when setCancel's function asked to stop. Throws
    // runtime::Error on failure. In both cases nothing new is left at the archive path.
    Outcome write();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace office
