#include "common/startup/DatabasePathFile.h"

#include "common/startup/Failure.h"
#include "platform/runtime/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace startup {

namespace {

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

// The path file's last line; "" when the file is empty or cannot be read. A missing
// file is created empty.
QString readLastLine(const QString& filePath)
{
    if (!QFileInfo::exists(filePath)) {
        QFile created(filePath);
        if (!created.open(QIODevice::WriteOnly))
            return {};
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the file's end is read: a path is far shorter, and a huge file from outside
    // must not fill the memory. The end's first line may be cut, so it is dropped.
    constexpr qint64 kTail = 64 * 1024;
    const bool cut = file.size() > kTail;
    if (cut && !file.seek(file.size() - kTail))
        return {};
    QByteArray tail = file.read(kTail);
    if (cut) {
        const qsizetype lineFeed = tail.indexOf('\n');
        const qsizetype carriageReturn = tail.indexOf('\r');
        const qsizetype lineEnd = lineFeed < 0 ? carriageReturn
                                  : carriageReturn < 0 ? lineFeed
                                                       : std::min(lineFeed, carriageReturn);
        tail = lineEnd < 0 ? QByteArray() : tail.mid(lineEnd);
    }
    return lastLine(QString::fromUtf8(tail));
}

bool isAcceptableDatabase(const QString& path)
{
    return QFileInfo(path).isFile() && runtime::equalsNoCase(path.right(kDatabaseExtension.size()), kDatabaseExtension);
}

}  // namespace

QString databasePathFilePath(const QString& databasePathFolder)
{
    return databasePathFolder + QStringLiteral("/Kelvana.ini");
}

QString ReadIniDatabasePath(ui::Ui& ui, const QString& databasePathFolder, const PathFileWarning& warning)
{
    const QString line = readLastLine(databasePathFilePath(databasePathFolder));
    try {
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
        QSaveFile file(databasePathFilePath(databasePathFolder));
        if (!file.open(QIODevice::WriteOnly) || file.write(path.toUtf8()) < 0 || !file.commit())
            throw std::runtime_error(file.errorString().toStdString());
        return true;
    } catch (const std::exception& caught) {
        reportFailure(ui, warning.focusWindow, warning.title,
                      QStringLiteral("Fehler beim Zurückschreiben in Kelvana.ini!"), caught);
        return false;
    }
}

}  // namespace startup
