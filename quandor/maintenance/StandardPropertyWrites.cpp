#include "quandor/maintenance/StandardPropertyWrites.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/FileTypes.h"
#include "quandor/import/RunReports.h"
#include "quandor/maintenance/PropertyRowChanges.h"
#include "quandor/maintenance/WorkerFailure.h"

#include <QStringList>

#include <vector>

namespace maintenance {

const std::array<StandardProperty, 7> kStandardProperties{{
    {cad::sets::Project, 2, "Projekt"},
    {cad::sets::MechanicalModeling, 0, "Material"},
    {cad::sets::Summary, 0, "Titel"},
    {cad::sets::Summary, 1, "Thema"},
    {cad::sets::DocumentSummary, 9, "Manager"},
    {cad::sets::DocumentSummary, 10, "Firma"},
    {cad::sets::DocumentSummary, 0, "Kategorie"},
}};

namespace standard_property_writes {

constexpr int kMaterialIndex = 1;
// The order in which the page's properties are written.
constexpr int kWriteOrder[] = {2, 3, 6, 4, 5, 1, 0};

// Thrown when a row could not be changed; its procedure has reported it already.
struct RowChangeReported : std::exception {};

// The page indexes of the entries that take part for the file at path, in write order
// (Material only for parts, sheet-metal parts and weldments).
std::vector<int> entriesOfFile(const PropertyWriteJob& job, const QString& path)
{
    dbimport::TypeFlags flags;
    int docType = records::kDocTypeNone;
    dbimport::SetFileTypeFlags(path, flags, docType);
    std::vector<int> indexes;
    for (const int index : kWriteOrder) {
        if (job.entries[size_t(index)].newValue.isEmpty())
            continue;
        if (index == kMaterialIndex && !(flags.IsPart || flags.IsSheetMetal || flags.IsWeldment))
            continue;
        indexes.push_back(index);
    }
    return indexes;
}

// Refuses the entries over 50 characters, each with its box, before the file's
// transaction begins; the others are left.
std::vector<int> acceptedEntries(PropertyWriteJob& job, const std::vector<int>& indexes)
{
    std::vector<int> accepted;
    for (const int index : indexes) {
        if (job.entries[size_t(index)].newValue.size() <= kMaxPropertyText) {
            accepted.push_back(index);
            continue;
        }
        const QString column = QString::fromLatin1(kStandardProperties[size_t(index)].column);
        job.log.ui->inform(QStringLiteral("Anzahl Zeichen von '") + column + u'\'',
                           QStringLiteral("Der Text von '") + column + QStringLiteral("' ist > 50 Zeichen"),
                           ui::Icon::Warning);
    }
    return accepted;
}

// Writes one property into the file's sets and its column; false when the file does not
// hold the old value.
bool WriteStandardProperty(PropertyWriteJob& job, cad::PropertySets& sets, const QString& table,
                           const StandardProperty& property, const PropertyEntry& entry, const QString& path)
{
    const QString column = QString::fromLatin1(property.column);
    cad::PropertyItem& item = sets.item(QString::fromUtf16(property.set)).item(property.position);
    if (job.onlyOldValues && item.value().toString().left(kMaxPropertyText) != entry.oldValue)
        return false;
    const QString value = entry.clear ? QString() : entry.newValue;
    item.setValue(value);
    if (!SetDocColumnByPath(job.log, job.connection, table, path, column, value))
        throw RowChangeReported();
    return true;
}

// Writes entries into the file and its row, all or nothing.
bool writeEntries(PropertyWriteJob& job, const QString& path, const std::vector<int>& entries)
{
    qint64 written = 0;
    try {
        db::Transaction writing(job.connection);
        job.properties.open(path, false);
        const QString table = job.table.isEmpty() ? records::documentTableOfFile(path) : job.table;
        const fileprops::PropertyTarget target = job.target(job.properties);
        for (const int index : entries) {
            if (WriteStandardProperty(job, target.sets, table, kStandardProperties[size_t(index)],
                                      job.entries[size_t(index)], path))
                ++written;
        }
        saveThenCommit(job.log, job.connection, job.properties, target, writing, job.batch);
    } catch (const std::exception& caught) {
        job.properties.close();
        if (!dynamic_cast<const RowChangeReported*>(&caught))
            reportWorkerFailure(job.log, path, QStringLiteral("Schreiben Eigenschaften in die Solid Edge-Datei"),
                                QStringLiteral("Fehler beim Schreiben der Eigenschaften in die Solid Edge-Datei!"),
                                QStringLiteral("Fehler beim Schreiben der Eigenschaften in die Solid Edge-Datei!"),
                                caught);
        return false;
    }
    job.written += written;
    return true;
}

}  // namespace standard_property_writes

using namespace standard_property_writes;

bool WritePropertiesToFile(PropertyWriteJob& job, const QString& path)
{
    const std::vector<int> entries = acceptedEntries(job, entriesOfFile(job, path));
    return dbimport::ShowBoxesAfter(job.log, [&] { return writeEntries(job, path, entries); });
}

}  // namespace maintenance
