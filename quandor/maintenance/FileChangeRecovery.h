#pragma once
// At the start of the program and after a switch of the database: the batches of file
// changes that a sudden end left uncommitted are undone, and what could not be undone is
// reported.

#include "quandor/journal/BatchJournal.h"

struct EventLog;

namespace maintenance {

// Undoes the uncommitted batches in the journals of log's local folder on connection's
// database and writes into the event protocol the files put back, the files saved by
// someone else since (left as they are, their rows too) and the files that could not be
// reached (their entries kept for the next start), and the journals that could not be read
// (kept whole). Where the event mode shows boxes, once every write is done, a box names
// the files changed since, one the journals not read, and a question asks whether the
// unreachable files are tried again at the next start or let go.
filejournal::BatchJournal::Recovery RecoverFileChanges(EventLog& log, const db::Connection& connection);

}  // namespace maintenance
