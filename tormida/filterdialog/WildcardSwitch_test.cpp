/*
 * Tests the wildcard rule alone on single texts, then the button's way of carrying it from the
 * rows of the filter information into the slots of the first table.
 */
#include "tormida/filterdialog/FilterDialogTest.h"
#include "tormida/filterdialog/Wildcards.h"

#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace {

TEST(Wildcards, AValueWithAStarReachesItsSlot)
{
    struct Case {
        QString edited;
        std::optional<QString> slot;
    };
    // "* " shows the order of the steps: it doesn't end with a star, so the blank is dropped and a
    // star added, which gives "**".
    const std::array<Case, 6> cases{{{"*Welle", "*Welle*"},
                                     {"*Welle ", "*Welle*"},
                                     {"Welle*", "Welle*"},
                                     {"*", "*"},
                                     {"* ", "**"},
                                     {"Welle", std::nullopt}}};
    for (const Case& c : cases)
        EXPECT_EQ(filterdialog::wildcardValue(c.edited), c.slot) << c.edited.toStdString();
}

using WildcardSwitchTest = FilterDialogTest;

TEST_F(WildcardSwitchTest, RowsOfTheirOwnSlotAreCopiedOnceAndRowSevenIsSkipped)
{
    filterengine::TableSlots& slots = state.Filter.FilterArray[0];
    db::Recordset& info = *state.Filter.FilterInfoRecordset;
    // Row 1 names another field than its slot, row 2 matches only through "Kunde" in second place,
    // and row 6 has a value without a star. Row 7 has a star but gets no slot.
    for (int row = 0; row < 8; ++row) {
        const QString field = row == 1 ? QStringLiteral("Kalender") : row == 2 ? QStringLiteral("BenutzDef")
                                                                              : QStringLiteral("Projekt");
        if (row < 7)
            slots[size_t(row)] = {row == 2 ? QVariant() : row == 1 ? QVariant("Erstellt") : QVariant(field),
                                  row == 2 ? "Kunde" : "P", 0};
        info.addNew();
        info["Feldname"].setValue(field);
        info["Benennung"].setValue(row == 2 ? "Kunde" : "Projekt");
        info["Wert"].setValue(row == 6 ? "P" : "*P");
        info.update();
    }
    dialog->CmChangeStar_Click();
    // The second click must not add another star.
    dialog->CmChangeStar_Click();
    EXPECT_EQ(slots[0][1].toString(), "*P*");
    EXPECT_EQ(slots[1][1].toString(), "P");  // a date row never reaches its slot
    // For the user-named row the value lands in third place, and "Kunde" stays the key for the
    // next click.
    EXPECT_EQ(slots[2][2].toString(), "*P*");
    EXPECT_EQ(slots[6][1].toString(), "P");
}

}  // namespace
