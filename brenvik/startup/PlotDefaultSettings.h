#pragma once
// Steps 22 and 23 of the settings loader: the user's plot defaults and the program that
// carries out offline plot orders.

struct BrenvikState;

namespace startup {

// Step 22: PlotDefaults from the user's 'Plot' rows (keys exact; a value that is not
// accepted is taken from the default printer). A new user with a default printer gets
// the six default rows; a setting left unset gets its default, and its row is corrected
// in place or added. Throws where the default printer is needed and missing, for a
// scale that is no number, and for a Null printer, paper or scale value.
void ReadPlotDefaults(BrenvikState& state);
// Step 23: OfflinePlotProgram from the 'Plot'/'Offline' rows ("Quandor" or "Drucklan" in
// any case; the last row decides); a missing row is added and any other value rewritten
// "Quandor".
void ReadOfflinePlotProgram(BrenvikState& state);

}  // namespace startup
