#include "tormida/filterengine/FilterSlots.h"

#include "tormida/filterengine/FilterModel.h"
#include "platform/ui/ProgramEnded.h"
#include "testing/core/KelvanaTest.h"

#include <QDate>

#include <functional>

namespace {

class FilterSlotsTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
        model.ui = &ui;
    }

    // Picks count values of "Projekt" for table 1.
    void pick(int count)
    {
        for (int i = 0; i < count; ++i)
            filterengine::AssignFilterSlot(model, 1, QStringLiteral("P%1*").arg(i), QStringLiteral("Projekt"), 0);
    }

    void expectRefusal() { ui.expectBox(QStringLiteral("Anzahl Filter"), QStringLiteral("Alle Filter sind gefüllt!")); }

    filterengine::FilterModel model;
};

TEST_F(FilterSlotsTest, KindFollowsFieldAndOperator)
{
    struct Case {
        QString field;
        int16_t op;
        int kind;
    };
    const Case cases[] = {
        {"Erstellt", 1, 21}, {"Status", 2, 12}, {"Geaendert", 0, 30}, {"Projekt", 2, 0}, {"erstellt", 1, 0},
    };
    for (const Case& c : cases) {
        model.FilterCount[0] = 0;
        const QVariant value = c.field == "Projekt" ? QVariant("A*") : QVariant(QDate(2007, 2, 15));
        filterengine::AssignFilterSlot(model, 1, value, c.field, c.op);
        EXPECT_EQ(model.FilterCount[0], 1) << c.field.toStdString();
        EXPECT_EQ(model.FilterArray[0][0][0].toString(), c.field);
        EXPECT_EQ(model.FilterArray[0][0][1], value);
        EXPECT_EQ(model.FilterArray[0][0][2].toInt(), c.kind) << c.field.toStdString();
    }
}

TEST_F(FilterSlotsTest, PropertyPageTakesFiveAndTheFullMarkRefusesEverywhereUntilCleared)
{
    pick(2);
    filterengine::AssignFilterSlot(model, 1, "A*", "Projekt", 0);  // the same field takes a second slot
    pick(2);
    EXPECT_EQ(model.FilterCount[0], 5);
    EXPECT_EQ(model.FilterArray[0][2][1].toString(), "A*");

    expectRefusal();
    pick(1);
    EXPECT_EQ(model.FilterCount[0], filterengine::kFilterCountFull);
    EXPECT_EQ(model.FilterArray[0][5][0], QVariant());

    model.windows.SSTabDGFilterTab = 1;
    expectRefusal();
    filterengine::AssignFilterSlot(model, 1, "Stahl", "Material", 0);
    EXPECT_EQ(model.FilterArray[0][5][0], QVariant());
    EXPECT_EQ(model.FilterCount[1], 0);

    filterengine::ClearFilterArray(model, 1);
    EXPECT_EQ(model.FilterCount[0], filterengine::kFilterCountFull);  // clearing leaves the count to the caller
    for (const filterengine::FilterSlot& slot : model.FilterArray[0])
        for (const QVariant& column : slot)
            EXPECT_EQ(column, QVariant(QString()));
    model.FilterCount[0] = 0;
    pick(1);
    EXPECT_EQ(model.FilterCount[0], 1);
}

TEST_F(FilterSlotsTest, CharacteristicsPageFillsSevenSlotsWithPlainKindsAtTheEnd)
{
    model.windows.SSTabDGFilterTab = 1;
    pick(5);
    filterengine::AssignFilterSlot(model, 1, QDate(2007, 2, 15), "Erstellt", 1);
    filterengine::AssignFilterSlot(model, 1, QDate(2007, 2, 15), "Geaendert", 2);
    EXPECT_EQ(model.FilterCount[0], 7);
    EXPECT_EQ(model.FilterArray[0][5][2].toInt(), 0);
    EXPECT_EQ(model.FilterArray[0][6][2].toInt(), 0);
    EXPECT_EQ(model.FilterArray[0][6][0].toString(), "Geaendert");

    expectRefusal();
    pick(1);
    EXPECT_EQ(model.FilterCount[0], filterengine::kFilterCountFull);
}

