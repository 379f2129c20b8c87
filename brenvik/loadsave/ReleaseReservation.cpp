/*
 * Deletes the reserved rows and drops the flag, so that a further call does nothing until the flag
 * is set again.
 */
#include "brenvik/loadsave/ReleaseReservation.h"

#include "brenvik/records/DocumentDeletes.h"
#include "brenvik/startup/BrenvikState.h"

namespace loadsave {

void ReleaseReservation(BrenvikState& state)
{
    if (!state.AssistantReserved)
        return;
    if (!state.ReservedDokuBez.isEmpty()) {
        if (state.ReservedRevBez.isEmpty())
            state.ReservedRevBez = state.RevNullBez;
        records::DeleteReservation(state, state.ReservedTable, state.ReservedDokuBez, state.ReservedRevBez);
    }
    state.AssistantReserved = false;
}

}  // namespace loadsave
