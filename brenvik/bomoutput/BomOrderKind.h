#pragma once
// The report's plot columns: filled from the user's plot or PDF defaults for an output
// task and shown, or hidden again when the task is left.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Writes the plot group of PlotDefaults (the PDF group when BomDrawingTask is "PDF") into
// the six plot fields of every row with a drawing, included or not, and shows the six
// plot columns; the grid stands on the first row after. A report without filenameDraft is
// a failure ("Fehler beim Wechsel zwischen den Auftragsarten!").
void SwitchBomOrderKind(BrenvikState& state, frmReportBOM& window);

// Hides the six plot columns; the rows keep their values.
void HidePlotColumns(frmReportBOM& window);

}  // namespace bomoutput
