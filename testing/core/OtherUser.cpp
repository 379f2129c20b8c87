/*
 * Lends a test the rights of kOtherUser in two ways and builds folders which that user cannot
 * enter. runAsOtherUser gives up root for good, so it spends a thread on it; FilesAsOtherUser
 * changes just the file system ids of the calling thread and takes them back. The folder helpers
 * work with the caller's own rights, so call them before acting as the other user.
 */
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>

#include <thread>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

bool becomeOtherUser()
{
    // The user id goes last: once it is no longer root, the kernel refuses changes to the groups.
    return ::syscall(SYS_setgroups, 0, nullptr) == 0 && ::syscall(SYS_setresgid, kOtherUser, kOtherUser, kOtherUser) == 0
           && ::syscall(SYS_setresuid, kOtherUser, kOtherUser, kOtherUser) == 0;
}

bool runAsOtherUser(const std::function<void()>& work)
{
    bool became = false;
    std::thread thread([&] {
        became = becomeOtherUser();
        if (became)
            work();
    });
    thread.join();
    // The join makes the thread's write to became visible here, so no lock is needed.
    return became;
}

bool makeOwnersOnlyFolder(const QString& folder, const QStringList& way)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QString& open : way)
        if (::chmod(QFile::encodeName(open).constData(), 0755) != 0)
            return false;
    // Closed last, so the folder ends at 0700 even if way names it too.
    return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

QStringList makeOwnersOnlyFolders(const QString& parent, int count, const QStringList& way)
{
    QStringList folders;
    for (int i = 1; i <= count; ++i) {
        // Two padded digits keep name order equal to number order up to 99: 2 gives "Privat02",
        // which sorts before "Privat10".
        const QString folder = parent + QStringLiteral("/Privat%1").arg(i, 2, 10, QLatin1Char('0'));
        QFile protocol(folder + QStringLiteral("/PlotKVP260101100000.txt"));
        if (!QDir().mkpath(folder) || !protocol.open(QIODevice::WriteOnly) || !makeOwnersOnlyFolder(folder, way))
            return {};
        folders << folder;
    }
    return folders;
}

FilesAsOtherUser::FilesAsOtherUser()
{
    if (::geteuid() != 0)
        return;
    // setfsuid answers with the former value: asked twice, the second answer shows the change.
    ::syscall(SYS_setfsgid, kOtherUser);
    ::syscall(SYS_setfsuid, kOtherUser);
    // Leaving user 0 also takes root's override of file permissions from the thread's effective
    // capabilities; the return to 0 in the destructor brings it back.
    acting_ = ::syscall(SYS_setfsuid, kOtherUser) == long(kOtherUser) && ::syscall(SYS_setfsgid, kOtherUser) == long(kOtherUser);
}

FilesAsOtherUser::~FilesAsOtherUser()
{
    ::syscall(SYS_setfsuid, 0);
    ::syscall(SYS_setfsgid, 0);
}
