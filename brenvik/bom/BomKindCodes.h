#pragma once
// The codes of the kinds of bill of materials that Brenvik keeps in its state's BomKind,
// as the shared walk numbers them, and the wanted user-defined names.

#include "common/bom/BomLines.h"

namespace bom {

inline constexpr int kBomList = int(BomKind::PerFileAndLevel);         // one line per file and level
inline constexpr int kBomStructure = int(BomKind::PerOccurrence);      // one line per placement
inline constexpr int kBomQuantities = int(BomKind::PerFileAllLevels);  // one line per file, no sub-assemblies
inline constexpr int kBomFirstLevel = int(BomKind::FirstLevel);        // the top level only

}  // namespace bom
