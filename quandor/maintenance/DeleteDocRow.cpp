#include "quandor/maintenance/DeleteDocRow.h"

#include "common/fileprops/PropertyNames.h"
#include "common/records/DeleteDocumentEntry.h"
#include "common/startup/Failure.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/os/FilePresence.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/DocNameLookups.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

namespace maintenance {

namespace delete_doc_row {

void reportDeletionFailure(EventLog& log, const QString& title, const QString& text, const std::exception& caught)
{
    log.EventLoggedForFile = true;
    dbimport::ReportStepFailure(log, title, text, dbimport::errorOfStep(log, caught));
}

// The row of the key stays: its own file may still stand in a folder that is missing, empty
// or cannot be read now (a share that is away), so the file in work may be a copy of it.
void reportOutOfReach(EventLog& log, const QString& number, const QString& revision, const QString& storedPath)
{
    log.EventLoggedForFile = true;
    dbimport::ReportStepFailure(
        log, QStringLiteral("Löschen über Dokumentname und Revision"),
        QStringList{QStringLiteral("Dokumentname: ") + number, QStringLiteral("Revision:            ") + revision,
                    QStringLiteral("Pfad- u. Dateiname:"), log.CurrentFullName, QString(),
                    QStringLiteral("Der Eintrag wurde nicht gelöscht: das Verzeichnis der eingetragenen Datei"),
                    storedPath, QStringLiteral("fehlt, ist leer oder kann nicht gelesen werden.")}
            .join(QStringLiteral("\r\n")),
        std::nullopt);
}

// Reads the document number and revision of the file open in properties; a failure is
// reported and gives false.
bool ReadDocNameRevFromFile(EventLog& log, cad::FileProperties& properties, QString& number, QString& revision)
{
    number.clear();
    revision.clear();
    try {
        cad::PropertySet& project = properties.item(QString::fromUtf16(cad::sets::Project));
        number = fileprops::valueText(project.item(fileprops::kDocumentNumberItem).value());
        revision = fileprops::valueText(project.item(fileprops::kRevisionItem).value());
        return true;
    } catch (const std::exception& caught) {
        reportDeletionFailure(
            log, QStringLiteral("Lesen Eigenschaften"),
            QStringList{QStringLiteral("Dokumentname: ") + number, QStringLiteral("Revision:            ") + revision,
                        QStringLiteral("Pfad- u. Dateiname:"), log.CurrentFullName, QString(),
                        QStringLiteral("Fehler beim Lesen der Eigenschaften im zugehörigen Teil!")}
                .join(QStringLiteral("\r\n")),
            caught);
        return false;
    }
}

void DeleteDocRowByFileProperties(RowDeletion& deletion, const QString& path, const QString& table)
{
    EventLog& log = deletion.log;
    try {
        deletion.properties.open(path, true);
    } catch (const std::exception&) {
        deletion.properties.close();
        dbimport::ReportEvent(log,
                              QStringLiteral("Der zugehörige Dokumentname und\r\nRevision konnte nicht gelesen werden."),
                              QStringLiteral("60"));
        return;
    }
    QString number, revision;
    const bool read = ReadDocNameRevFromFile(log, deletion.properties, number, revision);
    deletion.properties.close();
    if (!read || number.isEmpty() || revision.isEmpty())
        return;
    QString outOfReach;
    try {
        int docType = 0;
        dbimport::SetFileTypeFlags(path, deletion.flags, docType);
        // The row and whether its file is gone are judged under the write that deletes it.
        db::Transaction transaction(deletion.connection);
        const auto row = deletion.connection.firstRow(QStringLiteral("SELECT filename FROM ")
                                                          + db::Connection::quoteIdentifier(table)
                                                          + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                                                      {number, revision});
        if (!row)
            return;
        const QString storedPath = row->at(0).toString();
        const os::Presence own = storedPath.isEmpty() ? os::Presence::Gone : os::presenceAt(storedPath);
        if (own == os::Presence::Present)
            return;  // the row is its own file's: this file is a copy
        if (own == os::Presence::Unknown) {
            outOfReach = storedPath;
        } else if (records::DeleteDocumentEntry(deletion.connection, {table, number, revision, storedPath},
                                                records::EntryLookUp::KeyAndPath, false)) {
            transaction.commit();
            dbimport::countFileType(deletion.flags, deletion.entered);
        }
    } catch (const std::exception& caught) {
        reportDeletionFailure(log, QStringLiteral("Löschen über Dokumentname und Revision"),
                              QStringLiteral("Fehler beim Löschen über Dokumentname und Revision!"), caught);
    }
    if (!outOfReach.isEmpty())
        reportOutOfReach(log, number, revision, outOfReach);
}

}  // namespace delete_doc_row

using namespace delete_doc_row;

void DeleteDocRowByPath(RowDeletion& deletion, const QString& path)
{
    QString table;
    try {
        table = dbimport::docNameTableOf(path, deletion.saveTable);
        if (table.isEmpty())
            throw runtime::Error(startup::kProgramErrorNumber, deletion.log.ui->programName(),
                                 QStringLiteral("Falsche Datei-Endung!"));
        if (records::DeleteDocumentEntry(deletion.connection, {table, QString(), QString(), path},
                                         records::EntryLookUp::Path, false)) {
            dbimport::countFileType(deletion.flags, deletion.entered);
            return;
        }
    } catch (const std::exception& caught) {
        reportDeletionFailure(deletion.log, QStringLiteral("Fehler beim Löschen"),
                              QStringLiteral("Fehler beim Löschen aus Datenbank über den Pfad-u. Dateinamen!"), caught);
        return;
    }
    DeleteDocRowByFileProperties(deletion, path, table);
}

}  // namespace maintenance
