#include "common/startup/DatabasePathFile.h"

#include "common/startup/Failure.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace startup {

namespace {

const QString kPathFileName = QStringLiteral("Kelvana.ini");

// The last line of the text; lines end with CR LF, CR or LF, and a line end after the
// last line opens no further line.
QString lastLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.section(u'\n', -1);
}

// The path file's last line; "" when the file is empty or cannot be read, and when it is
// no regular file (a fifo, a device or a link is never opened to wait on or followed). A
// missing file is created empty, never through a link.
QString readLastLine(const QString& folder, const QString& name)
{
    const QString filePath = folder + QLatin1Char('/') + name;
    const os::OpenFolder open = os::OpenFolder::openRoot(folder);
    if (open.kind(name) == os::EntryKind::Missing) {
        open.create(name, {});
        return {};
    }
    // Only the file's end is read: a path is far shorter, and a huge file from outside
    // must not fill the memory. The end's first line may be cut, so it is dropped.
    constexpr qint64 kTail = 64 * 1024;
    const os::FileBytes end = os::readRegularFileEnd(filePath, kTail);
    if (!end.ok())
        return {};
    QByteArray tail = end.bytes;
    if (tail.size() > kTail) {
        tail.remove(0, 1);
        const qsizetype lineFeed = tail.indexOf('\n');
        const qsizetype carriageReturn = tail.indexOf('\r');
        const qsizetype lineEnd = lineFeed < 0 ? carriageReturn
                                  : carriageReturn < 0 ? lineFeed
                                                       : std::min(lineFeed, carriageReturn);
        tail = lineEnd < 0 ? QByteArray() : tail.mid(lineEnd);
    }
    return lastLine(QString::fromUtf8(tail));
}

bool hasDatabaseExtension(const QString& path)
{
    return runtime::equalsNoCase(path.right(kDatabaseExtension.size()), kDatabaseExtension);
}

bool isAcceptableDatabase(const QString& path)
{
    return QFileInfo(path).isFile() && hasDatabaseExtension(path);
}

}  // namespace

QString databasePathFilePath(const QString& databasePathFolder)
{
    return databasePathFolder + QLatin1Char('/') + kPathFileName;
}

QString ReadIniDatabasePath(ui::Ui& ui, const QString& databasePathFolder, const PathFileWarning& warning)
{
    const QString line = readLastLine(databasePathFolder, kPathFileName);
    try {
        if (warning.tellsFolder && hasDatabaseExtension(line) && QFileInfo(line).isDir()) {
            ui.focus(warning.focusWindow);
            ui.inform(warning.title,
                      QStringLiteral("Die Datenbank kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner.\r\n\r\n")
                          + line,
                      ui::Icon::Warning);
            return {};
        }
        return !line.isEmpty() && isAcceptableDatabase(line) ? line : QString();
    } catch (const std::exception& caught) {
        reportFailure(ui, warning.focusWindow, warning.title, QStringLiteral("Fehler beim Auswerten der Kelvana.ini!"),
                      caught);
        return {};
    }
}

bool WriteIniDatabasePath(ui::Ui& ui, const QString& databasePathFolder, const QString& path,
                          const PathFileWarning& warning)
{
    try {
        // A temporary file renamed over the path file: a link there is replaced, never written through.
        const os::OpenFolder folder = os::OpenFolder::openRoot(databasePathFolder);
        if (!folder.isOpen())
            throw runtime::systemError(kProgramErrorNumber, ui.programName(),
                                       QStringLiteral("Ordner nicht gefunden: ") + databasePathFolder, folder.error());
        if (folder.replace(kPathFileName, path.toUtf8()) != os::WriteOutcome::Done)
            throw runtime::systemError(kProgramErrorNumber, ui.programName(),
                                       QStringLiteral("Datei kann nicht geschrieben werden: ")
                                           + databasePathFilePath(databasePathFolder),
                                       errno);
        return true;
    } catch (const std::exception& caught) {
        reportFailure(ui, warning.focusWindow, warning.title,
                      runtime::withCause(QStringLiteral("Fehler beim Zurückschreiben in Kelvana.ini!"),
                                         runtime::causeOf(caught)),
                      caught);
        return false;
    }
}

}  // namespace startup
