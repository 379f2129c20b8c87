#include "platform/os/WindowRegistration.h"

#include "platform/os/ProcessStart.h"

#include <QCoreApplication>

#include <optional>

namespace os {

WindowRegistration::WindowRegistration(const QString& program, const QString& title)
    : WindowRegistration(program, title, QCoreApplication::applicationPid())
{
}

WindowRegistration::WindowRegistration(const QString& program, const QString& title, qint64 pid)
{
    const std::optional<quint64> started = processStartTime(pid);
    if (!started)
        return;
    const std::optional<WindowEntry> added = addWindowEntry(program, pid, *started, title);
    if (!added)
        return;
    entry_ = *added;
    registered_ = true;
}

WindowRegistration::~WindowRegistration()
{
    if (registered_)
        removeWindowEntry(entry_);
}

void WindowRegistration::setTitle(const QString& title)
{
    entry_.title = title;
    if (registered_)
        writeWindowEntry(entry_);
}

}  // namespace os
