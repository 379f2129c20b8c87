#pragma once
// The name proposed for an image, PDF or TIFF file of the workbench's document.

#include "brenvik/output/OutputControls.h"

#include <QString>

struct BrenvikState;

namespace output {

// The file name (without folder) for the pages' state: the document's name with the
// output type, or, numbered, name + separator + resolution + colour + "#nn" + type with
// the first number free in every folder the output goes to (then OutputFilePath is its
// path beside the document). Empty, after a warning, when no name can be made.
QString BuildOutputFileName(BrenvikState& state, const OutputNameControls& controls);

}  // namespace output
