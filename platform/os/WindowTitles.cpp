#include "platform/os/WindowTitles.h"

#include "platform/os/ProcessStart.h"

#include <QCoreApplication>

namespace os {

QList<WindowEntry> liveWindows()
{
    QList<WindowEntry> live;
    for (const WindowEntry& entry : windowEntries()) {
        if (processRuns(entry.pid, entry.processStart))
            live.append(entry);
        else
            removeWindowEntry(entry);
    }
    return live;
}

QList<WindowEntry> windowsOfOtherProcesses()
{
    QList<WindowEntry> others = liveWindows();
    const qint64 self = QCoreApplication::applicationPid();
    others.removeIf([self](const WindowEntry& entry) { return entry.pid == self; });
    return others;
}

void removeOwnWindowEntries()
{
    const qint64 self = QCoreApplication::applicationPid();
    for (const WindowEntry& entry : windowEntries())
        if (entry.pid == self)
            removeWindowEntry(entry);
}

QStringList topLevelWindowTitles()
{
    QStringList titles;
    for (const WindowEntry& entry : liveWindows())
        titles.append(entry.title);
    return titles;
}

}  // namespace os
