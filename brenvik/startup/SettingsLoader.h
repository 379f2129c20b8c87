#pragma once
// The settings loader: opens the database of DbPath as a new DbConnection and loads every
// setting and right of the user from the settings table Ini into the state it is handed,
// so that a database switch can load into a fresh state and take it only on success.

#include "brenvik/startup/SettingsSteps.h"

#include <vector>

struct BrenvikState;

namespace startup {

// Runs the loader's steps in order: the connection, the user's rights (a new user's rows
// and welcome, a missing '5_Status' row), then laterSteps. True when every step ran.
// False after the missing-table box (DbPath then emptied) or after the error box that
// names the failed step; rows written before a failure stay written.
bool OpenDatabaseAndLoadSettings(BrenvikState& state,
                                 const std::vector<SettingsStep>& laterSteps = settingsSteps());

}  // namespace startup
