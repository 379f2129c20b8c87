#pragma once
// The loader's steps on the user's rights per status: the test that the file is a
// database of the suite, a new user's rights rows and welcome, a known user's rights,
// and the conditions on Status they give.

#include <QString>

namespace db {
class Recordset;
}
struct FinderSettings;
struct TormidaState;

namespace startup {

// Opens the user's 'Berechtigung' rows in the order they were written; false when the
// file has no table Ini of the suite; any other failure (a lock) throws.
bool openRightsRows(db::Recordset& rights, const TormidaState& state, const FinderSettings& fresh);
// A new user: in one transaction, unless another program has entered the user's rights
// meanwhile, the six rights rows (states 3 and 4 shown, no delete right) and the two
// 'Sicherung' rows; the rights in memory; then the welcome box.
void enterNewUserRights(const TormidaState& state, FinderSettings& fresh);
// A known user: each row whose Feld3 is '0_Status' to '5_Status' in any case sets the
// status's visibility and delete right (a text that is no number counts 0); an empty
// Feld3 and a number beyond 16 bits throw.
void readUserRights(const TormidaState& state, FinderSettings& fresh, db::Recordset& rights);
// RightsClause and RightsAndClause from the states whose visibility is exactly 1: empty
// when all six are, a condition that admits no row when none is.
void evaluateRights(FinderSettings& fresh);
// The welcome text of a new user, line by line.
QString newUserWelcomeText(const QString& userName);

}  // namespace startup
