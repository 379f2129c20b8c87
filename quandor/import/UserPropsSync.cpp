/*
 * Brings the stored properties and document links of one file in line with its record, in two
 * phases under one transaction. Each phase first walks the stored rows and empties the record
 * entry that a row matches, so whatever is left in the record afterwards is new and gets inserted.
 * The record is therefore used up by a run and cannot be compared a second time. Only the end of
 * the second phase commits; a failure in either phase is reported with the item in hand and undoes
 * the work of both.
 */
#include "quandor/import/UserPropsSync.h"

#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace dbimport {

namespace user_props_sync {

// These limits count QString characters and are applied with left() just before a text is written.
constexpr int kNameLimit = 50;
constexpr int kValueLimit = 255;
constexpr int kTextLimit = 50;
constexpr int kPathLimit = 255;
constexpr int kFileNameLimit = 100;
const QString kFailureTitle = QStringLiteral("Eintrag ZusDoku oder BenutzDef in DB");

// Text of a stored column; Null reads as empty, or fails where a value is needed.
QString storedText(const QVariant& value, bool required)
{
    // Only Null is refused; an empty string passes. The throw ends the phase through the catch of
    // the sync.
    if (value.isNull() && required)
        throw db::Error(db::Error::Kind::InvalidNull, QStringLiteral("Ungültige Verwendung von Null"));
    return value.toString();
}

// The file-name part of an additional document; a trailing "/J" mark (sent with orders)
// stays with it.
QString zusDokuFileName(const QString& entry)
{
    // The mark itself holds a slash, so it is cut off before the path is split and put back
    // afterwards: "/doc/Blatt.tif/J" gives "Blatt.tif/J".
    const QLatin1String mark("/J");
    if (entry.endsWith(mark))
        return records::FileNameOfPath(entry.chopped(mark.size())) + mark;
    return records::FileNameOfPath(entry);
}

// The failure report of one phase: its lines in the box and in the protocol.
void reportPhaseFailure(EventLog& log, const QStringList& lines, const std::exception& caught)
{
    const QString text = lines.join(QStringLiteral("\r\n"));
    log.EventLoggedForFile = true;
    ReportStepFailure(log, kFailureTitle, text, errorOfStep(log, caught));
}

}  // namespace user_props_sync

using namespace user_props_sync;

// Only names count here. When none is set, the property phase is skipped as a whole, so the stored
// rows stay instead of all being deleted as unmatched.
bool HasUserProps(const records::DocumentRecord& record)
{
    for (const records::BenutzDefEntry& entry : record.BenutzDef)
        if (!entry.Name.isEmpty())
            return true;
    return false;
}

// An empty list likewise skips the link phase and leaves the stored links alone.
bool HasZusDoku(const records::DocumentRecord& record)
{
    for (const QString& entry : record.ZusDoku)
        if (!entry.isEmpty())
            return true;
    return false;
}

