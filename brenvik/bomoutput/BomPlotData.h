#pragma once
// The report window's choice lists and the per-row plot data that the plot-data tab edits.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Points the window's FillPlotChoiceLists at the filling below and connects the plot
// controls' changes to their handlers.
void connectPlotData(BrenvikState& state, frmReportBOM& window);

// Fills printers (sorted, "Plotter/Drucker ermitteln" last; a default printer not
// installed becomes that entry in memory), copies, paper sizes (the default once, at the
// top), scales, TIFF resolutions, ranks and the zip settings; a failure is told.
void FillPlotChoiceLists(BrenvikState& state, frmReportBOM& window);

// The printer box offers the suite's own PDF writer before the special entry while offered
// holds (plot, plot-dispatch and PDF orders), and no longer once it is false (TIFF orders);
// the box keeps its text.
void OfferSuiteWriter(frmReportBOM& window, bool offered);

// A change of CbPlotDaten(index) with drawings: writes printer, copies (16-bit), paper or
// scale (by its value) into the current row; a row without a drawing is refused; the
// special printer entry also becomes the order kind's default printer.
void CbPlotDatenChange(BrenvikState& state, frmReportBOM& window, int index);
// The colour box and the orientation options: write ColorMode or Orientation of the current row.
void ChPlotColorClick(BrenvikState& state, frmReportBOM& window);
void OpPlotSendToClick(BrenvikState& state, frmReportBOM& window);

}  // namespace bomoutput
