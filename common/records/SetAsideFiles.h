#pragma once
// Files set aside for a deletion whose database write decides their end. Each file is
// renamed, under the lock that keeps the suite's other holders out and after a held note
// has recorded it (platform/os/HeldNote.h), to a hidden name in its own folder. After the
// write committed the set-aside files are removed; when it failed they are put back. A
// program killed in between leaves its notes, and PutRightLeftDeletions at a later start
// settles each file by its entry: the row the deletion took (its key and path, in the
// note) still standing means the write never committed, so the file is put back; without
// it the file goes, whatever other row names the path since. A deletion of a file alone
// took no row: its file goes. A hidden name not found settles its note only where the row
// is gone or the file is back under its name: its folder may be a share that is away.

#include "common/records/DeleteDocumentEntry.h"
#include "platform/cad/LockedFile.h"
#include "platform/os/HeldNote.h"
#include "platform/os/OpenFolder.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;
namespace db { class Connection; }
namespace ui { class Ui; }

namespace records {

// Where this user's deletions on the computer named computerName note their set-aside files.
QString setAsideNotesFolder(const QString& computerName);

// What a deletion's files belong to: the database file, the document table, the path
// the entry's row stores and the key of the row the deletion takes (none for a file alone).
struct SetAsideEntry {
    QString database;
    QString table;
    QString path;
    std::optional<DeletedEntry> row{};
};

class SetAsideFiles {
public:
    // Files of entry, noted in notesFolder.
    SetAsideFiles(QString notesFolder, SetAsideEntry entry);
    // Puts back what is still set aside: the write ended without a word on its outcome.
    ~SetAsideFiles();
    SetAsideFiles(const SetAsideFiles&) = delete;
    SetAsideFiles& operator=(const SetAsideFiles&) = delete;

    enum class Outcome {
        Done,     // the file is set aside
        Missing,  // the file is gone: its folder was listed without it
        Refused,  // the file stays: no regular file, read-only, held by another, or not set aside
    };
    // Sets the regular file at path (never a link) aside, holding it locked for writing
    // until it is removed or put back. Its hidden name fits the folder's longest name.
    // Missing only where the file is gone (os::presenceAt), else Refused.
    Outcome setAside(const QString& path);
    // Removes the set-aside files: the write committed. A file that would not go keeps its
    // note for a later start.
    void remove();
    // Puts the set-aside files back under their names: the write failed. A file whose name
    // was taken meanwhile keeps its note for a later start.
    void putBack();

private:
    struct File {
        cad::LockedFile lock;
        os::HeldNote note;
        os::OpenFolder folder;
        QString name;
        QString asideName;
    };

    QString notesFolder_;
    SetAsideEntry entry_;
    std::vector<File> files_;
};

// What settling the set-asides of ended deletions did, each list by the files' paths.
struct LeftDeletions {
    QStringList putBack;    // their rows stand: back under their names
    QStringList removed;    // their rows are gone: the files too
    QStringList unsettled;  // out of reach or their names taken since: their notes stay for the next start
};

// Settles the set-asides that ended deletions on connection's database left in
// notesFolder; those of another database stay for a start on it.
LeftDeletions PutRightLeftDeletions(const db::Connection& connection, const QString& notesFolder);

// A program's start: settles what this user's deletions on this computer left, and names
// the files it could not settle in a box.
void SettleLeftDeletions(ui::Ui& ui, QWidget* window, const db::Connection& connection, const QString& computerName);

}  // namespace records
