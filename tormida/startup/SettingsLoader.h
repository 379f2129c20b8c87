#pragma once
// The finder's settings loader: opens a database and loads every setting and right of
// the user from the settings table Ini into a fresh set of settings, which the state
// takes only when every step succeeded.

#include "tormida/startup/LoaderStep.h"

#include <vector>

class QString;
struct TormidaState;

namespace startup {

// The steps after the rights, in the order they run: names, office plot rows, switches,
// tree options, the user's plot-list choices and plot defaults, saved filters.
const std::vector<LoaderStep>& laterLoaderSteps();

// Opens dbPath on a new connection and runs the steps: the test for the table Ini, the
// user's rights (a new user's rows and welcome), then laterSteps. True when every step
// ran: the state then holds dbPath as DbPath, the new connection and the new settings.
// False after the missing-table box or after the box naming the failed step and the
// error box; the state keeps its connection, settings and DbPath, while rows written
// before the failure stay written.
bool OpenDatabaseAndLoadSettings(TormidaState& state, const QString& dbPath,
                                 const std::vector<LoaderStep>& laterSteps = laterLoaderSteps());

}  // namespace startup
