#include "quandor/offline/OutputRow.h"

#include "common/records/DocumentTypes.h"
#include "quandor/offline/AdditionalDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace offline {

QString RowOutputPath(const OutputRowFields& row)
{
    const QFileInfo source(row.PlotFilename);
    if (!source.isFile() || records::FileFormatFromExtension(row.PlotFilename) == 0)
        return {};
    const QString name = row.FormatName;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return QDir(source.absolutePath()).filePath(name);
}

QString TemporaryNameFor(const QString& target)
{
    const QFileInfo info(target);
    return QDir(info.absolutePath()).filePath(QStringLiteral("~tmp_") + info.fileName());
}

bool ReplaceWithWritten(const QString& temporary, const QString& target)
{
    if (!QFileInfo(temporary).isFile())
        return false;
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        return false;
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool EnterAdditionalDocument(const cad::AutomationFactory& automation, const db::Connection& connection,
                             const QString& source, const QString& output, QString& failure)
{
    const EntryResult inFile = AddZusDokuToFile(automation, source, output);
    const EntryResult inDb = AddZusDokuToDb(connection, source, output);
    if (inFile.ok && inDb.ok)
        return true;
    failure = !inFile.ok ? inFile.reason : inDb.reason;
    return false;
}

}  // namespace offline
