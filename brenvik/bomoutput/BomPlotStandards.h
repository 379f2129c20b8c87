#pragma once
// The plot and PDF standards of the report window: the printer set-up, the shown plot data
// and the PDF storage place stored as the user's standard, the storage boxes and the PDF
// folder browser.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Connects CmPlotEigen, the storage boxes, the offline tab change and the folder browser.
void connectPlotStandards(BrenvikState& state, frmReportBOM& window);

// CmPlotEigen(index): 0 the printer set-up dialog (its result unread); 1 the shown plot data
// as the standard of the "Plot" or "PDF" task (other tasks: nothing), copies and scale
// checked before any row is written, all rows in one transaction, memory after it; 3 the
// storage place (none ticked counts as both) and the folder into the user's 'Pfadname'
// row. Missing rows are told and nothing is stored; a failure is told.
void StorePlotDefaults(BrenvikState& state, frmReportBOM& window, int index);

// The offline tab change: the PDF folder pane shows on the tab "PDF-Verzeichnis" only,
// its lists positioned at PdfFolder.
void SSTabOfflineChange(BrenvikState& state, frmReportBOM& window);

}  // namespace bomoutput
