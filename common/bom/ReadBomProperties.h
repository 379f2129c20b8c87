#pragma once
// Reading a CAD document's property sets into a bill-of-materials line, the same for an
// open document and a closed file: the standard sets by their names and positions, the
// main characteristics and values and the wanted user-defined properties of "Custom".

#include "common/bom/BomLines.h"

namespace cad { class PropertySets; }
namespace ui { class Ui; }

namespace bom {

// How a program reads.
struct PropertyRules {
    const UserPropertyNames& wanted;  // the user-defined properties to take, letter case ignored
    ui::Ui& ui;                       // tells "Max Anzahl BenutzDef erreichte!"
    bool withStatus = true;           // Status from "ExtendedSummaryInformation"
    bool setsRequired = true;         // a missing standard set fails the reading; else its fields stay empty
};

// Fills line from the sets of a document of type (DocType); sets are found by name with a
// trailing control character ignored, positions counted from the sets' first index.
// Throws runtime::Error on a missing set (when required), a missing "Custom" set or a main
// value that is no number; the fields read before keep their values.
void ReadBomProperties(cad::PropertySets& sets, records::BomItem& line, int type, const PropertyRules& rules);

}  // namespace bom