bool SyncUserPropsAndZusDoku(EventLog& log, const db::Connection& connection, records::DocumentRecord& record,
                             const QString& documentTable, bool standardTables, const QString& path)
{
    // Declared outside both try blocks so that it spans the two phases, but started inside the
    // first, so that a failed start is reported too. A return before the commit destroys it and
    // rolls the rows back.
    std::optional<db::Transaction> writing;
    const QString projekt = record.Projekt.left(kTextLimit);
    const QString autor = record.Autor.left(kTextLimit);
    const QString bearbeiter = record.LastAuthor.left(kTextLimit);
    const QString material = record.Material.left(kTextLimit);
    // Name and value of the row or entry in hand, kept outside the try block for the failure
    // report.
    QString lastName;
    QString lastValue;
    try {
        writing.emplace(connection);
        if (HasUserProps(record)) {
            // The name becomes part of the SQL text and is therefore quoted; PartTabelle, for
            // example, leads to PartTabelleBenutzDef.
            const QString table =
                db::Connection::quoteIdentifier(records::userPropertyTableOf(records::knownDocumentTable(documentTable)));
            // The order by rowid decides between several rows of one name: the first takes the
            // record's entry, the later ones find none.
            const auto rows = connection.allRows(
                QStringLiteral("SELECT rowid, Name, Wert, Status, Projekt, Autor, Bearbeiter, Material FROM %1 "
                               "WHERE DokuBez = ? AND RevBez = ? ORDER BY rowid")
                    .arg(table),
                {record.DokuBez, record.RevBez});
            for (const QVariantList& row : rows) {
                // Name, Wert and Status must not be Null, and one such row fails the whole sync;
                // Null in the four text columns after them reads as empty.
                lastName = storedText(row.at(1), true);
                lastValue = storedText(row.at(2), true);
                const int status = int(storedText(row.at(3), true).toLongLong());
                records::BenutzDefEntry* match = nullptr;
                for (records::BenutzDefEntry& entry : record.BenutzDef)
                    if (entry.Name.compare(lastName, Qt::CaseInsensitive) == 0 && !entry.Name.isEmpty()) {
                        match = &entry;
                        break;
                    }
                // Either the file no longer has the property, or an earlier row of the same name
                // has already emptied its entry. Of two "Farbe" rows the second is deleted here.
                if (!match) {
                    connection.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {row.at(0)});
                    continue;
                }
                // Case is ignored, so a stored "rot" stays as it is when the file says "Rot".
                const bool sameValue = match->Wert.compare(lastValue, Qt::CaseInsensitive) == 0;
                const bool sameRest = status == record.Status && row.at(4).toString() == record.Projekt &&
                                      row.at(5).toString() == record.Autor &&
                                      row.at(6).toString() == record.LastAuthor &&
                                      row.at(7).toString() == record.Material;
                // An entry with a name but no value still matches, and its row is then set to an
                // empty value; such an entry is never inserted as a new row.
                if (!sameValue)
                    connection.execute(QStringLiteral("UPDATE %1 SET Wert = ? WHERE rowid = ?").arg(table),
                                       {match->Wert.left(kValueLimit), row.at(0)});
                if (!sameValue || !sameRest)
                    connection.execute(QStringLiteral("UPDATE %1 SET Status = ?, Projekt = ?, Autor = ?, Bearbeiter = ?, "
                                                      "Material = ? WHERE rowid = ?")
                                           .arg(table),
                                       {record.Status, projekt, autor, bearbeiter, material, row.at(0)});
                *match = {};
            }
            const QString insert = QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Name, Wert, Type, Status, Projekt, "
                                                  "Autor, Bearbeiter, Material) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .arg(table);
            for (records::BenutzDefEntry& entry : record.BenutzDef) {
                // Skips the entries emptied by a match above as well as those that never had a
                // value.
                if (entry.Wert.isEmpty())
                    continue;
                // The cut goes into the record as well, so the caller sees what was stored.
                entry.Name = entry.Name.left(kNameLimit);
                entry.Wert = entry.Wert.left(kValueLimit);
                lastName = entry.Name;
                lastValue = entry.Wert;
                connection.execute(insert, {record.DokuBez, record.RevBez, entry.Name, entry.Wert, entry.Type,
                                            record.Status, projekt, autor, bearbeiter, material});
            }
        }
    } catch (const std::exception& caught) {
        reportPhaseFailure(log,
                           {QStringLiteral("SE-Datei:"), path, QString(),
                            QStringLiteral("Benutzerdefinierte Eigenschaften:"), QStringLiteral("Name: ") + lastName,
                            QStringLiteral("Wert: ") + lastValue, QString(),
                            QStringLiteral("Fehler beim Eintrag benutzerdef. Eigenschaft in DB!")},
                           caught);
        return false;
    }
    // Stays empty until the insert loops, so a failure while the stored links are compared is
    // reported without an entry.
    QString entryInHand;
    try {
        if (standardTables && HasZusDoku(record)) {
            const auto links = connection.allRows(
                QStringLiteral("SELECT rowid, ZusDokufilename FROM VerbindungPartZusDoku WHERE ")
                    + db::samePath(QStringLiteral("Dokufilename")) + QStringLiteral(" ORDER BY rowid"),
                {path});
            for (const QVariantList& link : links) {
                const QString stored = link.at(1).toString();
                // Compared exactly, case included: "/doc/Plan.TIF" and "/doc/plan.tif" are two
                // documents.
                auto found = std::find_if(record.ZusDoku.begin(), record.ZusDoku.end(), [&](const QString& entry) {
                    return !entry.isEmpty() && entry == stored;
                });
                // Emptying the entry keeps it out of both loops below and makes a second link row
                // to the same document go to the delete branch.
                if (found != record.ZusDoku.end())
                    found->clear();
                else
                    connection.execute(QStringLiteral("DELETE FROM VerbindungPartZusDoku WHERE rowid = ?"), {link.at(0)});
            }
            for (const QString& entry : record.ZusDoku) {
                entryInHand = entry;
                // The last four characters decide, in either case: "Plan.TIF" gets a TIFF row,
                // while "Blatt.tif/J" ends in "if/J" and gets only its link.
                if (entry.isEmpty() || entry.right(4).toLower() != QLatin1String(".tif"))
                    continue;
                try {
                    connection.execute(QStringLiteral("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES (?, ?)"),
                                       {zusDokuFileName(entry).left(kFileNameLimit), entry.left(kPathLimit)});
                } catch (const db::Error& refused) {
                    // A file that already has its TIFF row is expected here and passed over; other
                    // errors go on to the outer catch and undo the sync.
                    if (refused.kind() != db::Error::Kind::DuplicateKey)
                        throw;
                }
            }
            for (const QString& entry : record.ZusDoku) {
                entryInHand = entry;
                if (!entry.isEmpty())
                    connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, "
                                                      "ZusDokuDateiname) VALUES (?, ?, ?)"),
                                       {path.left(kPathLimit), entry.left(kPathLimit),
                                        zusDokuFileName(entry).left(kFileNameLimit)});
            }
        }
        // Reached also when a phase had nothing to do. A failing commit is reported as a failure
        // of the additional documents, even if only properties were written.
        writing->commit();
        return true;
    } catch (const std::exception& caught) {
        reportPhaseFailure(log,
                           {QStringLiteral("SE-Datei:"), path, QString(), QStringLiteral("Zusätzliches Dokument:"),
                            entryInHand, QString(), QStringLiteral("Fehler beim Eintrag ZusDoku in DB!")},
                           caught);
        return false;
    }
}

}  // namespace dbimport
