#pragma once
// Quandor's settings loader: opens the database DbPath names and loads Quandor's
// settings from its settings table into the state.

struct QuandorState;

namespace shell {

// Refuses a write-protected file (its box, false). Otherwise opens the database and
// loads every setting afresh, as a first load would, naming each step in the box of a
// failure, which ends in the module's error box (false). A file without the settings
// table gives its box, an empty DbPath and false. True when every step ran.
bool OpenDatabaseAndLoadSettings(QuandorState& state);

}  // namespace shell
