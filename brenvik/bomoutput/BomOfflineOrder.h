#pragma once
// The offline plot, plot-dispatch, PDF, TIFF and translation orders of the report window.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// The click of CmPlotauftrag(index): after the checks (empty report, offline program,
// recipient, storage place, the 'Inhaus' question, an unknown task word) the included
// drawings, or without drawings the included models, become one offline order through the
// shared writer, laid out by the box ChQuerformat(index + 1) beside the button.
void CmPlotauftragClick(BrenvikState& state, frmReportBOM& window, int index);

}  // namespace bomoutput
