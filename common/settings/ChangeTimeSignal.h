#pragma once
// The change-time signal between the programs: the suite-wide 'WriteDB' rows of Ini hold,
// per document table key ('PART', 'DRAFT', 'ASSEMB', 'SHEETM', 'WELD'), the time of the
// last write into that table plus one minute as a German general date text. The signal
// works only while the group holds at least five distinct key and value pairs.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

namespace settings {

// Stores the current time plus one minute in the first row whose key, in capitals, is
// key; writes nothing when the group holds fewer than five rows or no row of the key.
// Throws db::Error.
void writeChangeTime(const db::Connection& connection, const QString& key);

// True when the group holds at least five rows and a row of key (in capitals); then
// changeTime is its stored time, or the zero date when the value is no date. False,
// with the zero date, otherwise and on any failure.
bool ReadChangeTimes(const db::Connection& connection, const QString& key, QDateTime& changeTime);

}  // namespace settings
