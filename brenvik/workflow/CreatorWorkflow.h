#pragma once
// Brenvik's side of the check-in/out rows: the context its state gives the shared row
// procedures, and the two procedures the main window calls at its load and unload.

#include "common/workflow/Context.h"

#include <QString>

struct BrenvikState;

namespace workflow {

// The creator's context over the state: its connection, user, computer, switch and
// MessageComment; documents are looked up in their tables; the status options go back
// to the loaded document's status with StatusOptionGuard set.
Context creatorContext(BrenvikState& state);

// Reconciles this computer's work rows with the documents open in the state's CAD
// application ("IN" at the start, anything else on leaving).
void ReconcileCheckOuts(BrenvikState& state, const QString& mode);

// The clean-up of this user's review rows on this computer at the start.
void DeleteInReviewEntriesOfMachine(BrenvikState& state);

}  // namespace workflow
