#pragma once
// The event protocol's account of files a run put back through its journal.

#include "quandor/journal/BatchJournal.h"

#include <QString>
#include <QStringList>

struct EventLog;

namespace dbimport {

// Writes head, the paths and an empty line into the protocol; nothing without paths.
void protocolFiles(EventLog& log, const QString& head, const QStringList& paths);
// Writes into the event protocol what the put-back after a failed commit left: the files
// saved by someone else meanwhile, those kept for the next start and the journals that
// could not be read (kept whole).
void ReportPutBack(EventLog& log, const filejournal::BatchJournal::Recovery& recovery);

}  // namespace dbimport
