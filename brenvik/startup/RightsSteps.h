#pragma once
// The settings loader's rights steps: the user's 'Berechtigung' rows of Ini, one per
// document status with the right in Feld4 and the finder's delete right in Feld5.

struct BrenvikState;
namespace db { class Recordset; }

namespace startup {

// Opens the user's rights rows into rights; false when the database has no settings table
// of the suite; any other failure (a lock) throws.
bool openRightsRows(db::Recordset& rights, const BrenvikState& state);

// A new user: writes the six rights rows and the first 'Sicherung'/'BearbeitenVon' row in
// one transaction (unless another program wrote rights meanwhile), sets every property
// mark and shows the welcome box.
void enterNewUserRights(BrenvikState& state);

// An existing user: the sum of the rows keyed '0_Status' to '5_Status' (any letter case),
// each Feld4 as a 16-bit integer or 0 when not numeric. A Null key or a value beyond
// 16 bits throws.
int sumRights(BrenvikState& state, db::Recordset& rights);

// Shows the notice when the sum is below 6, then adds a missing '5_Status' row.
void evaluateRights(BrenvikState& state, int rightsSum);

}  // namespace startup
