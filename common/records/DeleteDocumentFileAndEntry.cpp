/*
 * Deletes a document's row and its file as one unit. The row goes first, inside an open
 * transaction; the files are then set aside, the transaction is committed, and only after that are
 * the set-aside files removed. Leaving before the commit gives up both halves. The two message
 * functions stand apart from the deletion, so a caller can look for the file before it and tell a
 * refusal after it.
 */
#include "common/records/DeleteDocumentFileAndEntry.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/SetAsideFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/os/FilePresence.h"
#include "platform/ui/Ui.h"

namespace records {

namespace delete_document_file_and_entry {

// The configuration file of an assembly: the path with "cfg" for its last three characters.
QString configurationOf(const QString& path)
{
    // "Getriebe.ASM" becomes "Getriebe.cfg"; for other endings the empty result means there is no
    // second file.
    return path.endsWith(QStringLiteral(".asm"), Qt::CaseInsensitive) ? path.left(path.size() - 3) + QStringLiteral("cfg")
                                                                       : QString();
}

}  // namespace delete_document_file_and_entry

FileDeletion DeleteDocumentFileAndEntry(const db::Connection& connection, const FileDeletionRequest& request)
{
    using namespace delete_document_file_and_entry;
    using Outcome = FileDeletion::Outcome;
    FileDeletion deletion;
    db::Transaction transaction(connection);
    if (request.stillAsJudged && !request.stillAsJudged())
        return {Outcome::Changed, {}};
    const std::optional<DeletedEntry> row =
        DeleteDocumentEntry(connection, request.entry, request.lookUp, request.forwardingRows);
    const bool found = row.has_value();
    if (!found && !request.fileWithoutEntry)
        return {Outcome::NoEntry, {}};
    if (found && request.furtherWrites)
        request.furtherWrites();
    // Declared after the transaction, so on an early return or a throw it is destroyed first,
    // before the transaction ends.
    SetAsideFiles files(request.notesFolder, {connection.path(), request.entry.table, request.entry.path, row});
    // The extension is tested first, so a file of another kind is refused without being touched.
    if (DocTypeOfExtension(request.filePath) == kDocTypeNone
        || files.setAside(request.filePath) == SetAsideFiles::Outcome::Refused)
        return {Outcome::FileStays, {request.filePath}};
    const QString configuration = configurationOf(request.filePath);
    // A refused configuration file does not stop the deletion; it is only reported as kept.
    if (!configuration.isEmpty() && files.setAside(configuration) == SetAsideFiles::Outcome::Refused)
        deletion.kept << configuration;
    // The order matters: until the commit succeeds the files must still exist to be put back.
    transaction.commit();
    files.remove();
    deletion.outcome = found ? Outcome::Deleted : Outcome::NoEntry;
    return deletion;
}

bool FileIsThereToDelete(ui::Ui& ui, QWidget* window, const QString& path)
{
    const os::Presence presence = os::presenceAt(path);
    if (presence == os::Presence::Present)
        return true;
    // Reached for Gone and for any other presence that is not Present; the two differ only in the
    // cause named.
    ui.focus(window);
    ui.inform(QStringLiteral("Fehler Löschen"),
              QStringLiteral("Fehler beim Löschen Datei im Verzeichnis!\r\n\r\n") + path
                  + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n")
                  + (presence == os::Presence::Gone ? QStringLiteral("Datei ist nicht vorhanden.")
                                                    : QStringLiteral("Das Verzeichnis fehlt, ist leer oder kann nicht gelesen werden.")),
              ui::Icon::Warning);
    return false;
}

void TellFileStays(ui::Ui& ui, QWidget* window, const QString& path)
{
    ui.focus(window);
    ui.message(ui::Box{QStringLiteral("Fehler: Löschen Datei"),
                       path + QStringLiteral("\r\n\r\nDie Datei konnte nicht gelöscht werden!\r\n\r\n"
                                             "Mögliche Ursache:\r\n- Datei ist in Bearbeitung."),
                       ui::Icon::Warning, ui::Buttons::Ok, 0});
}

}  // namespace records
