#pragma once
// Giving back the naming assistant's reservation that no document took over.

struct BrenvikState;

namespace loadsave {

// While AssistantReserved is set: deletes the reserved rows (an empty reserved revision
// stands for RevNullBez) when a name is reserved, then clears the flag. A failing delete
// reports itself and the flag is cleared all the same.
void ReleaseReservation(BrenvikState& state);

}  // namespace loadsave
