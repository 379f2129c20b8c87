#include "platform/os/DesktopOpener.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace os {

namespace desktop_opener {

    // Types the desktop runs, installs or follows rather than shows: programs, scripts,
    // desktop entries, installer packages, Windows programs and shortcuts (which an
    // emulation layer would run), Java starters.
    bool runs(const QMimeType& type)
    {
        static const QStringList kRunnable = {
            QStringLiteral("application/x-executable"),       QStringLiteral("application/x-sharedlib"),
            QStringLiteral("application/x-shellscript"),      QStringLiteral("application/x-desktop"),
            QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
            QStringLiteral("application/x-msi"),              QStringLiteral("application/x-ms-shortcut"),
            QStringLiteral("application/x-mswinurl"),         QStringLiteral("text/x-ms-regedit"),
            QStringLiteral("text/vbscript"),
            QStringLiteral("application/x-php"),              QStringLiteral("text/tcl"),
            QStringLiteral("application/x-java-archive"),     QStringLiteral("application/x-java-jnlp-file"),
            QStringLiteral("application/vnd.debian.binary-package"), QStringLiteral("application/x-rpm"),
            QStringLiteral("application/vnd.flatpak"),        QStringLiteral("application/vnd.flatpak.ref"),
            QStringLiteral("application/vnd.flatpak.repo"),   QStringLiteral("application/vnd.snap"),
            QStringLiteral("application/vnd.appimage"),       QStringLiteral("application/x-iso9660-appimage")};
        for (const QString& runnable : kRunnable)
            if (type.inherits(runnable))
                return true;
        return type.genericIconName() == QLatin1String("application-x-executable");
    }

    // Name endings of Windows programs, scripts and shortcuts that the type database may
    // not know, so that a name alone still refuses them.
    bool runsByName(const QString& fileName)
    {
        static const QStringList kEndings = {
            QStringLiteral(".exe"), QStringLiteral(".com"), QStringLiteral(".bat"), QStringLiteral(".cmd"),
            QStringLiteral(".scr"), QStringLiteral(".pif"), QStringLiteral(".cpl"), QStringLiteral(".msi"),
            QStringLiteral(".msp"), QStringLiteral(".mst"), QStringLiteral(".lnk"), QStringLiteral(".url"),
            QStringLiteral(".hta"), QStringLiteral(".wsf"), QStringLiteral(".wsh"), QStringLiteral(".vbs"),
            QStringLiteral(".vbe"), QStringLiteral(".js"),  QStringLiteral(".jse"), QStringLiteral(".ps1"),
            QStringLiteral(".psm1"), QStringLiteral(".reg"), QStringLiteral(".inf"), QStringLiteral(".jar"),
            QStringLiteral(".desktop"), QStringLiteral(".run"), QStringLiteral(".appimage")};
        for (const QString& ending : kEndings)
            if (fileName.endsWith(ending, Qt::CaseInsensitive))
                return true;
        return false;
    }

    // How long the opener may take to hand the file to its program; one that takes longer
    // is left running and counts as started.
    constexpr int kHandOverMs = 30000;

}  // namespace desktop_opener

bool opensAsDocument(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isExecutable() || desktop_opener::runsByName(file.fileName()))
        return false;
    QFile content(path);
    if (!content.open(QIODevice::ReadOnly) || content.peek(2) == "#!")
        return false;
    const QMimeDatabase types;
    return !desktop_opener::runs(types.mimeTypeForFile(file, QMimeDatabase::MatchContent))
           && !desktop_opener::runs(types.mimeTypeForFile(file, QMimeDatabase::MatchExtension))
           && !desktop_opener::runs(types.mimeTypeForFile(file, QMimeDatabase::MatchDefault));
}

OpenResult openWithDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return OpenResult::Missing;
    if (!opensAsDocument(path))
        return OpenResult::Refused;
    // gio starts the program the desktop registers for the type and ends at once with its
    // answer, so that a type without a program (or with one that needs a terminal the
    // desktop lacks) is told to the caller instead of only to a log.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->start(QStringLiteral("gio"), {QStringLiteral("open"), QUrl::fromLocalFile(file.absoluteFilePath()).toString()});
    if (!opener->waitForStarted()) {
        delete opener;
        return OpenResult::NotStarted;
    }
    if (!opener->waitForFinished(desktop_opener::kHandOverMs)) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return OpenResult::Started;
    }
    const bool started = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return started ? OpenResult::Started : OpenResult::NotStarted;
}

}  // namespace os
