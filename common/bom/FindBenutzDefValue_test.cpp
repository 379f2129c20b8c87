/*
 * Checks the lookup on one item with a repeated name, a single name and an absent one.
 */
#include "common/bom/FindBenutzDefValue.h"

#include <gtest/gtest.h>

namespace {

TEST(FindBenutzDefValueTest, TheFirstSlotOfTheNameIgnoringCaseGivesItsValue)
{
    // Slots 2 and 5 hold the same name in different case, so "lieferant" must give "Moser" from
    // slot 2, while "Farbe" is in no slot and gives an empty string.
    records::BomItem item;
    item.BenutzDefName[2] = QStringLiteral("Lieferant");
    item.BenutzDefWert[2] = QStringLiteral("Moser");
    item.BenutzDefName[5] = QStringLiteral("LIEFERANT");
    item.BenutzDefWert[5] = QStringLiteral("Huber");
    item.BenutzDefName[9] = QStringLiteral("Gewicht");
    item.BenutzDefWert[9] = QStringLiteral("1,5");
    const std::pair<QString, QString> cases[] = {{QStringLiteral("lieferant"), QStringLiteral("Moser")},
                                                 {QStringLiteral("Gewicht"), QStringLiteral("1,5")},
                                                 {QStringLiteral("Farbe"), QString()}};
    for (const auto& [name, value] : cases)
        EXPECT_EQ(bom::FindBenutzDefValue(item, name), value) << name.toStdString();
}

}  // namespace
