#pragma once
// Telling a running process from one that has ended and whose id was handed on.

#include <QtGlobal>

#include <optional>

namespace os {

// When the process with that id started (clock ticks since boot), or nothing when no
// such process runs; a process that has ended but is not yet reaped counts as ended.
std::optional<quint64> processStartTime(qint64 pid);
// Whether the process with that id that started at start (as processStartTime tells it)
// still runs: false once it ended, also when its id went to another process since.
bool processRuns(qint64 pid, quint64 start);

}  // namespace os
