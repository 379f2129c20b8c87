/*
 * Exercises the range and material handlers of the filter window by setting the controls' texts
 * and calling the handlers directly. The results are read from the shared filter state, the grid
 * rows and the info rows. Message boxes are announced to the fixture's ui before the call that
 * raises them.
 */
#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"

#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace {


using MainValueRangesTest = FilterDialogTest;

// All cases run on the second row of one dialog, so each overwrites the last. The first three
// leave the range flag true and the last three expect false, which holds only if the flag is
// worked out anew each time. The numbers use a decimal comma: 2,5 with band 0,5 gives 2 to 3.
TEST_F(MainValueRangesTest, ARangeIsTheValueAndItsBand)
{
    struct Case {
        QString value, band;
        double low, high;
    };
    // A range around a negative value keeps its whole width, in the grid and in the filter alike.
    const std::array<Case, 6> cases{{{"10", "", 10, 10},
                                     {"3", "5", 0, 8},
                                     {"2,5", "0,5", 2, 3},
                                     {"-5", "", -5, -5},
                                     {"-10", "2", -12, -8},
                                     {"-1", "2", -3, 1}}};
    for (const Case& c : cases) {
        dialog->CbHW[1]->setText(c.value);
        dialog->TextBB[1]->setText(c.band);
        dialog->CmHwOK_Click(1);
        db::Recordset& rows = *state.Filter.MainValueRecordset;
        EXPECT_DOUBLE_EQ(rows.valueAt(1, rows.fieldIndex("MinWert")).toDouble(), c.low) << c.value.toStdString();
        EXPECT_DOUBLE_EQ(rows.valueAt(1, rows.fieldIndex("MaxWert")).toDouble(), c.high);
        EXPECT_DOUBLE_EQ(state.Filter.FilterValueArray[0][1][0], c.low);
        EXPECT_DOUBLE_EQ(state.Filter.FilterValueArray[0][1][1], c.high);
        EXPECT_EQ(state.Filter.MainValueRangeSet[0], c.low >= 0 && c.high > 0) << "a range below 0 is no usable range";
    }
    EXPECT_FALSE(state.Filter.windows.StructureTreeUnlocked);
    EXPECT_FALSE(state.Filter.windows.MaterialFirmUnlocked);
}

// One case fails on the band and one on the value, and the box must quote the text at fault. The
// upper bound still being 0 and the open lock show that nothing was stored before the check.
TEST_F(MainValueRangesTest, ANonNumberOrANegativeBandChangesNothing)
{
    struct Case {
        QString value, band, shown;
    };
    const std::array<Case, 2> cases{{{"10", "-2", "-2"}, {"abc", "1", "abc"}}};
    for (const Case& c : cases) {
        dialog->CbHW[0]->setText(c.value);
        dialog->TextBB[0]->setText(c.band);
        ui.expectBox("Zahlenwerte", "Kein Zahlenwert: " + c.shown);
        dialog->CmHwOK_Click(0);
        EXPECT_EQ(state.Filter.FilterValueArray[0][0][1], 0);
        EXPECT_TRUE(state.Filter.windows.MaterialFirmUnlocked);
    }
}

TEST_F(MainValueRangesTest, MaterialsTakeSlotsUntilARangeLocksThem)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Material", "Stahl"}, {"Firma", "ACME"}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Material", "Alu"}, {"Firma", "ACME"}});
    dialog->FillMaterialFirmCombos(kParts, QString());
    // Opening the list takes no slot, although the combo already shows a text after filling; the
    // next call, with ComboText, takes that text, Stahl.
    dialog->CbMaterialMW_Click(ui::ComboButton);
    EXPECT_EQ(state.Filter.FilterCount[0], 0);
    dialog->CbMaterialMW_Click(ui::ComboText);
    dialog->CbMaterialMW->setText("Alu");
    dialog->CbMaterialMW_Click(ui::ComboList);
    EXPECT_EQ(state.Filter.FilterCount[0], 2);
    EXPECT_EQ(infoRows(), QStringList({"StrukturMerkMaterial|Material|Stahl", "StrukturMerkMaterial|Material|Alu"}));
    EXPECT_EQ(state.Filter.windows.MainValueListClause, " Material = 'Stahl' AND Material = 'Alu'");
    EXPECT_FALSE(state.Filter.windows.StructureTreeUnlocked);

    dialog->CbHW[0]->setText("1");
    dialog->CmHwOK_Click(0);
    ui.expectBox("SE-Filter: Strukturmerkmale",
                 "Nach Auswahl\n- Hauptwerte a bis g\nist die Auswahl Material / Firma gesperrt!\n\n"
                 "Die Auswahl ist wieder entsperrt, wenn\nalle Filterwerte zurückgesetzt werden.");
    // The range on row a has closed the choice, so the firm brings up the message and the count
    // stays at 2.
    dialog->CbFirmaMW_Click(ui::ComboList);
    EXPECT_EQ(state.Filter.FilterCount[0], 2);
}

// Five slots are set as taken, so the next choice is the sixth. The browser gets its height in
// twips and the dialog's grid in pixels: 1680 twips at 15 to the pixel are 112. The seventh slot
// adds 240 twips, or 16 pixels.
TEST_F(MainValueRangesTest, TheSixthAndSeventhSlotGrowBothGrids)
{
    int browserHeight = 0;
    dialog->hooks.SetBrowserInfoHeight = [&browserHeight](int twips) { browserHeight = twips; };
    state.Filter.windows.SSTabDGFilterTab = 1;
    state.Filter.FilterCount[0] = 5;
    dialog->CbMaterialMW->setText("Stahl");
    dialog->CbMaterialMW_Click(ui::ComboText);
    EXPECT_EQ(browserHeight, 1680);
    EXPECT_EQ(dialog->DataGridFilterEigenMerk->height(), 112);
    // The same text again takes another slot; a repeated choice is not filtered out here.
    dialog->CbMaterialMW_Click(ui::ComboText);
    EXPECT_EQ(browserHeight, 1920);
}

}  // namespace
