#pragma once
// The workbench's bill-of-materials task: "Erstellen..." hands the chosen kind, switches
// and column table over, gathers the assembly's structure and opens the report window;
// "Verlassen" leaves the task.

#include <QPointer>

#include <functional>

class FormDozezazAZ;
class frmReportBOM;
struct BrenvikState;

namespace revisions {

// Makes a new report window with its procedures connected (deleted when it closes).
using ReportWindowMaker = std::function<frmReportBOM*()>;

// Connects "Erstellen..." and the task's toolbar; each bill replaces the window before it.
void connectCreateBom(BrenvikState& state, FormDozezazAZ& workbench, ReportWindowMaker makeWindow);

// Closes an open report window, sets BomKind, BomKindCode and BomColumnTableName from the
// task frame, empties the lines and gathers the structure (the open walk when the CAD
// application's active document is an assembly, which the workbench's guard must find to
// be the shown one, else the file's links). A walk that ran
// to its end opens a report window captioned "<kind> von <assembly>" with its quantity
// list "1" to "10"; after Escape, the level limit, a cycle or a failed report build there
// is none. A failure is reported.
void CreateBom(BrenvikState& state, FormDozezazAZ& workbench, QPointer<frmReportBOM>& window,
               const ReportWindowMaker& makeWindow);

// "Verlassen" of the task's toolbar: the task menu's button released, the menu hidden, the
// information page shown. Other buttons do nothing.
void tlbBOM_ButtonClick(FormDozezazAZ& workbench, int index);

}  // namespace revisions
