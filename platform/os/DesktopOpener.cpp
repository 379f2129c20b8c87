#include "platform/os/DesktopOpener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace os {

namespace desktop_opener {

// Files that would run rather than open.
bool runsWhenOpened(const QFileInfo& file)
{
    static const QStringList kRunnable = {"desktop", "sh", "bash", "py", "pl", "rb", "jar", "appimage", "run", "bin"};
    return file.isExecutable() || kRunnable.contains(file.suffix().toLower());
}

}  // namespace desktop_opener

OpenResult openWithDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return OpenResult::Missing;
    if (desktop_opener::runsWhenOpened(file))
        return OpenResult::Refused;
    const QString url = QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url}) ? OpenResult::Started : OpenResult::NotStarted;
}

}  // namespace os