TEST_F(FilterSlotsTest, SeventhValueFromThePropertyPageTakesTheLastSlot)
{
    model.FilterCount[2] = 6;
    filterengine::AssignFilterSlot(model, 3, QDate(2007, 2, 15), "Erstellt", 0);
    EXPECT_EQ(model.FilterCount[2], 7);
    EXPECT_EQ(model.FilterArray[2][6][2].toInt(), 0);
}

TEST_F(FilterSlotsTest, SaveAndRestoreKeepOneStatePerTable)
{
    filterengine::RestoreFilterArray(model, 4);  // never saved
    EXPECT_EQ(model.TypeFilterCriterion[3], "");
    EXPECT_EQ(model.FilterCount[3], 0);
    EXPECT_EQ(model.FilterArray[3][0][0], QVariant());

    pick(2);
    model.TypeFilterCriterion[0] = "Projekt Like 'P0*'";
    filterengine::SaveFilterArray(model, 1);
    model.FilterCount[1] = 3;
    filterengine::SaveFilterArray(model, 2);
    filterengine::ClearFilterArray(model, 1);
    model.FilterCount[0] = 0;
    model.TypeFilterCriterion[0].clear();

    filterengine::RestoreFilterArray(model, 1);
    EXPECT_EQ(model.FilterCount[0], 2);
    EXPECT_EQ(model.TypeFilterCriterion[0], "Projekt Like 'P0*'");
    EXPECT_EQ(model.FilterArray[0][1][1].toString(), "P1*");
}

TEST_F(FilterSlotsTest, MainValueBoundsAreZeroedAndTheDialogControlsEmptiedOnlyWhileLoaded)
{
    QList<int> emptied;
    model.windows.emptyMainValueControls = [&](int i) { emptied.append(i); };
    model.FilterValueArray[1][3] = {2.5, 7.5};
    model.FilterValueArray[5][6] = {1.0, 3.0};

    filterengine::ClearFilterArrayValues(model, 2);
    EXPECT_EQ(model.FilterValueArray[1][3][1], 0.0);
    EXPECT_EQ(model.FilterValueArray[5][6][1], 3.0);
    EXPECT_TRUE(emptied.isEmpty());

    model.windows.FormSEFilternLoaded = true;
    filterengine::ClearFilterArrayValues(model, 6);
    EXPECT_EQ(model.FilterValueArray[5][6][0], 0.0);
    EXPECT_EQ(emptied, QList<int>({0, 1, 2, 3, 4, 5, 6}));

    model.FilterValueArray[7][0] = {1.0, 2.0};
    filterengine::ZeroFilterValues(model);
    EXPECT_EQ(model.FilterValueArray[7][0][1], 0.0);
}

TEST_F(FilterSlotsTest, TableIndexOutOfRangeShowsBothBoxesAndStoresNothing)
{
    struct Case {
        QString title;
        QString text;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Filterzuweisung", "Fehler bei der Filterzuweisung!",
         [&] { filterengine::AssignFilterSlot(model, 9, "A*", "Projekt", 0); }},
        {"Modul Filtern: Filterarray", "Fehler beim Löschen Filterarray",
         [&] { filterengine::ClearFilterArray(model, 0); }},
        {"Modul Filtern: Löschen Filterarray Werte", "Fehler beim Löschen Filterarray Werte",
         [&] { filterengine::ClearFilterArrayValues(model, 9); }},
        {"Modul Filtern: Speichern der Filterwerte", "Fehler beim Speichern der Filterwerte",
         [&] { filterengine::SaveFilterArray(model, 9); }},
        {"Modul Filtern: Zurückschreiben der Filterwerte", "Fehler beim Zurückschreiben der Filterwerte",
         [&] { filterengine::RestoreFilterArray(model, -1); }},
    };
    for (const Case& c : cases) {
        ui.expectBox(c.title, c.text);
        ui.expectBox("Fehlermeldung", "Fehler Nr. 9 wurde erzeugt durch \r\nTormida\r\n"
                                      "Index außerhalb des gültigen Bereichs\r\n\r\n"
                                      "OK =               Programm fortsetzen\r\n"
                                      "Abbrechen =   Programm beenden");
        c.run();
    }
    for (const int16_t count : model.FilterCount)
        EXPECT_EQ(count, 0);
    EXPECT_EQ(ui.busyCalls().size(), 5);

    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_THROW(filterengine::AssignFilterSlot(model, 9, "A*", "Projekt", 0), ui::ProgramEnded);
}

}  // namespace
