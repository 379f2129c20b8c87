#pragma once
// The choice lists of the workbench's plot, PDF and TIFF pages: filled at load, the
// printer and resolution lists and the presets made each time a task is chosen, and the
// reaction to the special printer entry.

#include "brenvik/output/OutputControls.h"

#include <QString>
#include <QStringList>

struct BrenvikState;

namespace output {

// The printer entry that lets the printer be found when the output is made.
inline const QString kFindPrinter = QStringLiteral("Plotter/Drucker ermitteln");

// Fills the paper, copies, scale and rank lists from the user's standard values.
void FillPlotChoiceLists(BrenvikState& state, const PlotChoiceControls& controls);
// Lists the installed printers, on the PDF and TIFF pages followed by the suite's own
// writer (a standard printer not offered becomes the special entry in memory) and, for
// mode 1 or 3 the plot page, 6 the PDF page, 7 the TIFF page,
// fills that page's printer and resolution lists and presets the page from the user's
// standard values. A standard value that is no entry ends it with the warning and the
// error box.
void ReadPrinterData(BrenvikState& state, const PlotChoiceControls& controls, int mode);
// The change of CbPlotDaten(index): the special printer entry of a shown page sets the
// page's paper and orientation to "as found" (warning when the data to find it lack);
// the plot page names the chosen printer.
void CbPlotDatenChange(BrenvikState& state, const PlotChoiceControls& controls, int index);
// The installed printers' names, from the state's source or the system's.
QStringList InstalledPrinterNames(const BrenvikState& state);

}  // namespace output
