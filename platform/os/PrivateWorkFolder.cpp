#include "platform/os/PrivateWorkFolder.h"

#include "platform/os/OpenFolder.h"
#include "platform/os/ProcessStart.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace private_work_folder {

    // The run a work folder's name tells: its purpose, process and that process's start.
    struct Run {
        QString purpose;
        qint64 pid = 0;
        quint64 start = 0;
    };

    std::optional<Run> runOf(const QString& name)
    {
        static const QRegularExpression pattern(
            QStringLiteral("^kelvana-([a-z]+)-([0-9]{1,10})-([0-9]{1,20})-[A-Za-z0-9]{6}$"));
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            return std::nullopt;
        return Run{match.captured(1), match.captured(2).toLongLong(), match.captured(3).toULongLong()};
    }

    // This process as a work folder's name tells it.
    Run ownRun(const QString& purpose)
    {
        const qint64 pid = ::getpid();
        return {purpose, pid, processStartTime(pid).value_or(0)};
    }

    // Takes the lock of the folder open at fd without waiting; false when another holds it.
    bool lock(int fd)
    {
        int result = 0;
        do
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        return result == 0;
    }

    // Removes this user's work folders in the temporary folder whose runs taken admits; with
    // unlocked, only those whose lock nobody holds, each removed while the sweep holds it.
    void removeWhere(const std::function<bool(const Run&)>& taken, bool unlocked)
    {
        const OpenFolder temporary = OpenFolder::openRoot(PrivateWorkFolder::temporaryFolder());
        const uid_t self = ::geteuid();
        for (const QString& name : temporary.list({.hidden = false}).folders) {
            const std::optional<Run> run = runOf(name);
            if (!run || !taken(*run))
                continue;
            const OpenFile folder(::openat(temporary.fd(), QFile::encodeName(name).constData(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat status {};
            if (folder.isOpen() && ::fstat(folder.fd(), &status) == 0 && status.st_uid == self
                && (!unlocked || lock(folder.fd())))
                temporary.remove(name);
        }
    }

    // Opens the folder made at path and takes its lock; -1 when a sweep took it first (it
    // goes then) or the name no longer names the folder locked.
    int lockMade(const QByteArray& path)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat held {};
        struct stat named {};
        if (fd >= 0 && lock(fd) && ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

}  // namespace private_work_folder

PrivateWorkFolder::PrivateWorkFolder(const QString& purpose)
{
    const private_work_folder::Run run = private_work_folder::ownRun(purpose);
    const QByteArray pattern = QFile::encodeName(QStringLiteral("%1/kelvana-%2-%3-%4-XXXXXX")
                                                     .arg(QDir::cleanPath(temporaryFolder()), run.purpose)
                                                     .arg(run.pid)
                                                     .arg(run.start));
    // A sweep that judged the run by another view of the processes may take a folder between
    // its making and its lock: another is made then.
    for (int attempt = 0; attempt < 8 && lock_ < 0; ++attempt) {
        QByteArray name = pattern;
        if (::mkdtemp(name.data()) == nullptr) {
            error_ = errno;
            return;
        }
        lock_ = private_work_folder::lockMade(name);
        if (lock_ >= 0)
            path_ = QFile::decodeName(name);
    }
    if (lock_ < 0)
        error_ = EAGAIN;
}

PrivateWorkFolder::~PrivateWorkFolder()
{
    if (!isMade())
        return;
    OpenFolder::openRoot(splitPath(path_).folder).remove(splitPath(path_).name);
    ::close(lock_);
}

QString PrivateWorkFolder::temporaryFolder()
{
    return QDir::tempPath();
}

void removeEndedWorkFolders(const QString& purpose)
{
    private_work_folder::removeWhere(
        [&purpose](const private_work_folder::Run& run) { return run.purpose == purpose && !processRuns(run.pid, run.start); },
        true);
}

void removeOwnWorkFolders()
{
    const private_work_folder::Run own = private_work_folder::ownRun(QString());
    private_work_folder::removeWhere(
        [&own](const private_work_folder::Run& run) { return run.pid == own.pid && run.start == own.start; }, false);
}

}  // namespace os
