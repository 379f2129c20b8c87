#pragma once
// PDF and TIFF files of the drawing active in the CAD system, printed through the PDF
// writer or the TIFF driver: the driver's values are written into the user's registry
// store, the drawing printed into a temporary file beside the target, which replaces
// the target once it is complete.

#include <QString>

class QWidget;
struct BrenvikState;

namespace output {

// One PDF or TIFF output.
struct DriverOutputRequest {
    bool tiff = false;
    QString drawing;             // full path of the shown drawing
    QString output;              // full path of the file to make
    QString printer;             // the PDF writer or TIFF driver chosen on the page
    QString paper;               // "Wie in Solid Edge" or a DIN paper text
    double scale = 1.0;
    int resolution = 300;        // dots per inch chosen on the page
    int tiffOrientationChoice = 0;  // TIFF page: 1 "Hochformat", 2 "Querformat", 0 the caller's
};

// The resolution code the PDF writer takes: "1" for 150, "3" for 600, else "2".
QString PdfResolutionCode(int dotsPerInch);

// PrintToPDFWriter and PrintToTIFFDriver: true when the print succeeded and the output
// exists. Refusals and failures are told in their boxes; an old output stays as it was.
// The TIFF driver is this program's printer for the print only (SheetCode and
// SheetOrientation keep what the TIFF output set).
bool PrintToDriver(BrenvikState& state, QWidget* window, const DriverOutputRequest& request);

}  // namespace output
