#include "quandor/offline/OutputRow.h"

#include "common/orders/OrderDocument.h"
#include "quandor/offline/AdditionalDocuments.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"

#include <cerrno>

namespace offline {

QString RowOutputPath(const orders::OrderDocument* document, const QString& name)
{
    if (document == nullptr || !document->admitted() || !os::isEntryName(name) || name.contains(QLatin1Char('\\')))
        return {};
    const os::PathParts parts = os::splitPath(document->path());
    return (parts.folder.endsWith(QLatin1Char('/')) ? parts.folder : parts.folder + QLatin1Char('/')) + name;
}

bool PlaceRowOutput(const os::PrivateOutput& written, const os::OutputFolder& folder, const QString& name,
                    bool numbered, const RowPlacement& where, os::LeftoverSweep* sweep, int* cause)
{
    os::Placement how = os::Placement::Exclusive;
    // A fixed name replaces only the row's own earlier output.
    if (!numbered && folder.folder().kind(name) == os::EntryKind::File) {
        if (!IsAdditionalDocumentOf(where.connection, where.source.path(), where.outputPath)) {
            if (cause != nullptr)
                *cause = EEXIST;
            return false;
        }
        how = os::Placement::Replace;
    }
    const os::PlaceOutcome placed = written.placeIn(folder, name, how, sweep);
    if (cause != nullptr)
        *cause = placed == os::PlaceOutcome::Taken ? EEXIST : os::placeError(placed);
    return placed == os::PlaceOutcome::Done;
}

void EnterAdditionalDocument(const cad::AutomationFactory& automation, const db::Connection& connection,
                             const orders::OrderDocument& source, const QString& output, QString& note)
{
    EntryResult entry = AddZusDokuToFile(automation, source, output);
    if (entry.ok)
        entry = AddZusDokuToDb(connection, source.path(), output);
    if (!entry.ok)
        note = entry.reason;
}

}  // namespace offline
