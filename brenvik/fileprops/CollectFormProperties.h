#pragma once
// The first two steps of every save: the workbench collected into EditedDocument, and
// whether that record still equals CurrentDocument in every field the file takes.

struct BrenvikState;

namespace fileprops {

// Fills EditedDocument from the workbench (key and lists excepted from emptying: the
// caller has emptied the record and set its key): file, status, properties (the seven
// standard boxes trimmed, also in the boxes), characteristics, main values, names,
// revision history and additional documents; the rest from CurrentDocument. True when
// all was collected; false after a reported failure (a tenth revision row, an additional
// document numbered outside 0 to 99), with what was collected so far left in the record,
// which then must not be written.
bool CollectFormProperties(BrenvikState& state);

// True when EditedDocument equals CurrentDocument in every field the file takes (texts
// exactly, main values as numbers); false at the first difference.
bool ComparePropertiesInOut(BrenvikState& state);

}  // namespace fileprops
