#pragma once
// The steps of Quandor's settings loader that are its own: the user's rights rows and
// the first-load values of the general settings and of the working folder. Each throws
// on a failure, which the loader reports naming its step.

struct QuandorState;
namespace db { class Recordset; }

namespace shell {

// Opens the user's 'Berechtigung' rows; false when the file has no settings table of the
// suite; any other failure (a lock) throws.
bool openRightsRows(db::Recordset& rights, const QuandorState& state);
// A new user: the six rights rows and the two 'Sicherung' rows in one transaction
// (unless another program entered rights meanwhile), then the welcome box.
void enterNewUserRights(QuandorState& state);
// An existing user: every status counts as granted for Quandor, the rows stay as they
// are. The notice when fewer than five rights were granted; a missing '5_Status' row is
// added.
void checkExistingRights(QuandorState& state, db::Recordset& rights);
// 'abstatus', 'diffuhr', 'revtrennbez' and 'zusdokutrenn' of the group 'Allgemein';
// without the group the warning and the defaults 0, 1, "-", "A", "@".
void readGeneralValues(QuandorState& state);
// The user's working folder ('Sicherung'/'SpeichernIn', Feld5 of the first row) when it
// exists, else the local documents folder.
void readStartFolder(QuandorState& state);

}  // namespace shell
