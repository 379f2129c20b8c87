#pragma once
// The paper size of a drawing as a DIN A size with orientation and inches, read from
// the active sheet's set-up, and the drawing-frame caption the workbench shows; and the
// question before a drawing is saved beside PDF or TIFF files of its name.

#include <QString>

#include <cstdint>

struct BrenvikState;
namespace cad { class Document; }

namespace records {

// The results of DetectSheetSize; each keeps the caller's value where a step writes none.
struct SheetSize {
    int16_t SheetSizeCode = 0;  // 28 to 37: DIN A4 portrait to A0 landscape; 0 none found
    int16_t orientation = 0;    // 1 portrait, 2 landscape
    double height = 0.0;        // inches
    double width = 0.0;         // inches
};

// The workbench's drawing-frame captions: the first label's, and the one the four other
// frame labels copy from it.
struct DrawingFrameCaptions {
    QString first;
    QString copies;
};

// Reads frame name and paper size of the drawing's active sheet: the frame name into
// sheetInfoText (kept when it cannot be read), the size into size, both as two caption
// lines into captions. True, except for a sheet of free size that matches no DIN size
// (then only captions.first is written). Never reports anything.
bool DetectSheetSize(cad::Document& drawing, QString& sheetInfoText, DrawingFrameCaptions& captions,
                     SheetSize& size);

// Shows the captions in the workbench's drawing-frame labels while it is loaded: the
// first in LabelDoku(24), the copy in the four others unless DetectSheetSize left it unwritten.
void ShowDrawingFrameCaptions(const BrenvikState& state, const DrawingFrameCaptions& captions);

// The DIN size code (28 to 37) of a sheet width in metres for the orientation (1
// portrait, else landscape); 0 when it fits none.
int16_t ClassifySheetSize(int orientation, double width);

// True to go on saving the drawing at path: at once for a file that is no drawing or has
// no PDF or TIFF file of its name beside it; otherwise the user's Yes to the question.
bool CheckPdfTiffBeside(BrenvikState& state, const QString& path);

}  // namespace records
