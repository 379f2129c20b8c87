#include "platform/os/WindowRegistration.h"

#include "platform/os/ProcessStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <optional>

namespace os {

namespace {

// How long a registration waits for another process's registration.
constexpr int kWindowLockWaitMs = 5000;

}  // namespace

WindowRegistration::WindowRegistration(const QString& program, const QString& title)
    : WindowRegistration(program, title, QCoreApplication::applicationPid())
{
}

WindowRegistration::WindowRegistration(const QString& program, const QString& title, qint64 pid)
{
    const std::optional<quint64> started = processStartTime(pid);
    if (!started || !QDir().mkpath(windowEntryFolder()))
        return;
    // The lock keeps two processes from taking the same registration number.
    QLockFile lock(windowEntryFolder() + QStringLiteral("/register.lock"));
    if (!lock.tryLock(kWindowLockWaitMs))
        return;
    entry_ = WindowEntry{nextWindowOrder(), program, pid, *started, title};
    registered_ = writeWindowEntry(entry_);
}

WindowRegistration::~WindowRegistration()
{
    if (registered_)
        QFile::remove(windowEntryPath(entry_.order));
}

void WindowRegistration::setTitle(const QString& title)
{
    entry_.title = title;
    if (registered_)
        writeWindowEntry(entry_);
}

}  // namespace os
