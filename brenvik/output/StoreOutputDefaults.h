#pragma once
// The small buttons CmPlotEigen of the plot, PDF and TIFF pages: the printer set-up
// dialog, and storing the page's choices or its storage place and folder as the user's
// standard values in the existing settings rows and in memory.

#include "brenvik/output/OutputControls.h"

#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
struct BrenvikState;

namespace db { class Recordset; }

namespace output {

struct OutputDefaultControls {
    PlotChoiceControls choices;                  // lists, orientations, colour box, standard-printer label
    std::array<QCheckBox*, 8> ChSavePDF_TIFF{};  // storage boxes: PDF 0, 1; TIFF 4, 5
    std::array<QLineEdit*, 2> TxtFolderPDF_TIFF{};  // PDF and TIFF folder texts
};

// The click of CmPlotEigen(index): 0, 2, 5 the printer set-up dialog, whose choice changes
// no printer; 1, 4, 7 StorePlotDefaults of "Plot", "PDF", "TIFF"; 3, 6 the storage place
// and folder of "PDF", "TIFF"; any other index nothing.
void CmPlotEigen_Click(BrenvikState& state, const OutputDefaultControls& controls, int index);

// Writes the page's printer, paper, colour, copies or resolution, orientation and scale
// into the user's rows of group ("Plot", "PDF", "TIFF") whose key matches in capitals, in
// one transaction, and then into the group's defaults in memory. Without rows of the group
// it says so and stores nothing; a failure is reported and changes nothing.
void StorePlotDefaults(BrenvikState& state, const OutputDefaultControls& controls, const QString& group);

// Writes the storage place (none ticked counts as both) and the folder into the user's
// first 'Pfadname' row of group ("PDF", "TIFF") and the storage place into memory. Without
// the row it says so and stores nothing; a failure is reported and changes nothing.
void StoreStorageLocation(BrenvikState& state, const OutputDefaultControls& controls, const QString& group);

}  // namespace output
