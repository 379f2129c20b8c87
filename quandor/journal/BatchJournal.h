#pragma once
// The journal through which Quandor's runs change CAD files, kept in a private folder
// beside the run's other local files so that no end of a run can leave a file changed
// whose rows were never committed. Right before a file is replaced, its former bytes
// (the first time in the run) and the size and hash of the bytes about to be written go
// into the journal; the run's transaction carries a marker row in 'Ini' naming the
// journal, so that the marker is there exactly when the run committed. After the commit
// the journal and the marker go. A batch of many files need not wait for the disk at each
// save: its saves stage their new bytes beside their files, the journal holds the files
// and places them together once their notes are on the disk, before the batch commits.
// A running journal is held by a lock that the kernel lets go when the process ends; a
// journal nobody holds tells by its marker whether its run committed, and if not, each of
// its files that still holds what the run wrote gets its former bytes back. The same
// put-back serves a run whose commit failed. Every run has a journal folder of its own,
// so that journals of several databases wait side by side until their database is open.

#include "platform/cad/BeforeWrite.h"
#include "platform/cad/BulkSaves.h"
#include "platform/cad/LockedFile.h"
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace cad {
class FileProperties;
}  // namespace cad

namespace os {
class InstanceLock;
class OpenFolder;
}  // namespace os

namespace filejournal {

class BatchJournal {
public:
    // A journal in folder (a subfolder of its own there); nothing is written yet.
    BatchJournal(const db::Connection& connection, const QString& folder);
    // Lets go of the journal's lock; a journal not ended stays for the next recovery.
    ~BatchJournal();
    BatchJournal(const BatchJournal&) = delete;
    BatchJournal& operator=(const BatchJournal&) = delete;

    // Begins the journal of a new run: its folder, held locked, and the marker row, which
    // must be written inside the run's open transaction (not inside a file's savepoint).
    void begin();
    // True between begin() and the end of the journal.
    bool isOpen() const { return !id_.isEmpty(); }
    // Notes that path, holding before, is about to be replaced with after: the first
    // time in the run with a copy of before. The note is on the disk when this returns.
    // Throws when the note cannot be made.
    void record(const QString& path, const QByteArray& before, const QByteArray& after);
    // What a save tells before it replaces its file: record()ed in this journal.
    cad::BeforeWrite recorder();
    // Has every later save of properties noted like record() without waiting for the disk
    // (placeHeld() does that once for many files) and only stage its file's new bytes,
    // the file then held here, staged and locked, until placeHeld().
    void stageSaves(cad::FileProperties& properties);
    // Writes the notes to the disk, then places every held file's staged bytes; their
    // folders are flushed at settle(). Throws when a note or a file fails: the files held
    // after it are dropped, not placed.
    void placeHeld();
    // Places every held file, then flushes the folders of all placed since the last
    // settle(): what a commit that tells of them needs on the disk first. Throws as
    // placeHeld() does, and when a folder's flush failed (its cause named).
    void settle();
    // True when a held file is the one path leads to.
    bool holds(const QString& path) const;
    // How many files are held.
    int heldCount() const { return int(held_.size()); }
    // Removes the journal and its marker after the run committed; files still held are
    // dropped, so the run places them before its commit.
    void end();

    // What a put-back found for the files of a run that did not commit.
    struct Recovery {
        QStringList restored;      // hold their former bytes again
        QStringList changedSince;  // saved by someone else since the run: left as they are
        QStringList unreachable;   // could not be read or written: their entries are kept
        QStringList keptJournals;  // the journal folders that keep those entries
        // Journals with a record that could not be read: nothing of them put back, each
        // kept whole for the next start.
        QStringList unreadJournals;
        // True when the put-back found nothing to tell.
        bool empty() const
        {
            return restored.isEmpty() && changedSince.isEmpty() && unreachable.isEmpty() && unreadJournals.isEmpty();
        }
    };
    // Puts back the files of the open journal after its run's transaction rolled back,
    // and ends the journal; the entries of files that could not be put back stay for the
    // next start.
    Recovery undo();
    // Puts back the files of the journals in folder that nobody holds, left by runs on
    // connection's database that never committed, and removes those journals, except for
    // the entries of files that could not be put back. Journals of other databases stay.
    // A journal left by a version that wrote names raw is read and put back the same way.
    static Recovery recover(const db::Connection& connection, const QString& folder);
    // Removes the journals a recovery kept, once the user has let their files go.
    static void letGo(const Recovery& recovery);

private:
    // Notes a save as record() does; with wait false the note may still be on its way to the disk.
    void note(const QString& path, const QByteArray& before, const QByteArray& after, bool wait);
    // Writes the notes still on their way to the disk; throws when that fails.
    void syncNotes();

    // A file whose staged bytes wait for their note to reach the disk.
    struct Held {
        cad::LockedFile file;
        cad::LockedFile::Identity identity;
    };

    db::Connection connection_;
    QString folder_;   // the folder of every run's journal
    std::unique_ptr<os::OpenFolder> journal_;  // the open journal's folder
    QString id_;       // the name of the open journal; empty while none is open
    std::unique_ptr<os::InstanceLock> lock_;
    bool broken_ = false;  // a note failed, so the journal's end may be cut
    int brokenBy_ = 0;     // why it failed (an errno)
    QStringList recorded_;  // the paths whose former bytes the open journal holds
    cad::BulkSaves placed_;  // the folders of the files placed and not flushed yet
    bool unsyncedName_ = false;    // the journal's name file not yet on the disk
    bool unsyncedCopies_ = false;  // notes in the copies file not yet on the disk
    bool unsyncedList_ = false;    // notes in the list not yet on the disk
    bool unsyncedFolders_ = false; // the journal's folder and its name not yet on the disk
    std::vector<Held> held_;
};

}  // namespace filejournal
