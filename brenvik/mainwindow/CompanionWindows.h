#pragma once
// The workbench's companion windows: the bill-of-materials report, the exchange wizard,
// the viewer and the picker of additional documents.

namespace mainwindow {

// Unloads each shown companion window, in the order report, wizard, viewer, picker; each
// runs its own unload handling (the viewer deletes its review row, the picker enters the
// documents chosen so far).
void CloseCompanionWindows();

}  // namespace mainwindow
