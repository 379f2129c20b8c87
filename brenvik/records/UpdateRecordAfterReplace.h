#pragma once
// Marking a document as changed after a part was replaced in it.

#include <QString>

struct BrenvikState;

namespace records {

// Sets Geaendert, Bearbeiter and Gespeichert of the document's row (key compared without
// regard to letter case) and nothing else; true when the row was found and stored, false
// (no message) when there is none and after a reported failure.
bool UpdateRecordAfterReplace(BrenvikState& state, const QString& table, const QString& dokuBez,
                              const QString& revBez);

}  // namespace records
