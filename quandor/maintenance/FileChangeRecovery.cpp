/*
 * Runs the recovery of the batch journals and then tells of its outcome in two stages. The lists
 * of files and journals go into the event protocol first; after that, and only where boxes are
 * shown, come up to two warnings and one question. All of it reads the one Recovery value that
 * BatchJournal::recover returns. The answer to the question can still change that value before the
 * caller gets it.
 */
#include "quandor/maintenance/FileChangeRecovery.h"

#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/PutBackReport.h"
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
const QString kUnreadHead = QStringLiteral(
    "Nach einem Abbruch nicht zurückgesetzte Solid Edge-Dateien (Eigenschaften), Journal nicht lesbar; für den "
    "nächsten Start aufbewahrt:");
const QString kLetGo = QStringLiteral("Die Einträge der nicht erreichbaren Dateien wurden verworfen.");

// The tail may be several lines, as the question needs. With head H, paths a and b and tail T, the
// lines are H, blank, a, b, blank, T.
QString boxText(const QString& head, const QStringList& paths, const QStringList& tail)
{
    return (QStringList{head, QString()} + paths + QStringList{QString()} + tail).join(QStringLiteral("\r\n"));
}

}  // namespace file_change_recovery

using namespace file_change_recovery;

filejournal::BatchJournal::Recovery RecoverFileChanges(EventLog& log, const db::Connection& connection)
{
    filejournal::BatchJournal::Recovery recovery = filejournal::BatchJournal::recover(connection, log.PrioDocumentsFolder);
    // With nothing to tell, the protocol is not even opened, so such a start leaves no head in it.
    if (recovery.empty())
        return recovery;
    // A protocol that does not open skips only these lists; the boxes below come all the same.
    if (dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short)) {
        dbimport::protocolFiles(log, kRestoredHead, recovery.restored);
        dbimport::protocolFiles(log, kChangedHead, recovery.changedSince);
        dbimport::protocolFiles(log, kUnreachableHead, recovery.unreachable);
        dbimport::protocolFiles(log, kUnreadHead, recovery.unreadJournals);
    }
    // Without boxes nobody can be asked, so letGo is not reached and the entries of unreachable
    // files stay for the next start.
    if (!dbimport::ShowsBoxes(log))
        return recovery;
    if (!recovery.changedSince.isEmpty())
        log.ui->message(ui::Box{kBoxTitle,
                                boxText(kChangedHead, recovery.changedSince,
                                        {QStringLiteral("Die Dateien und ihre Datensätze bleiben, wie sie sind.")}),
                                ui::Icon::Warning, ui::Buttons::Ok, 0});
    if (!recovery.unreadJournals.isEmpty())
        log.ui->message(ui::Box{kBoxTitle,
                                boxText(kUnreadHead, recovery.unreadJournals,
                                        {QStringLiteral("Die Journale bleiben, wie sie sind.")}),
                                ui::Icon::Warning, ui::Buttons::Ok, 0});
    // The question is put only when a file was unreachable. Yes changes nothing, as the entries
    // are already kept; No runs the block.
    if (!recovery.unreachable.isEmpty() &&
        !log.ui->askYesNo(kBoxTitle, boxText(kUnreachableHead, recovery.unreachable,
                                             {QStringLiteral("Ja =      beim nächsten Start erneut zurücksetzen"),
                                              QStringLiteral("Nein =   Dateien lassen, wie sie sind"), QString(),
                                              QStringLiteral("Beim nächsten Start erneut versuchen?")}))) {
        filejournal::BatchJournal::letGo(recovery);
        // The caller must not take the journals for kept once they are let go. The list of
        // unreachable files stays filled.
        recovery.keptJournals.clear();
        dbimport::writeProtocolLines(log, {kLetGo, QString()});
    }
    return recovery;
}

}  // namespace maintenance
