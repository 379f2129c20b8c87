#pragma once
// Numbered events of Quandor's bulk runs: each goes into the event protocol as a block
// and, in the show-and-log mode, into a box whose Cancel asks the run to pause.

#include <QString>

#include <cstdint>

struct EventLog;

namespace dbimport {

// Reports event number (decimal text) with message; entered, when not empty, is shown
// as what was already entered. Writes the block (and, after a Cancel in the box, the
// answer) into the protocol; Cancel latches RunAbortRequested and clears FileEntryOk.
void ReportEvent(EventLog& log, const QString& message, const QString& number, const QString& entered = QString());
// Writes the nine-line block of an event. A failing write is reported (warning in the
// show-and-log mode, failure entry, module's error box).
void WriteEventEntry(EventLog& log, int16_t number, const QString& message);
// Whether a report asked the run to pause since the run last asked; clears the request.
bool takeRunAbortRequest(EventLog& log);

}  // namespace dbimport
