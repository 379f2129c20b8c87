#pragma once
// The file half of a save: the values of the edited record that differ from the loaded
// record are written into the document's property sets, which are then saved; once saved,
// each value written is taken over into the loaded record.

#include "common/fileprops/PropertyTarget.h"
#include "common/records/DocumentRecord.h"

struct BrenvikState;

namespace fileprops {

// True when SaveFileProperties writes into the document of loaded: CurrentReadOnly is
// clear and loaded's status is 2 or below.
bool TakesPropertyWrites(const BrenvikState& state, const records::DocumentRecord& loaded);

// Writes the differing fields of edited into target and saves it; true when saved.
// False without a message when the document takes no writes (TakesPropertyWrites);
// false after the "Speichern der Eigenschaften" warning on any other failure, with loaded
// unchanged, so that the next save writes the same fields again.
bool SaveFileProperties(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& loaded,
                        const records::DocumentRecord& edited);

}  // namespace fileprops
