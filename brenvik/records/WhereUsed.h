#pragma once
// Where a document is used, from the link tables alone: the assemblies that hold it and
// the drawings that show it. Each answer is a list in memory whose first field, the work
// status, starts as "Offen" and is the part-replacement wizard's to change.

#include <QString>

struct BrenvikState;

namespace records {

// Replaces state.ContainingAssemblies with the assemblies whose links hold fullPath
// (AssembStatus, AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename), one row
// per assembly: parts, sheet-metal parts and weldments among part links, other types
// among subassembly links. True when there is one. A failure is reported and leaves no
// list.
bool FindContainingAssemblies(BrenvikState& state, int docType, const QString& fullPath);

// Replaces state.ContainingDrawings with the drawings whose links show fullPath
// (StatusDraft, DokuBezDraft, RevBezDraft, DateinameDraft, filenameDraft), one row per
// drawing. True when there is one. A failure is reported and leaves no list.
bool FindContainingDrawings(BrenvikState& state, const QString& fullPath);

}  // namespace records
