#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "tormida/filterdialog/ListQueries.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using ValueListsTest = FilterDialogTest;


TEST_F(ValueListsTest, ListsLeaveOutEmptyValuesAndShowTheirGreatestValue)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", ""}, {"Hauptmerkmal_A", " "}, {"Titel", "Beta"}, {"Status", 0}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", " "}, {"Titel", "Alpha"}, {"Status", 0}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Titel", "Gamma"}, {"Status", 0}});
    dialog->FilterEigenNeu(0, kParts, QString());

    EXPECT_EQ(dialog->CbEigen[1]->text(), "");
    EXPECT_EQ(dialog->LblAnzEigen[1]->text(), "0");
    EXPECT_EQ(dialog->LblAnzEigen[10]->text(), "1");  // the blank of a main characteristic counts
    EXPECT_EQ(entries(*dialog->CbEigen[2]), QStringList({"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(dialog->CbEigen[2]->text(), "Gamma");
    EXPECT_EQ(dialog->LblAnzEigen[2]->text(), "3");
    EXPECT_FALSE(state.Filter.FilterEventsSuppressed);
}

TEST_F(ValueListsTest, AStatusOutsideTheStatesEnablesBoxZero)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Status", 7}});
    dialog->FilterEigenNeu(0, kParts, QString());
    EXPECT_TRUE(dialog->ChFilterStat[0]->isEnabled());
    EXPECT_FALSE(dialog->ChFilterStat[1]->isEnabled());
}

TEST_F(ValueListsTest, StatusBoxesFollowTheStatesPresentUnderTheRights)
{
    seeStates({0, 1, 2, 3, 4});
    addDocument(kParts, {{"DokuBez", "b"}, {"Status", 3}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Status", 5}});  // hidden from the user
    dialog->ChFilterStat[5]->setChecked(true);
    dialog->FillPropertyCombosAll(0, kParts, state.RightsAndClause);

    const std::array<bool, 6> enabled{false, false, false, true, false, false};
    for (int status = 0; status < 6; ++status)
        EXPECT_EQ(dialog->ChFilterStat[size_t(status)]->isEnabled(), enabled[size_t(status)]) << status;
    EXPECT_FALSE(dialog->ChFilterStat[5]->isChecked());  // no status choice in force
    EXPECT_FALSE(state.Filter.FilterEventsSuppressed);
}

TEST_F(ValueListsTest, AStatusChoiceKeepsTheTicks)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Status", 1}});
    state.Filter.StatusFilterClause = QStringLiteral(" ( Status = 1)");
    state.Filter.StatusFilterAndClause = QStringLiteral(" AND ( Status = 1)");
    dialog->ChFilterStat[1]->setChecked(true);
    dialog->FilterEigenNeu(0, kParts, QString());
    EXPECT_TRUE(dialog->ChFilterStat[1]->isChecked());
}

TEST_F(ValueListsTest, RestrictedListsTakeTheCriterionOrTheStatusChoice)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", "P1-Welle"}, {"Autor", "O'Neil"},
                         {"Erstellt", "2024-03-05 10:00:00"}, {"Status", 1}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", "P1-Achse"}, {"Autor", "O'Neil"},
                         {"Erstellt", "2023-01-01 10:00:00"}, {"Status", 2}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Projekt", "P2"}, {"Autor", "Meier"}, {"Status", 2}});
    dialog->FilterEigenNeu(0, kParts, QString());

    dialog->FillPropertyCombosFiltered(0, kParts, QString(), QString());
    EXPECT_EQ(entries(*dialog->CbEigen[1]).size(), 3) << "neither criterion nor status: unchanged";

    dialog->FillPropertyCombosFiltered(
        0, kParts,
        QStringLiteral("Projekt Like 'P1*' AND Autor = 'O''Neil' AND Erstellt >= #03/05/2024 00:00:00#"), QString());
    EXPECT_EQ(entries(*dialog->CbEigen[1]), QStringList({"P1-Welle"}));
    EXPECT_EQ(entries(*dialog->CbEigen[7]), QStringList({"O'Neil"}));

    state.Filter.StatusFilterClause = QStringLiteral(" ( Status = 2)");
    state.Filter.StatusFilterAndClause = QStringLiteral(" AND ( Status = 2)");
    dialog->FillPropertyCombosFiltered(0, kParts, QString(), QString());
    EXPECT_EQ(entries(*dialog->CbEigen[1]), QStringList({"P1-Achse", "P2"}));
}

TEST_F(ValueListsTest, StatusBoxesIgnoreTheStatusChoiceWhileTheListsKeepIt)
{
    seeStates({1, 2, 3});
    addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", "P1"}, {"Status", 1}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", "P2"}, {"Status", 2}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Projekt", "P4"}, {"Status", 4}});  // hidden from the user
    state.Filter.StatusFilterClause = QStringLiteral(" ( Status = 2)");
    state.Filter.StatusFilterAndClause = QStringLiteral(" AND ( Status = 2)");
    dialog->FillPropertyCombosAll(0, kParts, state.RightsAndClause);
    EXPECT_EQ(entries(*dialog->CbEigen[1]), QStringList({"P2"}));
    const std::array<bool, 6> enabled{false, true, true, false, false, false};
    for (int status = 0; status < 6; ++status)
        EXPECT_EQ(dialog->ChFilterStat[size_t(status)]->isEnabled(), enabled[size_t(status)]) << status;
}

TEST_F(ValueListsTest, QueriesTakenInTurnKeepTheirOwnRows)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", "P1"}, {"Titel", "Welle"}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", "P2"}, {"Titel", "Achse"}});
    const filterdialog::ListQuery first(connection, kParts, QStringLiteral("Projekt = 'P1'"));
    const filterdialog::ListQuery second(connection, kParts, QStringLiteral("Projekt = 'P2'"));
    const auto values = [](const std::shared_ptr<db::Recordset>& rows) {
        QStringList texts;
        for (rows->moveFirst(); !rows->eof(); rows->moveNext())
            texts.append(rows->text(0));
        return texts;
    };
    using filterdialog::ColumnTest;
    EXPECT_EQ(values(first.distinctValues("Titel", ColumnTest::NotEmpty)), QStringList({"Welle"}));
    EXPECT_EQ(values(second.distinctValues("Titel", ColumnTest::NotEmpty)), QStringList({"Achse"}));
    EXPECT_EQ(values(first.distinctValues("Projekt", ColumnTest::NotEmpty)), QStringList({"P1"}));
    EXPECT_EQ(values(second.distinctValues("Projekt", ColumnTest::None, false)), QStringList({"P2"}));
}

TEST_F(ValueListsTest, MaterialAndCompanyListsAndTheFilterInformationCopy)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Material", "Stahl"}, {"Firma", "ACME"}, {"Hauptmerkmal_C", "Welle"}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Material", "Alu"}, {"Firma", " "}, {"Hauptmerkmal_C", "Achse"}});
    dialog->FillMaterialFirmCombos(kParts, QString());
    EXPECT_EQ(dialog->CbMaterialMW->text(), "Stahl");
    EXPECT_EQ(dialog->LblAnzMaterialMW->text(), "2");
    EXPECT_EQ(dialog->LblAnzFirmaMW->text(), "1");
    dialog->FilterEigenMWMitFi(kParts, QStringLiteral("Hauptmerkmal_C = 'Achse'"));
    EXPECT_EQ(entries(*dialog->CbMaterialMW), QStringList({"Alu"}));
    EXPECT_EQ(dialog->LblAnzFirmaMW->text(), "0");
    EXPECT_TRUE(infoRows().isEmpty());
}

}  // namespace
