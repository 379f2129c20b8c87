#pragma once
// The file half of a save: the values of the edited record that differ from the loaded
// record are written into the document's property sets, which are then saved; once saved,
// each value written is taken over into the loaded record.

#include "common/fileprops/PropertyTarget.h"
#include "common/records/DocumentRecord.h"

struct BrenvikState;

namespace fileprops {

// Writes the differing fields of edited into target and saves it; true when saved.
// False without a message while CurrentReadOnly is set or loaded's status is above 2;
// false after the "Speichern der Eigenschaften" warning on any other failure, with loaded
// unchanged, so that the next save writes the same fields again.
bool SaveFileProperties(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& loaded,
                        const records::DocumentRecord& edited);

}  // namespace fileprops
