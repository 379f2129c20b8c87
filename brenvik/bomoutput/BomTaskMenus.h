#pragma once
// The report window's outputs: its rows, the task menus' text-table and spreadsheet
// entries with the send-to pane, and the writers behind the pane's buttons.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Points the window's row, column and task-menu hooks at their procedures and connects
// the pane's buttons to the writers.
void connectBomOutputs(BrenvikState& state, frmReportBOM& window);

// An entry of the drawing menu (0 text table, 1 spreadsheet; 2 plot, 3 PDF and 6
// plot-dispatch order: the offline pane with the rows' plot data) or the model menu (0
// and 1 as above): prepares its pane, sets the task word and shortens the grid; every
// entry closes the menu. The other order entries only close the menu here.
void SelectBomTaskForDrawings(BrenvikState& state, frmReportBOM& window, int index);
void SelectBomTaskForAssembly(BrenvikState& state, frmReportBOM& window, int index);

}  // namespace bomoutput
