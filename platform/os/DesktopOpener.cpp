#include "platform/os/DesktopOpener.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace os {

namespace desktop_opener {

    // Types that run rather than open; scripts of every language show the program icon.
    bool runs(const QMimeType& type)
    {
        static const QStringList kRunnable = {
            QStringLiteral("application/x-executable"),     QStringLiteral("application/x-sharedlib"),
            QStringLiteral("application/x-shellscript"),    QStringLiteral("application/x-desktop"),
            QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
            QStringLiteral("application/x-java-archive"),   QStringLiteral("text/x-script")};
        for (const QString& runnable : kRunnable)
            if (type.inherits(runnable))
                return true;
        return type.genericIconName() == QLatin1String("application-x-executable");
    }

}  // namespace desktop_opener

bool opensAsDocument(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isExecutable())
        return false;
    QFile content(path);
    if (!content.open(QIODevice::ReadOnly) || content.peek(2) == "#!")
        return false;
    const QMimeDatabase types;
    return !desktop_opener::runs(types.mimeTypeForFile(file, QMimeDatabase::MatchContent))
           && !desktop_opener::runs(types.mimeTypeForFile(file, QMimeDatabase::MatchDefault));
}

OpenResult openWithDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return OpenResult::Missing;
    if (!opensAsDocument(path))
        return OpenResult::Refused;
    const QString url = QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url}) ? OpenResult::Started : OpenResult::NotStarted;
}

}  // namespace os
