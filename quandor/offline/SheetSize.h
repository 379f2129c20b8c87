#pragma once
// The DIN size of a drawing's first sheet as the offline rows plot and image it.

namespace cad { class Document; }

namespace offline {

// The sheet's size code, orientation (1 portrait, 2 landscape) and edges in inches.
struct SheetSize {
    int code = 0;
    int orientation = 0;
    double height = 0.0;
    double width = 0.0;
};

// Reads the first sheet of drawing (null: none) into size; true for the DIN codes 26 to 37.
// Other codes set the orientation to 2, an unreadable sheet the code to 0, both false.
bool ReadSheetSize(cad::Document* drawing, SheetSize& size);

}  // namespace offline
