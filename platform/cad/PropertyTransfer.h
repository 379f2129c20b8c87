#pragma once
// Carries changed property sets from an attached program's copy of a document to the
// document open in the session: the sets' items as message arguments, and their
// application to the session's sets.

#include <QVariant>

namespace cad {

class PropertySets;

// The sets of sets that changed, each with all its items (identifier, name, value);
// the sets count as saved afterwards.
QVariantList takeChangedSets(PropertySets& sets);
// Writes the carried sets into target: a standard set item by item (by identifier), a
// set of named items ("Custom") replaced as a whole. Sets target does not hold are left out.
void applyChangedSets(PropertySets& target, const QVariantList& changes);

}  // namespace cad
