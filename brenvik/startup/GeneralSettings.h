#pragma once
// Step 6 of the settings loader: the office-wide group 'Allgemein' (revision naming,
// separators, AbStatus and DiffUhr). Brenvik reads these rows and never writes them.

struct BrenvikState;

namespace startup {

// Sets the nine general settings to their defaults, then to the values of the rows
// (keys in any case; the last row of a key wins; a failing value takes its fallback).
// Without rows: the warning box, the defaults stay. A number beyond 16 bits, or a
// one-character switch value that is no number, throws.
void ReadGeneralSettings(BrenvikState& state);

}  // namespace startup
