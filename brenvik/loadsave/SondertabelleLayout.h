#pragma once
// The workbench's layout for new entries in one of the three special tables, and back.

struct BrenvikState;

namespace loadsave {

// Nothing while the workbench is not loaded. True: the special-table labels with the
// target's display name, the name field lower, revision fields, revision grid, status,
// workflow and take-over frames hidden, the tabs 4 to 6 and top buttons 4 to 13 hidden.
// False: the standard layout back, the top toolbar in its no-document state; the
// take-over controls of the first part stay hidden. Failures go to the caller.
void LayoutForSpecialTable(BrenvikState& state, bool special);

}  // namespace loadsave
