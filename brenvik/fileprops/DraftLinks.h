#pragma once
// The models a drawing shows (VerbindungDraftPart) and the assemblies a weldment is
// built on (VerbindungWeldAssemb), read from the file through the revision manager or,
// for a weldment open in the CAD application, from its model links.

#include "common/fileprops/LinkRows.h"
#include "common/records/DocumentRecord.h"

#include <QString>

struct BrenvikState;

namespace fileprops {

// One entry per linked file of the drawing at path (from the CAD application while it has
// the drawing open, else from the file): models (".par", ".asm", ".pwd",
// ".psm", "!Master" cut) with the kind "Modell", others empty. False when the drawing
// links nothing (silently) or cannot be read (reported).
bool ReadDraftLinks(BrenvikState& state, const QString& path, bool keepFocus, LinkList& links);

// Brings the drawing's rows in step with its models (one transaction); the rows stay
// when the reader fails. A database failure is reported.
void WriteDraftLinks(BrenvikState& state, const records::DocumentRecord& record, bool keepFocus);

// One entry per linked file of the weldment: assemblies with the kind "Modell". Read
// from the weldment's own model links when it is open in the CAD application (true also
// with no link), else through the revision manager (false when it links nothing).
bool ReadWeldLink(BrenvikState& state, int propertySource, const QString& path, bool keepFocus, LinkList& links);

// Brings the weldment's rows in step with its assemblies (one transaction).
void WriteWeldLinks(BrenvikState& state, const records::DocumentRecord& record, bool keepFocus);

}  // namespace fileprops
