#pragma once
// The standard tables of the attribute registers by option index (Part, SheetM, Assemb,
// Draft, Weld), and the names of their value-list tables.

#include "brenvik/startup/AuxTableNames.h"

#include <QString>

struct BrenvikState;

namespace attributes {

inline constexpr int kOptions = 5;

// The option index of a document type; -1 for a type without a standard table (0, 5).
int optionOfDocType(int docType);
// The document type of option index i.
int docTypeOfOption(int i);
// The document table of option index i.
QString tableOfOption(int i);
// The value-list table of family for option index i, or for special table n (1 to 3)
// when n is set, as the settings named it.
QString auxTable(const BrenvikState& state, startup::AuxFamily family, int option, int special = 0);

}  // namespace attributes
