#pragma once
// The journal of a batch of file changes, kept in a folder beside the run's other local
// files so that a sudden end cannot leave files changed whose rows were never committed:
// before a file of the batch is saved, its former bytes and its path are written into the
// journal; the batch's transaction carries a marker row in 'Ini' naming the journal, so
// that the marker is there exactly when the batch committed. After the commit the journal
// and the marker go. A journal found at the next start tells by its marker whether its
// batch committed; if not, its files get their former bytes back.

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace maintenance {

class BatchJournal {
public:
    // A journal in folder (its own subfolder there); nothing is written yet.
    BatchJournal(const db::Connection& connection, const QString& folder);

    // Begins the journal of a new batch: its folder and name, and the marker row, which
    // must be written inside the batch's transaction (not inside a file's savepoint).
    void begin();
    // Writes the former bytes of path into the journal before path is saved.
    void record(const QString& path, const QByteArray& before);
    // Removes the journal and its marker after the batch committed, or rolled back and
    // put its files back itself.
    void end();

    // Puts back the files of a journal left in folder by a batch on connection's database
    // that never committed, and removes the journal; returns the paths put back (none when
    // the batch committed). A journal of another database stays.
    static QStringList recover(const db::Connection& connection, const QString& folder);

private:
    db::Connection connection_;
    QString folder_;
    QString id_;  // the name of the running journal; empty while none is written
    int files_ = 0;
};

}  // namespace maintenance
