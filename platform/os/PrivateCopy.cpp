#include "platform/os/PrivateCopy.h"

#include "platform/os/FileCopy.h"
#include "platform/os/OpenFolder.h"

#include <QFile>

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace private_copy {

    const QString kPurpose = QStringLiteral("kopie");

    // The folder of a first copy, made after the ended runs' folders went, once a run.
    PrivateWorkFolder firstOfRun()
    {
        static std::once_flag swept;
        std::call_once(swept, [] { removeEndedWorkFolders(kPurpose); });
        return PrivateWorkFolder(kPurpose);
    }

}  // namespace private_copy

PrivateCopy::PrivateCopy(const OpenFile& source, const QString& fileName) : folder_(private_copy::firstOfRun())
{
    if (!folder_.isMade() || !source.isOpen() || !isEntryName(fileName)) {
        error_ = !folder_.isMade() ? folder_.error() : source.isOpen() ? EINVAL : EBADF;
        return;
    }
    const QString target = folder_.path() + QLatin1Char('/') + fileName;
    const PathParts parts = splitPath(target);
    const OpenFolder folder = OpenFolder::openRoot(parts.folder);
    const QByteArray name = QFile::encodeName(parts.name);
    const int copy = folder.isOpen()
                         ? ::openat(folder.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                         : -1;
    if (copy < 0) {
        error_ = folder.isOpen() ? errno : folder.error();
        return;
    }
    // Read by the program it is made for and gone with the object: not flushed to the disk.
    const CopyOutcome copied = copyWholeFile(copy, source.fd());
    error_ = copied == CopyOutcome::Whole ? 0 : copied == CopyOutcome::Failed ? (errno != 0 ? errno : EIO) : EAGAIN;
    // A write-protected file stays write-protected in its copy, which the program shows so.
    struct stat status {};
    if (error_ == 0 && (::fstat(source.fd(), &status) != 0 || ((status.st_mode & 0222) == 0 && ::fchmod(copy, 0400) != 0)))
        error_ = errno;
    if (::close(copy) != 0 && error_ == 0)
        error_ = errno;
    if (error_ != 0) {
        folder.removeFile(parts.name);
        return;
    }
    path_ = target;
}

}  // namespace os
