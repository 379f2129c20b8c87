#pragma once
// A regular file of a folder that others write, opened through the door's folder
// descriptor for reading: never a link, never a fifo or device waited on. Its descriptor
// stays on the file it opened whatever later stands under the name.

#include <QString>

#include <sys/types.h>

namespace os {

class OpenFolder;

class FolderFile {
public:
    FolderFile() = default;
    FolderFile(FolderFile&& other) noexcept;
    FolderFile& operator=(FolderFile&& other) noexcept;
    FolderFile(const FolderFile&) = delete;
    FolderFile& operator=(const FolderFile&) = delete;
    ~FolderFile();

    // Opens the regular file name of folder read-only; not open when name is missing, a
    // link, anything but a regular file, or the folder is not open.
    static FolderFile open(const OpenFolder& folder, const QString& name);

    // Whether a file is open.
    bool isOpen() const { return fd_ >= 0; }
    // The descriptor; -1 when not open.
    int fd() const { return fd_; }
    // The file's size when it was opened.
    off_t size() const { return size_; }

private:
    FolderFile(int fd, off_t size) : fd_(fd), size_(size) {}

    int fd_ = -1;
    off_t size_ = 0;
};

}  // namespace os
