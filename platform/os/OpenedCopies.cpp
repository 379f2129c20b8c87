#include "platform/os/OpenedCopies.h"

#include "platform/os/Folders.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/OpenFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace opened_copies {

    // This program's folder of copies and its lease, for the copies folder it lies in.
    struct RunFolder {
        QString base;
        QString path;
        std::unique_ptr<InstanceLock> lease;
    };

    // The start of a run folder's name, and its lease file's name.
    const QString kRunPrefix = QStringLiteral("lauf-");
    const QString kLeaseName = QStringLiteral(".lease");

    // A new folder made privately (mode 0700) from a mkdtemp template; empty when it fails.
    QString makeTemporaryFolder(const QString& pattern)
    {
        QByteArray name = QFile::encodeName(pattern);
        return ::mkdtemp(name.data()) ? QFile::decodeName(name) : QString();
    }

    // Removes the run folders whose lease no one holds (their program has ended).
    void removeEndedRuns(const QString& base, const QString& own)
    {
        const OpenFolder folder = OpenFolder::openRoot(base);
        for (const QString& name : folder.list().folders) {
            const QString path = folder.filePath(name);
            if (!name.startsWith(kRunPrefix) || path == own)
                continue;
            const InstanceLock lease(path + QLatin1Char('/') + kLeaseName);
            if (lease.isHeld())
                folder.remove(name);
        }
    }

    // This program's run folder below base, made (and ended runs removed) at its first use.
    QString runFolder(const QString& base)
    {
        static RunFolder run;
        if (run.base == base && run.lease && run.lease->isHeld())
            return run.path;
        run = RunFolder{};
        // Made under a hidden name and renamed once its lease is held, so that no other
        // program takes it for the folder of an ended run.
        const QString building = makeTemporaryFolder(base + QStringLiteral("/.neu-XXXXXX"));
        if (building.isEmpty())
            return {};
        auto lease = std::make_unique<InstanceLock>(building + QLatin1Char('/') + kLeaseName);
        const QString path = building.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + kRunPrefix
                             + building.section(QLatin1Char('/'), -1).mid(5);
        const OpenFolder folder = OpenFolder::openRoot(base);
        if (!lease->isHeld()
            || folder.rename(splitPath(building).name, folder, splitPath(path).name) != WriteOutcome::Done) {
            lease.reset();
            folder.remove(splitPath(building).name);
            return {};
        }
        run = RunFolder{base, path, std::move(lease)};
        removeEndedRuns(base, path);
        return path;
    }

    // Copies size bytes of from into to; false when a read or write fails.
    bool copyBytes(int from, int to, off_t size)
    {
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        off_t done = 0;
        while (done < size) {
            const ssize_t got = ::pread(from, buffer.data(), size_t(std::min<off_t>(buffer.size(), size - done)), done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return got == 0;  // a file cut meanwhile is copied as far as it goes
            for (ssize_t written = 0; written < got;) {
                const ssize_t put = ::write(to, buffer.constData() + written, size_t(got - written));
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0)
                    return false;
                written += put;
            }
            done += got;
        }
        return true;
    }

}  // namespace opened_copies

QString openedCopiesFolder()
{
    return runtimeFolder() + QStringLiteral("/geoeffnet");
}

QString copyForOpening(const OpenFile& file, const QString& fileName)
{
    using namespace opened_copies;
    if (!privateRuntimeFolder() || !file.isOpen() || fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || !preparePrivateFolder(openedCopiesFolder()))
        return {};
    const QString run = runFolder(openedCopiesFolder());
    if (run.isEmpty())
        return {};
    // One folder per copy, so that two files of one name can be open at once.
    const QString folder = makeTemporaryFolder(run + QStringLiteral("/XXXXXX"));
    if (folder.isEmpty())
        return {};
    const OpenFolder open = OpenFolder::openRoot(folder);
    const QByteArray name = QFile::encodeName(fileName);
    const int copy = ::openat(open.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy < 0)
        return {};
    // Read-only: the program it is opened in shows it as the copy it is.
    struct stat status {};
    const bool copied = ::fstat(file.fd(), &status) == 0 && copyBytes(file.fd(), copy, status.st_size)
                        && ::fchmod(copy, 0400) == 0;
    if (::close(copy) != 0 || !copied) {
        open.removeFile(fileName);
        return {};
    }
    return open.filePath(fileName);
}

}  // namespace os
