#pragma once
// The progress of an offline order, kept in its protocol while it runs: a line for every
// row that is done, written before the next row starts, so that an executor that takes
// up an ended executor's claim runs only the rows not done. The lines begin with no "||",
// so every reader of protocols passes them by like the other notes.
//
// Whether a protocol still takes progress depends on the status its writer gives it while
// the order waits: every offline order is written open ("0"); the finder's mail order
// "E-MailM" reads done ("1") once its mail is handed over, before its receivers are
// entered, so only an executor's (or an order manager's) done stamp, or a faulty one,
// ends it.

#include "platform/os/OpenFolder.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orders {

// The line that records row (counted from 1 in the order file) done at when, naming the file
// it made when made is given.
QString RowDoneLine(int row, const QDateTime& when, const QString& made = {});

// What a protocol tells of its order's progress.
struct OrderProgress {
    bool readable = false;  // the protocol was there and could be read
    bool closed = false;    // its order has ended, by the status its writer gives it (see above)
    QSet<int> doneRows;     // the rows recorded done
};

// The progress the protocol name of folder records.
OrderProgress ReadOrderProgress(const os::OpenFolder& folder, const QString& name);
// Whether the protocol name of folder reads its order ended (OrderEnded); false when it
// cannot be read.
bool ReadsClosed(const os::OpenFolder& folder, const QString& name);

// How a protocol stood when a run judged it.
enum class ProtocolStanding { Missing, Open, Ended, Unreadable };

// How the protocol name of folder stands now: a mail order's protocol is read whole,
// another's only as far as its first line.
ProtocolStanding JudgeProtocol(const os::OpenFolder& folder, const QString& name);

// An order's protocol as a run records its rows in it: found and judged once, when the
// run claims the order, then each done row's line appended through the folder opened
// then, its path not resolved and its first line not read again.
class ProgressRecord {
public:
    // The protocol name of folder, standing as judged (JudgeProtocol, ReadOrderProgress).
    ProgressRecord(os::OpenFolder folder, const QString& name, ProtocolStanding standing);

    // Records row done at when (naming the file it made, when given): true without a protocol
    // (then, or gone since); false when it read ended or unreadable when judged (errno 0), or
    // neither an append nor a rewrite took the line (errno telling why).
    bool record(int row, const QDateTime& when, const QString& made = {}) const;

private:
    os::OpenFolder folder_;
    QString name_;
    ProtocolStanding standing_;
};

}  // namespace orders
