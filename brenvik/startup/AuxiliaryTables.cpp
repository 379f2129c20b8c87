#include "brenvik/startup/AuxiliaryTables.h"

#include "brenvik/startup/BrenvikState.h"

#include <exception>

namespace startup {

namespace {

const std::array<QString, kAuxTypes> kTypeWords{"Part", "Draft", "Assemb", "SheetM", "Weld", "STbl1", "STbl2", "STbl3"};
const std::array<QString, kAuxFamilies> kSuffixes{"BenutzDefMerkmale", "MerkmalA", "MerkmalB", "StrukturMerkmale",
                                                  "Stichwörter"};

bool kept(int family, int type)
{
    return type < AuxSTbl1 || (family != BenutzDefMerkmale && family != Stichwoerter);
}

// True when the table can be opened; any failure counts as missing.
bool opens(const BrenvikState& state, const QString& table)
{
    try {
        return state.DbConnection.tableExists(table);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void CheckAuxiliaryTables(BrenvikState& state)
{
    for (int family = 0; family < kAuxFamilies; ++family)
        for (int type = 0; type < kAuxTypes; ++type)
            state.AuxTableNames[size_t(family)][size_t(type)] =
                kept(family, type) ? kTypeWords[size_t(type)] + kSuffixes[size_t(family)] : QString();

    // Draft to Weld fall back on Part, STbl1 on Part, STbl2 and STbl3 on STbl1 as tested.
    for (int type = AuxDraft; type < kAuxTypes; ++type) {
        for (int family = 0; family < kAuxFamilies; ++family) {
            if (!kept(family, type))
                continue;
            QString& name = state.AuxTableNames[size_t(family)][size_t(type)];
            if (opens(state, name))
                continue;
            const int fallback = type > AuxSTbl1 ? AuxSTbl1 : AuxPart;
            name = state.AuxTableNames[size_t(family)][size_t(fallback)];
        }
    }
}

}  // namespace startup
