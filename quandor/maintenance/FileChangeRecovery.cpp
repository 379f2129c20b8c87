#include "quandor/maintenance/FileChangeRecovery.h"

#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

namespace maintenance {

namespace file_change_recovery {

const QString kBoxTitle = QStringLiteral("Zurücksetzen nach Abbruch");
const QString kRestoredHead = QStringLiteral("Nach einem Abbruch zurückgesetzte Solid Edge-Dateien (Eigenschaften):");
const QString kChangedHead = QStringLiteral(
    "Nach einem Abbruch nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), seitdem anderweitig gespeichert:");
const QString kUnreachableHead = QStringLiteral(
    "Nach einem Abbruch nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), Datei oder Verzeichnis nicht "
    "erreichbar:");
const QString kPutBackChangedHead = QStringLiteral(
    "Nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), während des Speicherns anderweitig gespeichert:");
const QString kPutBackKeptHead = QStringLiteral(
    "Nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), Datei oder Verzeichnis nicht erreichbar; beim "
    "nächsten Start erneut zurückzusetzen:");
const QString kLetGo = QStringLiteral("Die Einträge der nicht erreichbaren Dateien wurden verworfen.");

void protocolFiles(EventLog& log, const QString& head, const QStringList& paths)
{
    if (!paths.isEmpty())
        dbimport::writeProtocolLines(log, QStringList{head} + paths + QStringList{QString()});
}

QString boxText(const QString& head, const QStringList& paths, const QStringList& tail)
{
    return (QStringList{head, QString()} + paths + QStringList{QString()} + tail).join(QStringLiteral("\r\n"));
}

}  // namespace file_change_recovery

using namespace file_change_recovery;

BatchJournal::Recovery RecoverFileChanges(EventLog& log, const db::Connection& connection)
{
    BatchJournal::Recovery recovery = BatchJournal::recover(connection, log.PrioDocumentsFolder);
    if (recovery.restored.isEmpty() && recovery.changedSince.isEmpty() && recovery.unreachable.isEmpty())
        return recovery;
    if (dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short)) {
        protocolFiles(log, kRestoredHead, recovery.restored);
        protocolFiles(log, kChangedHead, recovery.changedSince);
        protocolFiles(log, kUnreachableHead, recovery.unreachable);
    }
    if (!dbimport::ShowsBoxes(log))
        return recovery;
    if (!recovery.changedSince.isEmpty())
        log.ui->message(ui::Box{kBoxTitle,
                                boxText(kChangedHead, recovery.changedSince,
                                        {QStringLiteral("Die Dateien und ihre Datensätze bleiben, wie sie sind.")}),
                                ui::Icon::Warning, ui::Buttons::Ok, 0});
    if (!recovery.unreachable.isEmpty() &&
        !log.ui->askYesNo(kBoxTitle, boxText(kUnreachableHead, recovery.unreachable,
                                             {QStringLiteral("Ja =      beim nächsten Start erneut zurücksetzen"),
                                              QStringLiteral("Nein =   Dateien lassen, wie sie sind"), QString(),
                                              QStringLiteral("Beim nächsten Start erneut versuchen?")}))) {
        BatchJournal::letGo(recovery);
        recovery.keptJournals.clear();
        dbimport::writeProtocolLines(log, {kLetGo, QString()});
    }
    return recovery;
}

void ReportPutBack(EventLog& log, const BatchJournal::Recovery& recovery)
{
    if ((recovery.changedSince.isEmpty() && recovery.unreachable.isEmpty()) ||
        !dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short))
        return;
    protocolFiles(log, kPutBackChangedHead, recovery.changedSince);
    protocolFiles(log, kPutBackKeptHead, recovery.unreachable);
}

}  // namespace maintenance
