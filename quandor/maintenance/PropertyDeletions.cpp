/*
 * Empties or removes properties in a CAD file and mirrors the change in the document's database
 * rows. For a marked deletion, deleteInFile opens a transaction and the file, lets a Deletion work
 * through the standard and then the user-defined properties, and hands file and transaction to
 * saveThenCommit. A row helper's false result becomes a RowChangeFailed exception, so one refused
 * row abandons the whole file. Number and revision take a separate path that changes no rows and
 * saves through a journaled change. On an exception both paths close the file and return false.
 */
#include "quandor/maintenance/PropertyDeletions.h"

#include "common/fileprops/PropertyNames.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/FileTypes.h"
#include "quandor/import/RunReports.h"
#include "quandor/maintenance/JournaledChange.h"
#include "quandor/maintenance/PropertyRowChanges.h"
#include "quandor/maintenance/WorkerFailure.h"

#include <QScopeGuard>
#include <QStringList>

#include <optional>
#include <utility>

namespace maintenance {

namespace property_deletions {

// Thrown when a row could not be changed; its procedure has reported it already.
struct RowChangeFailed : std::exception {};

// Turns the false result of a row procedure into an exception, so that the property loops stop at
// once and the transaction is left uncommitted.
void changeRow(bool changed)
{
    if (!changed)
        throw RowChangeFailed();
}

// The letter that names a main characteristic's or value's column, when it is one of A–G.
std::optional<QChar> columnLetter(const QString& name)
{
    // Only the last character counts: "Hauptwert f" gives F, "Hauptwert x" gives X and so no
    // letter. An empty name yields a null character, which also lies outside the range.
    const QChar last = name.isEmpty() ? QChar() : name.back().toUpper();
    if (last >= u'A' && last <= u'G')
        return last;
    return std::nullopt;
}

// Works on one open file. It keeps references to the job, the path and the target's sets, so it
// must not outlive the call that owns them.
class Deletion {
public:
    Deletion(PropertyDeleteJob& job, const QString& path, cad::PropertySets& sets)
        : job_(job), path_(path), sets_(sets),
          table_(job.table.isEmpty() ? records::documentTableOfFile(path) : job.table)
    {
    }

    // Standard items are overwritten with empty text, not removed from their set as the
    // user-defined ones are.
    void standardProperties()
    {
        const PropertyDeleteMarks& marks = job_.marks;
        // Each entry pairs an item's position in its set with the column that mirrors it. The file
        // type is looked up only when Material is marked, because && stops at a false mark.
        const struct {
            bool marked;
            const char16_t* set;
            int position;
            const char* column;
        } standard[] = {
            {marks.Titel, cad::sets::Summary, 0, "Titel"},
            {marks.Thema, cad::sets::Summary, 1, "Thema"},
            {marks.Stichwoerter, cad::sets::Summary, 3, "Stichwoerter"},
            {marks.Kategorie, cad::sets::DocumentSummary, 0, "Kategorie"},
            {marks.Manager, cad::sets::DocumentSummary, 9, "Manager"},
            {marks.Firma, cad::sets::DocumentSummary, 10, "Firma"},
            {marks.Material && takesMaterial(), cad::sets::MechanicalModeling, 0, "Material"},
            {marks.Projekt, cad::sets::Project, 2, "Projekt"},
        };
        for (const auto& property : standard) {
            if (!property.marked)
                continue;
            // The set is fetched only after the mark was checked, since a document need not have
            // each of them; an assembly, for instance, can lack the mechanical one.
            cad::PropertyItem& item = sets_.item(QString::fromUtf16(property.set)).item(property.position);
            if (!item.value().toString().isEmpty())
                item.setValue(QString());
            setColumn(QString::fromLatin1(property.column), QString());
        }
    }

