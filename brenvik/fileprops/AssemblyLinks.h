#pragma once
// An assembly's direct components in the link tables: its parts (part, sheet-metal
// part and weldment files) in ZusBauPart, its subassemblies in ZusBauSubAss, read from
// the assembly open and active in the CAD application or from its file through the
// revision manager.

#include "common/fileprops/LinkRows.h"
#include "common/records/DocumentRecord.h"

#include <QString>

struct BrenvikState;

namespace fileprops {

// The components of the active document's occurrences into links (duplicates emptied);
// false after "Der Zusammenbau ist leer!" when there is none or they cannot be read.
bool ReadAssemblyOccurrences(BrenvikState& state, LinkList& links);

// The components of the assembly file at path through the revision manager into links;
// a subassembly that links back to the assembly's file name is recorded only after the
// recursion question is answered Ja (asked once per reading). False after the reported
// reason when the file cannot be read, links nothing, or a component cannot be examined.
bool ReadAssemblyLinks(BrenvikState& state, const QString& path, LinkList& links);

// Brings the assembly's rows of both tables in step with its components (one
// transaction), reading the active document when it is this assembly, else its file.
// Leaves the rows as they are when the reader fails; a database failure is reported.
void WriteAssemblyLinks(BrenvikState& state, const records::DocumentRecord& record);

}  // namespace fileprops
