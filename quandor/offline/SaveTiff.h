#pragma once
// The TIFF row of an offline order, also the translation of a drawing into a TIFF file.

#include "quandor/offline/OutputRow.h"

namespace offline {

// The dots per inch of a resolution text "Punkte pro Zoll = n" (n 1..600, rounded), else 300.
int TiffResolution(const QString& text);

// Writes a one-bit TIFF image of CurrentDraftDocument at the row's resolution beside the
// document (translation: the document path ending in "tif" at 300 dpi), then closes the
// drawing. An order row enters the image as an additional document and drops the drawing.
// False with failure ("/ ...", or empty for an unexpected fault) when no image was made;
// true when it was, failure then holding why its entry failed (empty when it did not).
bool SaveTiff(OutputRowContext& context, const OutputRowFields& row, const QString& documentPath, QString& failure,
              bool translation);

}  // namespace offline
