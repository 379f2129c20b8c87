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

    // Removes this user's work folders in the temporary folder whose runs taken admits.
    void removeWhere(const std::function<bool(const Run&)>& taken)
    {
        const OpenFolder temporary = OpenFolder::openRoot(PrivateWorkFolder::temporaryFolder());
        const uid_t self = ::geteuid();
        for (const QString& name : temporary.list({.hidden = false}).folders) {
            const std::optional<Run> run = runOf(name);
            struct stat status {};
            if (run && taken(*run)
                && ::fstatat(temporary.fd(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISDIR(status.st_mode) && status.st_uid == self)
                temporary.remove(name);
        }
    }

}  // namespace private_work_folder

PrivateWorkFolder::PrivateWorkFolder(const QString& purpose)
{
    const private_work_folder::Run run = private_work_folder::ownRun(purpose);
    QByteArray name = QFile::encodeName(QStringLiteral("%1/kelvana-%2-%3-%4-XXXXXX")
                                            .arg(QDir::cleanPath(temporaryFolder()), run.purpose)
                                            .arg(run.pid)
                                            .arg(run.start));
    if (::mkdtemp(name.data()) != nullptr)
        path_ = QFile::decodeName(name);
    else
        error_ = errno;
}

PrivateWorkFolder::~PrivateWorkFolder()
{
    if (isMade())
        OpenFolder::openRoot(splitPath(path_).folder).remove(splitPath(path_).name);
}

QString PrivateWorkFolder::temporaryFolder()
{
    return QDir::tempPath();
}

void removeEndedWorkFolders(const QString& purpose)
{
    private_work_folder::removeWhere(
        [&purpose](const private_work_folder::Run& run) { return run.purpose == purpose && !processRuns(run.pid, run.start); });
}

void removeOwnWorkFolders()
{
    const private_work_folder::Run own = private_work_folder::ownRun(QString());
    private_work_folder::removeWhere(
        [&own](const private_work_folder::Run& run) { return run.pid == own.pid && run.start == own.start; });
}

}  // namespace os
