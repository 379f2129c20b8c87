/*
 * Checks the sort through whole lists and through a part of one list. The helper works on its own
 * copy, so a test can compare input and result.
 */
#include "common/records/SortStrings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList sorted(QStringList list)
{
    // An empty list gives high = -1, which the sort takes as nothing to do.
    records::SortStrings(list, 0, list.size() - 1);
    return list;
}

TEST(SortStringsTest, OrdersByUpperCaseCharacterCodes)
{
    EXPECT_EQ(sorted({"b", "A", "c"}), (QStringList{"A", "b", "c"}));
    // The code of Ä (U+00C4) lies above that of Z, so it comes last.
    EXPECT_EQ(sorted({"Ärger", "zebra", "Zeder", "apfel"}), (QStringList{"apfel", "zebra", "Zeder", "Ärger"}));
    EXPECT_EQ(sorted({"b", "a"}), (QStringList{"a", "b"}));
    EXPECT_EQ(sorted({"x"}), QStringList{"x"});
}

TEST(SortStringsTest, SortsAnyOrderAndKeepsEqualKeysTogether)
{
    QStringList ascending;
    // Padding to two digits makes text order equal number order: "02" stands before "10".
    for (int i = 0; i < 40; ++i)
        ascending.append(QStringLiteral("Drucker %1").arg(i, 2, 10, QChar('0')));
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(sorted(ascending), ascending);
    EXPECT_EQ(sorted(descending), ascending);

    const QStringList result = sorted({"HP", "canon", "hp", "Brother", "Canon", "hP", "apple", "Hp"});
    QStringList keys;
    // Equal keys have no defined order, so only the upper-cased texts can be compared.
    for (const QString& name : result)
        keys.append(name.toUpper());
    EXPECT_EQ(keys, (QStringList{"APPLE", "BROTHER", "CANON", "CANON", "HP", "HP", "HP", "HP"}));
}

TEST(SortStringsTest, TouchesOnlyTheRange)
{
    QStringList list{"z", "y", "d", "c", "b", "a", "x", "w"};
    records::SortStrings(list, 2, 5);
    EXPECT_EQ(list, (QStringList{"z", "y", "a", "b", "c", "d", "x", "w"}));
    records::SortStrings(list, 5, 2);
    records::SortStrings(list, 0, 0);
    EXPECT_EQ(list, (QStringList{"z", "y", "a", "b", "c", "d", "x", "w"}));
}

}  // namespace
