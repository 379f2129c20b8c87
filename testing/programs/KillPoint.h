#pragma once
// A kill point of the drivers: from the call on, the kernel itself ends the process
// (SIGSYS) when it next removes a name through a folder's descriptor, as the door removes
// a set-aside file once its deletion committed. Removals by path (a database's journal)
// pass, so the commit before it is whole.

namespace signaldriver {

// The exit code of a driver on a system that sets no kill point: its test is skipped.
inline constexpr int kNoKillPoint = 5;

// Sets the kill point; ends the driver with kNoKillPoint where the system offers none.
void endAtTheNextRemovalInAFolder();

}  // namespace signaldriver
