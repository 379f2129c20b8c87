/*
 * Maps document type numbers, option indexes and table names onto each other through two parallel
 * arrays, so position i stands for the same standard table in both. The functions taking an index
 * read the arrays unchecked; only the lookup by document type reports a miss.
 */
#include "brenvik/attributes/RegisterTypes.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"

namespace attributes {

namespace {

constexpr int kOptionDocTypes[kOptions] = {1, 4, 3, 2, 6};
constexpr startup::AuxType kOptionAuxTypes[kOptions] = {startup::AuxPart, startup::AuxSheetM, startup::AuxAssemb,
                                                        startup::AuxDraft, startup::AuxWeld};

}  // namespace

int optionOfDocType(int docType)
{
    for (int i = 0; i < kOptions; ++i)
        if (kOptionDocTypes[i] == docType)
            return i;
    return -1;
}

int docTypeOfOption(int i)
{
    return kOptionDocTypes[i];
}

QString tableOfOption(int i)
{
    return records::documentTableOf(kOptionDocTypes[i]);
}

QString auxTable(const BrenvikState& state, startup::AuxFamily family, int option, int special)
{
    // With special 2 the type is AuxSTbl1 + 1, and option is not read.
    const startup::AuxType type =
        special > 0 ? startup::AuxType(startup::AuxSTbl1 + special - 1) : kOptionAuxTypes[option];
    return state.AuxTableNames[size_t(family)][size_t(type)];
}

}  // namespace attributes
