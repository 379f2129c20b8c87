#pragma once
// Stamping a mail dispatch into the document: a user-defined property named after the
// recipient's Kennung whose value is the path of the mail dispatch protocol, in the
// workbench grid, the document's user-defined-property table and the CAD file.

#include <QString>

struct BrenvikState;

namespace orderfiles {

// Updates the grid row whose Name equals name ignoring case, or appends one; notes the name
// in the edited record's first free BenutzDef slot. False with a warning on a failure.
bool AddDispatchPropertiesToGrid(BrenvikState& state, const QString& name, const QString& wert);

// Writes the stamp of the workbench document at path into its table and file: the active
// CAD document when it is that file and writable, else the file-properties object.
// A stamp that table or file refuses is written into neither: False with a warning that
// names the cause when the file refused it. A closed file keeps a stamp whose row the
// database then refuses: False with a warning that says so. True once both took it, also
// when the open document's save then failed (after the file warning).
bool StampDispatchProperties(BrenvikState& state, const QString& path, const QString& name, const QString& text);

// Writes the stamp of one model of a drawing into its table row (keyed by the model's own
// record) and its file, both or neither, except a file that keeps its stamp when the
// database then refuses the row; false with a warning that tells which when one of them
// fails, without one for a file that is no model.
bool StampDispatchPropertiesOfModels(BrenvikState& state, const QString& fileName, const QString& name,
                                     const QString& text);

}  // namespace orderfiles
