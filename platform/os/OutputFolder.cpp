#include "platform/os/OutputFolder.h"

#include <cerrno>

#include <sys/stat.h>

namespace os {

namespace output_folder {

    // The identity of the open folder; nothing (errno telling why) when it cannot be looked at.
    std::optional<FileIdentity> identityOf(const OpenFolder& folder)
    {
        if (!folder.isOpen()) {
            errno = folder.error();
            return std::nullopt;
        }
        struct stat status {};
        if (::fstat(folder.fd(), &status) != 0)
            return std::nullopt;
        return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
    }

}  // namespace output_folder

OutputFolder::OutputFolder(std::function<OpenFolder()> open) : open_(std::move(open)), folder_(open_())
{
}

OutputFolder::OutputFolder(OpenFolder opened, std::function<OpenFolder()> open)
    : open_(std::move(open)), folder_(std::move(opened))
{
}

OutputFolder OutputFolder::atRoot(const QString& path)
{
    return OutputFolder([path] { return OpenFolder::openRoot(path); });
}

bool OutputFolder::stands() const
{
    using output_folder::identityOf;
    const std::optional<FileIdentity> opened = identityOf(folder_);
    if (!opened)
        return false;
    int error = ENOENT;
    bool same = false;
    {
        const OpenFolder again = open_();
        const std::optional<FileIdentity> now = identityOf(again);
        same = now == opened;
        if (!now)
            error = errno;
    }
    // Why it does not stand, kept past the close of the folder opened again.
    if (!same)
        errno = error;
    return same;
}

}  // namespace os
