#pragma once
// Data of the model a drawing shows: the material of the workbench drawing's model and
// the number and revision of an open drawing's model for the title block.

#include <QString>

struct BrenvikState;
namespace cad { class Document; }

namespace fileprops {

// The material of the first part, sheet-metal part or weldment the workbench's drawing
// links (from the open document when the model is open beside the active one, else from
// its file); sets EntriesChanged. Empty after the reported reason, or silently when no
// link is such a model.
QString ReadModelMaterial(BrenvikState& state);

// "number/revision" of the first model linked by the drawing (the last link when none is a
// model); empty after the reported reason when the links cannot be read or there are none.
QString ReadDrawingModels(BrenvikState& state, cad::Document& drawing);

}  // namespace fileprops
