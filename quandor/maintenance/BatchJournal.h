#pragma once
// The journal of a batch of file changes, kept in a folder beside the run's other local
// files so that a sudden end cannot leave files changed whose rows were never committed:
// before a file of the batch is saved, its former bytes and its path are written into the
// journal, and after the save the size and hash of what the batch wrote; the batch's
// transaction carries a marker row in 'Ini' naming the journal, so that the marker is
// there exactly when the batch committed. After the commit the journal and the marker go.
// A journal found at the next start tells by its marker whether its batch committed; if
// not, each of its files that still holds what the batch wrote gets its former bytes back.
// Every batch has a journal folder of its own, so that journals of several databases wait
// side by side until their database is open again.

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace maintenance {

class BatchJournal {
public:
    // A journal in folder (a subfolder of its own there); nothing is written yet.
    BatchJournal(const db::Connection& connection, const QString& folder);

    // Begins the journal of a new batch: its folder and name, and the marker row, which
    // must be written inside the batch's transaction (not inside a file's savepoint).
    void begin();
    // Notes that path is about to be saved: the first time in the batch with its former
    // bytes before.
    void record(const QString& path, const QByteArray& before);
    // Notes what path holds after the batch saved it (its size and hash). A note that
    // cannot be made leaves the save counted as cut short, which the recovery puts back.
    void saved(const QString& path);
    // Removes the journal and its marker after the batch committed, or rolled back and
    // put its files back itself.
    void end();

    // What a recovery found for the files of uncommitted batches.
    struct Recovery {
        QStringList restored;      // given their former bytes back
        QStringList changedSince;  // saved by someone else since the batch: left as they are
        QStringList unreachable;   // could not be read or written: their entries are kept
        QStringList keptJournals;  // the journal folders that keep those entries
    };
    // Puts back the files of the journals left in folder by batches on connection's
    // database that never committed, and removes those journals, except for the entries
    // of files that could not be put back. Journals of other databases stay.
    static Recovery recover(const db::Connection& connection, const QString& folder);
    // Removes the journals a recovery kept, once the user has let their files go.
    static void letGo(const Recovery& recovery);

private:
    void appendLine(const QString& line);

    db::Connection connection_;
    QString folder_;   // the folder of every batch's journal
    QString journal_;  // the running journal's folder; empty while none is written
    QString id_;       // the name of the running journal
    int files_ = 0;
    QSet<QString> recorded_;  // the paths whose former bytes the running journal holds
};

}  // namespace maintenance