    void userDefinedProperties()
    {
        cad::PropertySet& custom = sets_.item(QString::fromUtf16(cad::sets::Custom));
        // The names are collected before anything is removed, because a removal during the index
        // loop would shift the later items and make it skip some.
        QStringList names;
        for (int i = 0; i < custom.count(); ++i)
            names.append(custom.item(i).name());
        // One call deletes all links or rows of the path, so these flags limit it to the first
        // property of its kind: three ZusDoku_ properties cause one DELETE.
        bool zusDokuDone = false;
        bool othersDone = false;
        const PropertyDeleteMarks& marks = job_.marks;
        for (const QString& name : std::as_const(names)) {
            const QString lower = name.toLower();
            // An unmarked family is skipped inside its own branch and never reaches the last one.
            // With only Sonstige marked, "Hauptwert a" therefore stays, while "Hauptmer", too
            // short for the prefix, goes.
            if (lower.startsWith(u"hauptmerkmal")) {
                if (!marks.HauptMerk)
                    continue;
                custom.remove(custom.item(name));
                if (const auto letter = columnLetter(name))
                    setColumn(QStringLiteral("Hauptmerkmal_") + *letter, QString());
            } else if (lower.startsWith(u"hauptwert")) {
                if (!marks.HauptWert)
                    continue;
                custom.remove(custom.item(name));
                if (const auto letter = columnLetter(name)) {
                    // The letter's case must match the column list, which is compared
                    // case-sensitively: small here, capital for Hauptmerkmal_. "Hauptwert F" sets
                    // Hauptwert_f to "0" and Alias_f to empty text.
                    setColumn(QStringLiteral("Hauptwert_") + letter->toLower(), QStringLiteral("0"));
                    setColumn(QStringLiteral("Alias_") + letter->toLower(), QString());
                }
            } else if (lower.startsWith(u"zusdoku_")) {
                if (!marks.ZusDoku)
                    continue;
                custom.remove(custom.item(name));
                if (!std::exchange(zusDokuDone, true))
                    changeRow(DeleteZusDokuLinks(job_.log, job_.connection, path_));
            } else if (lower.startsWith(u"revision_")) {
                if (!marks.DokuRev)
                    continue;
                custom.remove(custom.item(name));
                // Runs for each Revision_ property; a repeat only writes the same empty text
                // again.
                setColumn(QStringLiteral("Aenderung"), QString());
            } else {
                if (!marks.Sonstige)
                    continue;
                custom.remove(custom.item(name));
                if (!std::exchange(othersDone, true))
                    changeRow(DeleteUserPropRowsByPath(job_.log, job_.connection, path_));
            }
        }
    }

private:
    bool takesMaterial() const
    {
        // The call fills both variables; only the flags decide here.
        dbimport::TypeFlags flags;
        int docType = records::kDocTypeNone;
        dbimport::SetFileTypeFlags(path_, flags, docType);
        return flags.IsPart || flags.IsSheetMetal || flags.IsWeldment;
    }

    // With an empty table_ the procedure succeeds without touching a row, so such a file still
    // loses its properties.
    void setColumn(const QString& column, const QString& value)
    {
        changeRow(SetDocColumnByPath(job_.log, job_.connection, table_, path_, column, value));
    }

    PropertyDeleteJob& job_;
    const QString& path_;
    cad::PropertySets& sets_;
    QString table_;
};

}  // namespace property_deletions

using namespace property_deletions;

// With neither number nor revision asked for, the file is still opened and saved, and the result
// is true.
bool DeleteDocNameRevInFile(EventLog& log, const db::Connection& connection, cad::FileProperties& properties,
                            const QString& path, bool number, bool revision)
{
    try {
        JournaledChange change(log, connection);
        properties.open(path, false);
        cad::PropertySet& project = properties.item(QString::fromUtf16(cad::sets::Project));
        if (number)
            project.item(fileprops::kDocumentNumberItem).setValue(QString());
        if (revision)
            project.item(fileprops::kRevisionItem).setValue(QString());
        properties.setBeforeWrite(change.beforeWrite());
        // The properties object belongs to the caller and outlives change, so the hook is taken
        // out on each way out of the block. The guard is declared after change and therefore runs
        // before change is destroyed.
        const auto noJournal = qScopeGuard([&properties] { properties.setBeforeWrite({}); });
        properties.save();
        properties.close();
        // Reached only when save and close did not throw.
        change.commit();
        return true;
    } catch (const std::exception& caught) {
        // Unwinding has already removed the hook and destroyed the uncommitted change when this
        // runs.
        properties.close();
        const QString headline = QStringLiteral("Fehler beim Löschen Dokumentname und/oder Revision aus Solid Edge-Datei!");
        reportWorkerFailure(log, path, log.ui->programName(), headline, headline, caught);
        return false;
    }
}

namespace property_deletions {

// Deletes the ticked properties in the file and its rows, all or nothing.
bool deleteInFile(PropertyDeleteJob& job, const QString& path)
{
    try {
        // Begun before the first row change, so that all of them share one transaction. It is
        // local to the try block and has ended before the handler reports anything.
        db::Transaction writing(job.connection);
        job.properties.open(path, false);
        // Must stay alive as long as deletion, which refers to its sets.
        const fileprops::PropertyTarget target = job.target(job.properties);
        Deletion deletion(job, path, target.sets);
        deletion.standardProperties();
        deletion.userDefinedProperties();
        saveThenCommit(job.log, job.connection, job.properties, target, writing);
        return true;
    } catch (const std::exception& caught) {
        job.properties.close();
        // A refused row has had its error box already; only other failures, such as a file that
        // cannot be opened, are reported here.
        if (!dynamic_cast<const RowChangeFailed*>(&caught))
            reportWorkerFailure(job.log, path, QStringLiteral("Löschen Eigenschaften und Merkmale"),
                                QStringLiteral("Fehler beim Löschen der Eigenschaften und Merkmale!"),
                                QStringLiteral("Fehler beim Löschen der Eigenschaften!"), caught);
        return false;
    }
}

}  // namespace property_deletions

// The transaction has ended when the lambda returns, so whatever ShowBoxesAfter does afterwards
// runs outside it.
bool DeletePropertiesInFile(PropertyDeleteJob& job, const QString& path)
{
    return dbimport::ShowBoxesAfter(job.log, [&] { return property_deletions::deleteInFile(job, path); });
}

}  // namespace maintenance
