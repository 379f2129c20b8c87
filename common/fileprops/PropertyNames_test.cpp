/*
 * Checks the name and value helpers with literal inputs, without a CAD document. The cases sit on
 * the borders of each rule: character codes around the cut, designations with and without a slot,
 * and names just inside or outside a family.
 */
#include "common/fileprops/PropertyNames.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyNames, TrimTrailingControlCharCutsOneCharacterBelow33OrAbove225)
{
    struct Case {
        QString text;
        QString expected;
    };
    // "á" has code 225 and stays, as does "ß" with 223; "é" with 233 and "ü" with 252 are cut.
    // Only one of two final characters goes.
    const Case cases[] = {
        {"", ""},
        {QStringLiteral("SummaryInformation") + QChar(5), "SummaryInformation"},
        {QStringLiteral("SummaryInformation") + QChar(5) + QChar(5), QStringLiteral("SummaryInformation") + QChar(5)},
        {"abcé", "abc"},
        {"abcü", "abc"},
        {"abcß", "abcß"},
        {"abcá", "abcá"},
        {"abc  ", "abc "},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        EXPECT_EQ(fileprops::TrimTrailingControlChar(text), c.expected) << c.text.toStdString();
        // The argument must have changed too, not just the returned text.
        EXPECT_EQ(text, c.expected);
    }
}

TEST(PropertyNames, RevisionSlotsFollowDigitsAndLetters)
{
    struct Case {
        QString designation;
        int slot;
    };
    // "0" and "12" come back unchanged, since the range check is left to the caller; "B_" counts
    // by its first letter.
    const Case cases[] = {{"1", 1}, {"03", 3}, {"9", 9}, {"0", 0}, {"12", 12}, {"A", 1}, {"I", 9},
                          {"a", 1}, {"i", 9}, {"B_", 2}, {"K", 9}, {"z", 9}};
    for (const Case& c : cases)
        EXPECT_EQ(fileprops::revisionSlot(c.designation), c.slot) << c.designation.toStdString();
}

TEST(PropertyNames, FamiliesAsRewriteAndCleanersSeeThem)
{
    for (const QString name : {"Revision_A_Datum", "ZusDoku_07", "Hauptmerkmal C", "Hauptwert b", "HAUPTWERT x",
                               "Benennung b"})
        EXPECT_TRUE(fileprops::isSuiteFamilyName(name)) << name.toStdString();
    // "Benennung h" lies one letter past the family, and "Revision" lacks the underscore of the
    // prefix.
    for (const QString name : {"Benennung h", "Erstellt_Name", "Revision", "Kostenstelle"})
        EXPECT_FALSE(fileprops::isSuiteFamilyName(name)) << name.toStdString();

    EXPECT_TRUE(fileprops::isRevisionHistoryName("Revision_A_Text"));
    // The prefix fits, but ten characters are too few.
    EXPECT_FALSE(fileprops::isRevisionHistoryName("revision_x"));
    EXPECT_FALSE(fileprops::isRevisionHistoryName("Revision"));
}

TEST(PropertyNames, NamesAndSendFlag)
{
    EXPECT_EQ(fileprops::characteristicName(6), "Hauptmerkmal G");
    EXPECT_EQ(fileprops::mainValueName(0), "Hauptwert a");
    EXPECT_EQ(fileprops::zusDokuName(7), "ZusDoku_07");
    EXPECT_EQ(fileprops::withoutSendFlag("/d/a.pdf/J"), "/d/a.pdf");
    EXPECT_EQ(fileprops::withoutSendFlag("/d/a.pdf/j"), "/d/a.pdf/j");
}

}  // namespace
