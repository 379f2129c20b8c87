#pragma once
// The two structure walks of Brenvik's bill of materials: over the assembly open in the
// CAD application and over the links of the workbench's closed assembly file. Both fill
// the state's BomItems under BomKind with the wanted user-defined properties of the
// state's BomColumnTableName; the caller has emptied the lines and cleared BomAbortFlag.

struct BrenvikState;

namespace bom {

// Gathers the CAD application's active assembly, which must be the workbench's document,
// and sets BomAssemblyName to its name. True when the walk ran (also when Escape stopped
// it: BomAbortFlag is then set); false after a refusal or failure the user was told of.
bool BomFromOpenAssembly(BrenvikState& state);

// Gathers the workbench's assembly file through the revision manager and the
// file-properties object and sets BomAssemblyName to its path. True when the walk ran,
// also when it stopped on Escape, the level limit or a cycle (BomAbortFlag is then set);
// false after a refusal or failure the user was told of.
bool BomFromRevisionManager(BrenvikState& state);

}  // namespace bom
