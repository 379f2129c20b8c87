#pragma once
// The lists of the users panel: the documents in work or in review with their notify marks,
// this user's rows on this computer, and a document's row found in a browser table by name
// and revision.

#include "common/mainwindow/CheckInOutWatch.h"

#include <QString>

#include <cstdint>
#include <memory>

struct TormidaState;
namespace db {
class Recordset;
}

namespace workflow {

// The kinds a users list shows.
enum class UsersView { InWork, InReview };

// A new, open, empty users list without connection: Message, DokuBezNutzer, RevBezNutzer,
// DateinameNutzer, ADNutzer (integer), AnwenderNutzer, RechnerNutzer, DateTimeNutzer (date),
// filenameNutzer, KommentarNutzer.
std::shared_ptr<db::Recordset> BuildUsersRecordset();

// The users list of the view: every CheckInOut row of kind 1 (in work) or 2 (in review),
// this user's rows on this computer only withOwn, "J" in Message for a path in the view's
// watch list (compared exactly), else "N". Empty while check-in/out is off. A failure is
// reported and gives null.
std::shared_ptr<db::Recordset> ListUsersEntries(TormidaState& state, UsersView view, bool withOwn);

// True when a slot of the watch list holds the path, compared exactly.
bool CheckNotifyMark(const mainwindow::WatchList& list, const QString& path);

// This user's rows on this computer, updatable: kind 1, kind 2 or every kind by the two
// boxes (one at least ticked); its first row current. Null while check-in/out is off, or
// after a reported failure.
std::shared_ptr<db::Recordset> ListEntriesOfComputer(TormidaState& state, bool inWork, bool inReview);

// Deletes every row of the computer list from CheckInOut, in one transaction; a row that
// another workstation changed or deleted since the list was read is left alone. A failure
// is reported; nothing is deleted then. False when the list no longer shows the table (a
// row left alone, or a failure).
bool DeleteEntriesOfComputer(TormidaState& state, db::Recordset& rows);

// The lowest free slot of a watch list; -1 when all 100 are taken.
int freeWatchSlot(const mainwindow::WatchList& list);

// Makes the row of name and revision (both without regard to case) current in table:
// true when found. Otherwise, and for an empty name, revision or table, the first row
// stays or becomes current and the result is false. A failure is reported and gives false.
bool FindDocumentRow(TormidaState& state, const QString& name, const QString& revision, db::Recordset& table);

}  // namespace workflow
