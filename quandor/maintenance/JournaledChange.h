#pragma once
// A change of files and their rows outside a batch, through the journal: the journal
// begins right before the first save, inside the open transaction or, when none is
// open, inside one of its own; commit() commits the rows and ends the journal. A change
// that does not commit puts its files back (BatchJournal::undo) and protocols what it
// could not put back, which the journal keeps for the next start.

#include "platform/cad/BeforeWrite.h"
#include "platform/db/Transaction.h"
#include "quandor/journal/BatchJournal.h"

#include <QString>

#include <optional>

struct EventLog;

namespace maintenance {

class JournaledChange {
public:
    // A change on connection, journaled in log's local folder.
    JournaledChange(EventLog& log, const db::Connection& connection);
    // Puts the files back unless the change committed.
    ~JournaledChange();
    JournaledChange(const JournaledChange&) = delete;
    JournaledChange& operator=(const JournaledChange&) = delete;

    // What a save tells before it replaces its file: recorded in the journal.
    cad::BeforeWrite beforeWrite();
    // Commits rows (none: the change's own transaction), then ends the journal. When the
    // commit fails, the files are put back and the failure is thrown on.
    void commit(db::Transaction* rows = nullptr);
    // Rolls back the change's own transaction and puts the files back now, so that a box
    // may follow.
    void undo();

private:
    EventLog& log_;
    db::Connection connection_;
    filejournal::BatchJournal journal_;
    std::optional<db::Transaction> own_;
};

}  // namespace maintenance
