#include "tormida/filterengine/FilterStages.h"

#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"
#include "tormida/filterengine/FilterModel.h"

#include <QDate>

namespace {

using filterengine::FilterModel;

// Parts with a project, a material and characteristics C and D; the model works on table 1.
class FilterStagesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
        model.ui = &ui;
        const char* insert = "INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Material, Status, Erstellt, "
                             "Hauptmerkmal_C, Hauptmerkmal_D) VALUES (?, '01', ?, ?, ?, ?, ?, ?)";
        connection.execute(insert, {"A-1", "Anlage", "Stahl", 2, "2024-03-05 10:00:00", "Welle", "Antrieb"});
        connection.execute(insert, {"A-2", "Anlage", "Alu", 3, "2024-03-01 10:00:00", "Welle", "Lager"});
        connection.execute(insert, {"B-1", "Bau", "Stahl", 2, "2024-03-06 10:00:00", "Rad", "Antrieb"});
        rows.open(connection, "SELECT * FROM PartTabelle ORDER BY DokuBez", {}, db::LockType::ReadOnly);
    }
    void slots(std::initializer_list<filterengine::FilterSlot> filled)
    {
        size_t slot = 0;
        for (const filterengine::FilterSlot& value : filled)
            model.FilterArray[0][slot++] = value;
        model.FilterCount[0] = int16_t(filled.size());
    }
    QStringList shownNames()
    {
        QStringList names;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            names.append(rows["DokuBez"].text());
        return names;
    }
    void expectNoRecords(int stage)
    {
        ui.expectBoxContaining("Filtervorgaben", QStringLiteral("Filter %1:\r\n").arg(stage));
    }

    FilterModel model;
    db::Recordset rows;
    QString criterion;
};

TEST_F(FilterStagesTest, PropertyStagesDropCriteriaFromTheEndWhileNoRowIsLeft)
{
    slots({{"Projekt", "Zzz*", 0}});
    EXPECT_TRUE(ApplyFilterStages(model, rows, criterion));
    EXPECT_EQ(rows.recordCount(), 0) << "the first stage is set without a count or a box";
    EXPECT_EQ(criterion, "Projekt Like 'Zzz*'");

    slots({{"Projekt", "Anl*", 0}, {"Material", "St*", 0}, {"Erstellt", QDate(2024, 3, 6), 20}});
    expectNoRecords(3);
    ApplyFilterStages(model, rows, criterion);
    EXPECT_TRUE(boxShownContaining("Filtervorgaben", "Filter 3:\r\nEs gibt keine Datensätze mit diesen Filtervorgaben!\r\n"
                                                     "Es wird das Ergebnis bis Filter 2 angezeigt."));
    EXPECT_EQ(shownNames(), QStringList({"A-1"}));
    EXPECT_EQ(model.FilterCount[0], 2);
    EXPECT_EQ(criterion, "Projekt Like 'Anl*' AND Material Like 'St*'");

    slots({{"Projekt", "Bau*", 0}, {"Material", "Alu*", 0}, {"Erstellt", QDate(2024, 3, 6), 20}});
    expectNoRecords(3);
    expectNoRecords(2);
    ApplyFilterStages(model, rows, criterion);
    EXPECT_TRUE(boxShownContaining("Filtervorgaben", "Filter 3:"));
    EXPECT_TRUE(boxShownContaining("Filtervorgaben", "Filter 2:"));
    EXPECT_EQ(shownNames(), QStringList({"B-1"})) << "slot 0 alone";
    EXPECT_EQ(model.FilterCount[0], 1);
    EXPECT_EQ(criterion, "Projekt Like 'Bau*'");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FilterStagesTest, DatesAreDayFirstInTheFilterAndTheStatusStandsOnlyBeforeIt)
{
    model.StatusFilterClause = " ( Status = 2)";
    slots({{"Erstellt", QDate(2024, 3, 5), 20}, {"Material", "", 0}, {"Projekt", "Anl*", 0}});
    ApplyFilterStages(model, rows, criterion);
    EXPECT_EQ(rows.filter(), " ( Status = 2) AND Erstellt >= #05/03/2024 00:00:00# AND Projekt Like 'Anl*'")
        << "an empty criterion is left out";
    EXPECT_EQ(criterion, "Erstellt >= #03/05/2024 00:00:00# AND Projekt Like 'Anl*'");
    EXPECT_EQ(shownNames(), QStringList({"A-1"}));

    slots({{"Projekt", "", 0}});
    ApplyFilterStages(model, rows, criterion);
    EXPECT_EQ(rows.filter(), " ( Status = 2)");
    EXPECT_EQ(criterion, "");

    model.StatusFilterClause.clear();
    rows.setFilter("DokuBez = 'A-2'");
    ApplyFilterStages(model, rows, criterion);
    EXPECT_EQ(rows.filter(), "DokuBez = 'A-2'") << "neither a status nor a first value: untouched";

    model.FilterCount[0] = filterengine::kFilterCountFull;
    model.FilterArray[0][0] = {"Projekt", "Bau*", 0};
    ui.expectBox("Anzahl Filter", "Alle Filter sind gefüllt!");
    EXPECT_FALSE(ApplyFilterStages(model, rows, criterion));
    EXPECT_TRUE(boxShown("Anzahl Filter", "Alle Filter sind gefüllt!"));
    EXPECT_EQ(rows.filter(), "DokuBez = 'A-2'");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FilterStagesTest, CharacteristicStagesKeepTheStageInForce)
{
    model.FilterCount[0] = 0;
    model.TypeFilterCriterion[0] = "";
    EXPECT_TRUE(ApplyCharacteristicFilterStages(model, rows));
    EXPECT_EQ(model.TypeFilterCriterion[0], "");

    slots({{"Hauptmerkmal_C", "Welle", 0}, {"Hauptmerkmal_D", "Antrieb", 0}, {"Material", "Alu", 0}});
    expectNoRecords(3);
    ApplyCharacteristicFilterStages(model, rows);
    EXPECT_TRUE(boxShownContaining("Filtervorgaben", "Es wird das Ergebnis bis Filter 2 angezeigt."));
    EXPECT_EQ(shownNames(), QStringList({"A-1"}));
    EXPECT_EQ(model.FilterCount[0], 2);
    EXPECT_EQ(model.TypeFilterCriterion[0], "Hauptmerkmal_C Like 'Welle' AND Hauptmerkmal_D Like 'Antrieb'");

    slots({{"Hauptmerkmal_C", "Rad", 0}, {"Hauptmerkmal_D", "Lager", 0}, {"Material", "Stahl", 0}});
    expectNoRecords(3);
    expectNoRecords(2);
    ApplyCharacteristicFilterStages(model, rows);
    EXPECT_TRUE(boxShownContaining("Filtervorgaben", "Filter 3:"));
    EXPECT_TRUE(boxShownContaining("Filtervorgaben", "Filter 2:"));
    EXPECT_EQ(shownNames(), QStringList({"B-1"}));
    EXPECT_EQ(model.TypeFilterCriterion[0], "Hauptmerkmal_C Like 'Rad'");

    model.FilterCount[0] = filterengine::kFilterCountFull;
    ui.expectBox("Anzahl Filter", "Alle Filter sind gefüllt!");
    EXPECT_FALSE(ApplyCharacteristicFilterStages(model, rows));
    EXPECT_TRUE(boxShown("Anzahl Filter", "Alle Filter sind gefüllt!"));
    EXPECT_EQ(rows.filter(), "Hauptmerkmal_C Like 'Rad'");
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
