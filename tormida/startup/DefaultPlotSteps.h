#pragma once
// The loader's steps on the user's standard plot and PDF settings, the presets of the
// plot list: the groups 'Plot' and 'PDF' of the user's rows.

struct FinderSettings;
struct TormidaState;

namespace startup {

// PlotDefaults from the user's 'Plot' rows (keys exact; the row read last decides). A new
// user gets the six default rows when this computer has a printer (none: nothing is
// written, the start values stay); a value not allowed gives a default or the printer's
// value in memory; a setting left unset is completed, its row corrected in place or
// added. Throws where the printer is needed and missing, for a paper code outside the
// paper names, and for a Null printer or paper value.
void ReadPlotDefaults(const TormidaState& state, FinderSettings& fresh);
// PdfDefaults from the user's 'PDF' rows likewise: colour always "In Farbe", resolution
// 150, 300 or 600 (else 300), storage place and folder from 'Pfadname' (a missing
// 'Pfadname' row is not written).
void ReadPdfDefaults(const TormidaState& state, FinderSettings& fresh);

}  // namespace startup
