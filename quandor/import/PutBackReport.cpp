/*
 * Writes into the event protocol which files a put-back could not restore and which journals
 * stayed unread. ReportPutBack passes the three lists of the recovery to protocolFiles one after
 * the other, each with its own heading. A list without entries leaves no trace, heading included.
 */
#include "quandor/import/PutBackReport.h"

#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"

namespace dbimport {

namespace put_back_report {

const QString kChangedHead = QStringLiteral(
    "Nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), während des Speicherns anderweitig gespeichert:");
const QString kKeptHead = QStringLiteral(
    "Nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), Datei oder Verzeichnis nicht erreichbar; beim "
    "nächsten Start erneut zurückzusetzen:");
const QString kUnreadHead = QStringLiteral(
    "Nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), Journal nicht lesbar; für den nächsten Start "
    "aufbewahrt:");

}  // namespace put_back_report

void protocolFiles(EventLog& log, const QString& head, const QStringList& paths)
{
    if (!paths.isEmpty())
        writeProtocolLines(log, QStringList{head} + paths + QStringList{QString()});
}

void ReportPutBack(EventLog& log, const filejournal::BatchJournal::Recovery& recovery)
{
    // The lists are tested before the protocol is opened, so a put-back that left nothing behind
    // does not open it. If opening fails, the report is dropped silently.
    if ((recovery.changedSince.isEmpty() && recovery.unreachable.isEmpty() && recovery.unreadJournals.isEmpty()) ||
        !OpenEventProtocol(log, ProtocolHead::Short))
        return;
    protocolFiles(log, put_back_report::kChangedHead, recovery.changedSince);
    protocolFiles(log, put_back_report::kKeptHead, recovery.unreachable);
    protocolFiles(log, put_back_report::kUnreadHead, recovery.unreadJournals);
}

}  // namespace dbimport
