#pragma once
// The value-list tables the attribute registers use, by family and type word: a type
// whose own table is missing uses the part type's (a special table the first one's).

#include <QString>

#include <array>

namespace startup {

enum AuxFamily { BenutzDefMerkmale, MerkmalA, MerkmalB, StrukturMerkmale, Stichwoerter, kAuxFamilies };
enum AuxType { AuxPart, AuxDraft, AuxAssemb, AuxSheetM, AuxWeld, AuxSTbl1, AuxSTbl2, AuxSTbl3, kAuxTypes };

// Table names by [family][type]; the special tables keep no name of BenutzDefMerkmale
// and Stichwoerter (those entries stay empty).
using AuxTableNameSet = std::array<std::array<QString, kAuxTypes>, kAuxFamilies>;

}  // namespace startup
