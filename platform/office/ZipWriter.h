#pragma once
// A zip archive written in one go from files on disk: deflate at a chosen level or stored,
// optionally encrypted with AES-256 under a password. Every file is opened through
// platform/os's door, looked at when it is added and read through the door again when it is
// written, so the archive holds the very files that were planned. The archive is written
// under a temporary name in its folder and renamed over the target only when it is
// complete, through the door as well, so a failed or cancelled write leaves no partial
// archive and an older file as it was, and a link under the archive's name is replaced,
// never followed.

#include <QString>

#include <functional>
#include <memory>

namespace os { class OpenFolder; }

namespace office {

class ZipWriter {
public:
    enum class Outcome { Written, Cancelled };
    // How an addFile ended. NameTaken: the entry name is in the archive already, letter case
    // ignored as Windows ignores it (archives are unpacked on file systems that ignore it);
    // NoFile: no regular file with a single name stands there.
    enum class Added { Added, NameTaken, NoFile };

    // A new archive that write() will put at archivePath, its folder reached through the
    // door: from root without a link when it lies under root, else as a folder the caller trusts.
    explicit ZipWriter(const QString& archivePath, const QString& root = {});
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Encrypts every entry with AES-256 under the password; empty: no encryption. A password
    // longer than kMaxZipPasswordBytes (ZipPasswordLimit.h) fails write().
    void setPassword(const QString& password);
    // Compression of every entry: 0 stores, 1 (fastest) to 9 (smallest) deflate.
    void setLevel(int level);
    // Called now and then during write() with the share done (0 to 1).
    void setProgress(std::function<void(double done)> progress);
    // Asked often during write(); true cancels the write.
    void setCancel(std::function<bool()> cancel);

    // Adds the regular file relative below folder ("a/b.par") as entry name ("/" between
    // folders). write() reads it through the door again and fails when it is, at the start
    // or at the end of its read, not the same file of the same size and change time; a
    // refused add fails write() too.
    Added addFile(std::shared_ptr<const os::OpenFolder> folder, const QString& relative, const QString& name);
    // Number of entries added so far.
    int entryCount() const;

    // Writes the archive; Cancelled when setCancel's function asked to stop. Throws
    // runtime::Error on failure, a file changed since it was added or a password too long among them. In both cases nothing new is left at the archive path.
    Outcome write();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace office
