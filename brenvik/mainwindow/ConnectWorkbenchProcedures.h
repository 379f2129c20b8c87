#pragma once
// Points the workbench's hooks and controls at the procedures of the subsystems built on
// it: loading, favourites, messages and the replacement part.

class FormDozezazAZ;
class frmReportBOM;
struct BrenvikState;

namespace mainwindow {

// Connects the workbench's hooks and handlers; called before the workbench loads, so
// that the toggles its load sets run their real handler.
void connectWorkbenchProcedures(BrenvikState& state, FormDozezazAZ& workbench);

// A new bill-of-materials report window on its procedures; it deletes itself when closed.
frmReportBOM* makeReportWindow(BrenvikState& state);

}  // namespace mainwindow
