#include "quandor/offline/OutputRow.h"

#include "common/records/DocumentTypes.h"
#include "quandor/offline/AdditionalDocuments.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"

#include <QDir>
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

os::OutputFolder RowOutputFolder(const QString& path)
{
    return os::OutputFolder::atRoot(QFileInfo(path).path());
}

bool PlaceRowOutput(const os::PrivateOutput& written, const os::OutputFolder& folder, const QString& name,
                    bool numbered, os::LeftoverSweep* sweep, int* cause)
{
    const os::PlaceOutcome placed
        = written.placeIn(folder, name, numbered ? os::Placement::Exclusive : os::Placement::Replace, sweep);
    if (cause != nullptr)
        *cause = os::placeError(placed);
    return placed == os::PlaceOutcome::Done;
}

void EnterAdditionalDocument(const cad::AutomationFactory& automation, const db::Connection& connection,
                             const QString& source, const QString& output, QString& note)
{
    EntryResult entry = AddZusDokuToFile(automation, source, output);
    if (entry.ok)
        entry = AddZusDokuToDb(connection, source, output);
    if (!entry.ok)
        note = entry.reason;
}

}  // namespace offline
