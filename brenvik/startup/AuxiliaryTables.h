#pragma once
// Step 26 of the settings loader: which value-list tables the attribute registers use.

struct BrenvikState;

namespace startup {

// Sets every name of AuxTableNames to the type's own table, then gives each tested type
// whose own table cannot be opened the part type's (a special table the first special
// table's). Writes nothing and never fails.
void CheckAuxiliaryTables(BrenvikState& state);

}  // namespace startup
