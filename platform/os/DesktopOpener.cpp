#include "platform/os/DesktopOpener.h"

#include "platform/os/DocumentJudge.h"
#include "platform/os/OpenedCopies.h"
#include "platform/os/OpenFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace os {

namespace desktop_opener {

    // How long the opener may take to hand the file to its program; one that takes longer
    // is left running and counts as started.
    constexpr int kHandOverMs = 30000;

    // Starts gio on the file at path; Started when it handed the file to a program.
    OpenResult handOver(const QString& path)
    {
        // gio starts the program the desktop registers for the type and ends at once with
        // its answer, so that a type without a program (or with one that needs a terminal
        // the desktop lacks) is told to the caller instead of only to a log.
        auto* opener = new QProcess(QCoreApplication::instance());
        opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->start(QStringLiteral("gio"), {QStringLiteral("open"), QUrl::fromLocalFile(path).toString()});
        if (!opener->waitForStarted()) {
            delete opener;
            return OpenResult::NotStarted;
        }
        if (!opener->waitForFinished(kHandOverMs)) {
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
            return OpenResult::Started;
        }
        const bool started = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return started ? OpenResult::Started : OpenResult::NotStarted;
    }

}  // namespace desktop_opener

OpenResult openWithDesktop(const QString& path)
{
    const PathParts parts = splitPath(path);
    const OpenFolder folder = OpenFolder::openRoot(parts.folder);
    const OpenFile file = folder.openFile(parts.name);
    if (!file.isOpen())
        return folder.kind(parts.name) == EntryKind::Missing ? OpenResult::Missing : OpenResult::Refused;
    // The copy, which no one else can change, is what is judged and what the opener gets.
    const QString copy = copyForOpening(file, parts.name);
    if (copy.isEmpty())
        return OpenResult::NotStarted;
    const PathParts copied = splitPath(copy);
    const OpenFolder copyFolder = OpenFolder::openRoot(copied.folder);
    if (!isDocument(copyFolder.openFile(copied.name), copied.name)) {
        copyFolder.removeFile(copied.name);
        return OpenResult::Refused;
    }
    return desktop_opener::handOver(copy);
}

}  // namespace os
