#include "tormida/startup/NameSteps.h"

#include "tormida/startup/LoaderTest.h"

namespace {

const QString kNamesStep = QStringLiteral("Lesen der Bezeichnungen");
const QString kTablesStep = QStringLiteral("Lesen der Namen der Sondertabellen");

using NameStepsTest = LoaderTest;

TEST_F(NameStepsTest, DisplayNamesTakeKeysInAnyCaseAndSearchTermsFillEightSlots)
{
    addRow("!KV_Ini", "Bezeichnung", "AUTOR", "Ersteller");
    addRow("!KV_Ini", "Bezeichnung", "Firma ", "Hersteller");
    addRow("!KV_Ini", "Bezeichnung", "titel", QVariant());
    addRow("!KV_Ini", "Bezeichnung", "GEÄNDERT", "");
    addRow("!KV_Ini", "Bezeichnung", "stichwörter", "Schlagworte");
    for (int i = 0; i < 10; ++i)
        addRow(state.UserName, "Suchen/Filtern", QString("Text%1").arg(i), QString("Begriff %1").arg(i));
    addRow("schulz", "Suchen/Filtern", "Text0", "fremd");

    EXPECT_TRUE(load({kNamesStep}));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(state.PropertyDisplayNames[FinderNameAutor], "Ersteller");
    EXPECT_EQ(state.PropertyDisplayNames[FinderNameFirma], "Firma");
    EXPECT_EQ(state.PropertyDisplayNames[FinderNameTitel], "Titel");
    EXPECT_EQ(state.PropertyDisplayNames[FinderNameGeaendert], "Geändert");
    EXPECT_EQ(state.PropertyDisplayNames[FinderNameStichwoerter], "Schlagworte");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(state.SearchTermHistory[size_t(i)], QString("Begriff %1").arg(i));
}

TEST_F(NameStepsTest, EmptyGroupsWarnOnceAndKeepTheDefaults)
{
    addRow(state.UserName, "Suchen/Filtern", "Text3", "drei");
    addRow(state.UserName, "Suchen/Filtern", "Text5", "fünf");
    ui.expectBox("Modul: Falscher Eintrag Ini-Tabelle",
                 "Falscher Eintrag bei 'Bezeichnung'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen.");
    ui.expectBox("Modul: Falscher Eintrag Ini-Tabelle",
                 "Falscher Eintrag bei 'Tabelle'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen.");
    EXPECT_TRUE(load({kNamesStep, kTablesStep}));
    EXPECT_EQ(state.PropertyDisplayNames[FinderNameHauptmerkmalA], "Hauptmerkmal A");
    EXPECT_EQ(state.SpecialTableNames[2], "Sondertabelle3");
    EXPECT_EQ(state.SearchTermHistory[0], "drei");
    EXPECT_EQ(state.SearchTermHistory[1], "fünf");
    EXPECT_EQ(state.SearchTermHistory[2], "");
    EXPECT_EQ(groupRows("Bezeichnung"), QStringList());
}

TEST_F(NameStepsTest, SpecialTableCaptionsAreTakenAsStoredAndANullEndsTheLoader)
{
    addRow("!KV_Ini", "Tabelle", "SONDERTABELLE1", "Normteile");
    addRow("!KV_Ini", "Tabelle", "Sondertabelle2", "");
    EXPECT_TRUE(load({kTablesStep}));
    EXPECT_EQ(state.SpecialTableNames[0], "Normteile");
    EXPECT_EQ(state.SpecialTableNames[1], "");
    EXPECT_EQ(state.SpecialTableNames[2], "Sondertabelle3");

    addRow("!KV_Ini", "Tabelle", "Sondertabelle3", QVariant());
    queueErrorExitAnswers();
    EXPECT_FALSE(load({kTablesStep}));
    EXPECT_TRUE(errorExitShown(kTablesStep));
    EXPECT_EQ(state.SpecialTableNames[0], "Normteile");
}

}  // namespace
