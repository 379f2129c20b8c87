#pragma once
// What the shared check-in/out rows need of the finder: its connection, user, computer,
// switch and message comment, and its look-up of a document by full path.

#include "common/workflow/Context.h"

struct TormidaState;

namespace mainwindow {

// The finder's context on state (which must outlive it). The look-up gives the name and
// revision of the document whose path equals the full path, without regard to case; a
// failing query gives nullopt without a box, as the callers clear such errors.
workflow::Context finderContext(TormidaState& state);

}  // namespace mainwindow
