#pragma once
// The report window's outputs: its rows, the task menus' text-table and spreadsheet
// entries with the send-to pane, and the writers behind the pane's buttons.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Points the window's row, column and task-menu hooks at their procedures and connects
// the pane's buttons to the writers.
void connectBomOutputs(BrenvikState& state, frmReportBOM& window);

// An entry of the drawing menu (0 to 8) or the model menu (0 to 4): asks the task's
// questions (local order folder, printer or PDF writer), prepares its pane and plot-data
// presets and sets the task words; "Nein" closes the menu with nothing further changed, a
// failure reports itself and leaves the menu shown.
void SelectBomTaskForDrawings(BrenvikState& state, frmReportBOM& window, int index);
void SelectBomTaskForAssembly(BrenvikState& state, frmReportBOM& window, int index);

}  // namespace bomoutput
