#include "quandor/import/CheckFileBeforeEntry.h"

#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"
#include "quandor/import/DocumentRowWrite.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

#include <optional>

namespace dbimport {

namespace check_file_before_entry {

const QString kCheckCrLf = QStringLiteral("\r\n");
const QString kCheckNoEntry = QStringLiteral("Kein Eintrag in Datenbank !");

// One look-up of the check: its first row, or nothing; a failure is reported and counts
// as nothing found.
std::optional<QVariantList> lookUp(EventLog& log, const db::Connection& connection, const QString& sql,
                                   const QVariantList& values, const QString& failureText)
{
    try {
        return connection.firstRow(sql, values);
    } catch (const std::exception& caught) {
        ReportStepFailure(log, QStringLiteral("Fehler beim Prüfen"), failureText, errorOfStep(log, caught));
        return std::nullopt;
    }
}

// The debug note before a name-and-revision look-up of an empty revision: a box in the
// show-and-log mode, a protocol line otherwise.
void noteEmptyRevision(EventLog& log, const records::DocumentRecord& record)
{
    if (!record.RevBez.isEmpty())
        return;
    const QString text = QStringLiteral("Halt Revbez leer");
    if (ShowsBoxes(log))
        ShowRunBox(log, ui::Box{QString(), text, ui::Icon::None, ui::Buttons::Ok, 0});
    else
        writeProtocolLines(log, {text, QString()});
}

QString event43(const QString& storedPath)
{
    return QStringList{QStringLiteral("Vorhanden:"), storedPath, QString(), QStringLiteral("Mögliche Ursache:"),
                       QStringLiteral("- Eine Datei ist unter einem anderen Pfad- u. Dateinamen mit gleichem"),
                       QStringLiteral("   Dokumentnamen und gleicher Revision bereits in der Datenbank eingetragen."),
                       QStringLiteral("- In der Sondertabelle sind zwei (oder mehr) Dateien von unterschiedlichem"),
                       QStringLiteral("   Dateityp aber mit gleicher Bezeichnung enthalten."), QString(), kCheckNoEntry}
        .join(kCheckCrLf);
}

}  // namespace check_file_before_entry

using namespace check_file_before_entry;

bool CheckFileBeforeEntry(EventLog& log, records::DocumentRecord& record, RowTarget& target,
                          const EntryCheckSettings& settings)
{
    const db::Connection& connection = target.connection;
    const QString& path = log.CurrentFullName;
    const auto refuse = [&log](const QString& message, const char* event) {
        ReportEvent(log, message, QString::fromLatin1(event));
        log.FileEntryOk = false;
        return true;
    };
    try {
        const QString table = db::Connection::quoteIdentifier(records::knownDocumentTable(target.table));
        const QString byPath = db::samePath(QStringLiteral("filename"));
        const QString byNameRevision =
            QStringLiteral("SELECT filename, Gespeichert FROM %1 WHERE DokuBez = ? AND RevBez = ? LIMIT 1").arg(table);
        const QString findRevision = QStringLiteral("Fehler beim Prüfen auf gleichen Dokumentnamen und Revision!");
        const bool pathStored =
            target.pathLookup && target.pathLookup->table == table
                ? target.pathLookup->stored
                : lookUp(log, connection, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, byPath), {path},
                         QStringLiteral("Fehler beim Prüfen auf gleichen Pfadnamen!"))
                      .has_value();
        noteEmptyRevision(log, record);
        const bool claimedFree = target.claimed && target.claimed->table == table &&
                                 target.claimed->name == record.DokuBez && target.claimed->revision == record.RevBez;
        const auto keyRow = claimedFree ? std::nullopt
                                        : lookUp(log, connection, byNameRevision, {record.DokuBez, record.RevBez},
                                                 findRevision);
        if (!pathStored) {
            if (!keyRow) {
                log.FileEntryOk = true;
                return false;
            }
            return refuse(event43(keyRow->at(0).toString()), "43");
        }
        if (!lookUp(log, connection,
                    QStringLiteral("SELECT RevBez FROM %1 WHERE DokuBez = ? AND %2 LIMIT 1").arg(table, byPath),
                    {record.DokuBez, path}, QStringLiteral("Fehler beim Prüfen auf gleiche Doku.-Bez.!")))
            return refuse(QStringList{QStringLiteral("Eine Datei ist mit diesem Pfad- u. Dateinamen"),
                                      QStringLiteral("unter einer anderen Dokumenten-Bezeichnung"),
                                      QStringLiteral("bereits in der Datenbank eingetragen."), QString(), kCheckNoEntry}
                              .join(kCheckCrLf),
                          "40");
        if (!keyRow)
            return refuse(QStringList{QStringLiteral("Eine Datei ist mit "), QStringLiteral("- gleichem Pfad- u. Dateinamen"),
                                      QStringLiteral("- gleichem Dokumentnamen"), QStringLiteral("- NICHT gleicher Revision"),
                                      QStringLiteral("bereits in der Datenbank eingetragen"), QString(), kCheckNoEntry}
                              .join(kCheckCrLf),
                          "42");
        // Only the row that holds this name, revision and path may be rewritten.
        noteEmptyRevision(log, record);
        const auto ownRow = lookUp(
            log, connection,
            QStringLiteral("SELECT Gespeichert FROM %1 WHERE DokuBez = ? AND RevBez = ? AND %2 LIMIT 1")
                .arg(table, byPath),
            {record.DokuBez, record.RevBez, path}, findRevision);
        if (!ownRow)
            return refuse(event43(keyRow->at(0).toString()), "43");
        const QDateTime lastSave = record.LastSaveDate.isValid() ? record.LastSaveDate : runtime::zeroDate();
        const QDateTime limit = lastSave.addSecs(qint64(settings.DiffUhr) * 3600);
        const std::optional<QDateTime> saved = runtime::parseDateTime(ownRow->at(0).toString());
        if (!settings.DateCheckOff && saved && *saved >= limit) {
            log.FileEntryOk = false;
            return false;
        }
        if (!target.flags.any())
            SetFileTypeFlags(path, target.flags, record.DocType);
        if (!target.flags.any()) {
            const QString text = path + kCheckCrLf + kCheckCrLf + QStringLiteral("Falsche Datei-Endung!");
            ReportStepFailure(log, QStringLiteral("Datei-Endung"), text, std::nullopt);
            log.FileEntryOk = false;
            log.EventLoggedForFile = true;
            return false;
        }
        log.FileEntryOk = true;
        target.RowWritten = UpdateDocumentRecord(log, record, target);
        return false;
    } catch (const std::exception& caught) {
        const QString sentence = QStringLiteral("Fehler beim Prüfen der Datei vor dem Eintrag in die Datenbank!");
        if (ShowsBoxes(log))
            ShowRunBox(log, ui::Box{QStringLiteral("Prüfen der Datei"), path + kCheckCrLf + kCheckCrLf + sentence,
                                    ui::Icon::Warning, ui::Buttons::Ok, 0});
        ReportStepFailure(log, QString(), path + kCheckCrLf + sentence, errorOfStep(log, caught), WarningBox::None);
        log.FileEntryOk = false;
        return false;
    }
}

}  // namespace dbimport
