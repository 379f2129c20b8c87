#pragma once
// The progress of an offline order, kept in its protocol while it runs: a line for every
// row that is done, written before the next row starts, so that an executor that takes
// up an ended executor's claim runs only the rows not done. The lines begin with no "||",
// so every reader of protocols passes them by like the other notes.

#include <QDateTime>
#include <QSet>
#include <QString>

namespace os { class OpenFolder; }

namespace orders {

// The line that records row (counted from 1 in the order file) done at when.
QString RowDoneLine(int row, const QDateTime& when);

// What a protocol tells of its order's progress.
struct OrderProgress {
    bool readable = false;  // the protocol was there and could be read
    bool closed = false;    // its status is done or faulty: the order has ended
    QSet<int> doneRows;     // the rows recorded done
};

// The progress the protocol name of folder records.
OrderProgress ReadOrderProgress(const os::OpenFolder& folder, const QString& name);
// Whether the first line of the protocol name of folder reads done or faulty.
bool ReadsClosed(const os::OpenFolder& folder, const QString& name);

// Records row done in the protocol name of folder: appended where this program may write
// the file (not waiting for the disk), else rewritten through a temporary file; false when
// neither could be done or the protocol no longer reads open.
bool RecordRowDone(const os::OpenFolder& folder, const QString& name, int row, const QDateTime& when);

}  // namespace orders
