/*
 * Runs the settings step that picks the value-list tables and checks the names left in
 * AuxTableNames. One test has the tables in place, the other drops some and follows the fallbacks.
 * The names are rebuilt on each run, so the step can be repeated on the same state after the
 * database has changed.
 */
#include "brenvik/startup/SettingsStepTest.h"

namespace {

const QString kStep = QStringLiteral("Prüfen der Tabellen");

class AuxiliaryTablesTest : public SettingsStepTest {
protected:
    QString name(startup::AuxFamily family, startup::AuxType type) const
    {
        return state.AuxTableNames[size_t(family)][size_t(type)];
    }
};

TEST_F(AuxiliaryTablesTest, AllTablesPresentGiveTheOwnNames)
{
    EXPECT_TRUE(runStep(kStep));
    EXPECT_EQ(name(startup::MerkmalA, startup::AuxDraft), "DraftMerkmalA");
    EXPECT_EQ(name(startup::Stichwoerter, startup::AuxSheetM), "SheetMStichwörter");
    EXPECT_EQ(name(startup::BenutzDefMerkmale, startup::AuxWeld), "WeldBenutzDefMerkmale");
    EXPECT_EQ(name(startup::StrukturMerkmale, startup::AuxSTbl3), "STbl3StrukturMerkmale");
    EXPECT_EQ(name(startup::MerkmalB, startup::AuxPart), "PartMerkmalB");
    // Special tables have no name in this family, so the entry is empty and no fallback fills it.
    EXPECT_EQ(name(startup::Stichwoerter, startup::AuxSTbl1), "");
    EXPECT_EQ(name(startup::BenutzDefMerkmale, startup::AuxSTbl2), "");
}

TEST_F(AuxiliaryTablesTest, MissingTablesFallBack)
{
    // MerkmalB loses its Part, STbl1 and STbl2 tables, so that even the last fallback names a
    // table that is gone.
    for (const char* table : {"\"SheetMStichwörter\"", "STbl1MerkmalA", "STbl1StrukturMerkmale", "STbl3StrukturMerkmale",
                              "PartMerkmalB", "STbl1MerkmalB", "STbl2MerkmalB"})
        connection.execute(QStringLiteral("DROP TABLE ") + table);

    EXPECT_TRUE(runStep(kStep));

    struct Case {
        startup::AuxFamily family;
        startup::AuxType type;
        const char* expected;
    };
    // Types are resolved in ascending order, so STbl3 takes the entry STbl1 ended up with:
    // STbl1StrukturMerkmale is missing and became PartStrukturMerkmale, which STbl3 then inherits.
    // STbl2 still has its own table and keeps its name.
    const Case cases[] = {
        {startup::Stichwoerter, startup::AuxSheetM, "PartStichwörter"},
        {startup::MerkmalA, startup::AuxSheetM, "SheetMMerkmalA"},
        {startup::MerkmalA, startup::AuxSTbl1, "PartMerkmalA"},
        {startup::MerkmalA, startup::AuxSTbl2, "STbl2MerkmalA"},
        {startup::StrukturMerkmale, startup::AuxSTbl1, "PartStrukturMerkmale"},
        {startup::StrukturMerkmale, startup::AuxSTbl2, "STbl2StrukturMerkmale"},
        {startup::StrukturMerkmale, startup::AuxSTbl3, "PartStrukturMerkmale"},
        {startup::MerkmalB, startup::AuxPart, "PartMerkmalB"},  // never tested: the missing table is named
        {startup::MerkmalB, startup::AuxSTbl2, "PartMerkmalB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(name(c.family, c.type), c.expected);

    // The entry holds PartMerkmalA from the run before; only a rebuilt name can find the new
    // table.
    connection.execute("CREATE TABLE STbl1MerkmalA (HauptMerkmalA VARCHAR(255))");
    EXPECT_TRUE(runStep(kStep));
    EXPECT_EQ(name(startup::MerkmalA, startup::AuxSTbl1), "STbl1MerkmalA") << "each run starts from the own names";
}

}  // namespace
