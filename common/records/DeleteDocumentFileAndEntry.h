#pragma once
// Deleting a document's file together with its database entry, the way a user may, not
// forced: shared by the creator's workbench and the finder's delete panel. File and entry
// go together or not at all, whatever fails and wherever the program ends: the entry's
// rows are deleted in a write transaction, the file (with an assembly's configuration
// file) is set aside before the commit and removed after it, or put back when the commit
// fails (SetAsideFiles.h, which a later start's PutRightLeftDeletions finishes for a
// program killed in between). Only a regular file (no folder, no link) with a CAD
// extension (".par", ".psm", ".asm", ".dft", ".pwd", any case) is deleted; a read-only
// file, or one another holder has open, stays with its entry. No box is shown while the
// transaction is open: the caller tells the outcome.

#include "common/records/DeleteDocumentEntry.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
namespace db { class Connection; }
namespace ui { class Ui; }

namespace records {

// What to delete.
struct FileDeletionRequest {
    DocumentEntry entry;          // the entry and the path its row stores
    EntryLookUp lookUp;           // how its row is found
    bool forwardingRows = false;  // as DeleteDocumentEntry
    QString filePath;             // the file as this computer reaches it
    bool fileWithoutEntry = false;  // the file goes also when no row is found
    QString notesFolder;          // where the set-aside files are noted
    std::function<void()> furtherWrites = nullptr;  // more writes of the deletion, run in its transaction once the row is gone
    // The deletion's judgement, made again first in its transaction: false (what was judged
    // has changed) ends the deletion with Changed, nothing deleted.
    std::function<bool()> stillAsJudged = nullptr;
};

// How a deletion ended.
struct FileDeletion {
    enum class Outcome {
        Deleted,    // file and entry are gone
        NoEntry,    // no row was found: the file is gone with fileWithoutEntry, else nothing is
        FileStays,  // the file could not be deleted, so nothing is
        Changed,    // stillAsJudged refused: nothing is deleted
    };
    Outcome outcome = Outcome::FileStays;
    // The files that stay: the document's with FileStays, else an assembly's configuration
    // file that could not go with it.
    QStringList kept;
};

// Deletes the request's file and entry as above. A failure of the database throws once
// everything is as it was.
FileDeletion DeleteDocumentFileAndEntry(const db::Connection& connection, const FileDeletionRequest& request);

// Whether something stands at path to be deleted (a link counts, which the deletion then
// refuses). A file that is gone, or whose folder is missing, empty or cannot be read, is told
// ("Fehler beim Löschen Datei im Verzeichnis!" with the cause) and gives false.
bool FileIsThereToDelete(ui::Ui& ui, QWidget* window, const QString& path);

// Tells that the file at path stays: "Die Datei konnte nicht gelöscht werden!".
void TellFileStays(ui::Ui& ui, QWidget* window, const QString& path);

}  // namespace records
