/*
 * Fills one table with a few documents and checks which values the filter dialog offers for them.
 * The dialog tests add documents, call a fill method and then read combo boxes, count labels and
 * status boxes; two tests build a ListQuery themselves and read its recordsets. Rights and status
 * choice reach the lists as SQL clauses, so a test sets them before the fill call they should
 * affect. The box arrays are read by property number: 1 is Projekt, 2 Titel, 7 Autor and 10
 * Hauptmerkmal_A.
 */
#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "tormida/filterdialog/ListQueries.h"

#include <QCheckBox>
#include <QLabel>

#include <vector>

#include <gtest/gtest.h>

namespace {

using ValueListsTest = FilterDialogTest;


TEST_F(ValueListsTest, ListsLeaveOutEmptyValuesAndShowTheirGreatestValue)
{
    // Projekt is empty here, a blank in the next document and not set in the third, so its list
    // must end up with no entry. The titles are stored out of order to show that the list sorts
    // them.
    addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", ""}, {"Hauptmerkmal_A", " "}, {"Titel", "Beta"}, {"Status", 0}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", " "}, {"Titel", "Alpha"}, {"Status", 0}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Titel", "Gamma"}, {"Status", 0}});
    dialog->FilterEigenNeu(0, kParts, QString());

    EXPECT_EQ(dialog->CbEigen[1]->text(), "");
    EXPECT_EQ(dialog->LblAnzEigen[1]->text(), "0");
    EXPECT_EQ(dialog->LblAnzEigen[10]->text(), "1");  // the blank of a main characteristic counts
    EXPECT_EQ(entries(*dialog->CbEigen[2]), QStringList({"Alpha", "Beta", "Gamma"}));
    // The box shows the last entry of the ascending list, not the first one or an empty text.
    EXPECT_EQ(dialog->CbEigen[2]->text(), "Gamma");
    EXPECT_EQ(dialog->LblAnzEigen[2]->text(), "3");
    // Filling changes the boxes, so the flag that holds back their events must be down again once
    // the fill is over.
    EXPECT_FALSE(state.Filter.FilterEventsSuppressed);
}

TEST_F(ValueListsTest, AStatusOutsideTheStatesEnablesBoxZero)
{
    // The boxes stand for the states 0 to 5. A status of 7 has no box of its own and counts
    // towards box 0, while box 1 stays disabled because no document has that state.
    addDocument(kParts, {{"DokuBez", "a"}, {"Status", 7}});
    dialog->FilterEigenNeu(0, kParts, QString());
    EXPECT_TRUE(dialog->ChFilterStat[0]->isEnabled());
    EXPECT_FALSE(dialog->ChFilterStat[1]->isEnabled());
}

TEST_F(ValueListsTest, StatusBoxesFollowTheStatesPresentUnderTheRights)
{
    // State 5 is left out of the visible states, so the document with status 5 must not enable its
    // box. Only status 3 is both present and visible.
    seeStates({0, 1, 2, 3, 4});
    addDocument(kParts, {{"DokuBez", "b"}, {"Status", 3}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Status", 5}});  // hidden from the user
    // The tick is set beforehand to show that the fill takes it away when no status clause is in
    // force.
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
    // The same choice is held in two forms, one to stand alone and one to be appended to a
    // condition. The tests set both together so that they agree.
    state.Filter.StatusFilterClause = QStringLiteral(" ( Status = 1)");
    state.Filter.StatusFilterAndClause = QStringLiteral(" AND ( Status = 1)");
    // Same starting point as a tick without a choice, but with the status clause set the fill must
    // leave the tick alone.
    dialog->ChFilterStat[1]->setChecked(true);
    dialog->FilterEigenNeu(0, kParts, QString());
    EXPECT_TRUE(dialog->ChFilterStat[1]->isChecked());
}

TEST_F(ValueListsTest, RestrictedListsTakeTheCriterionOrTheStatusChoice)
{
    addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", "P1-Welle"}, {"Autor", "O'Neil"},
                         {"Erstellt", "2024-03-05 10:00:00"}, {"Status", 1}});
    // This document shares the project prefix and the author with the first one, so only the date
    // condition can keep it out of the criterion's result.
    addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", "P1-Achse"}, {"Autor", "O'Neil"},
                         {"Erstellt", "2023-01-01 10:00:00"}, {"Status", 2}});
    addDocument(kParts, {{"DokuBez", "c"}, {"Projekt", "P2"}, {"Autor", "Meier"}, {"Status", 2}});
    dialog->FilterEigenNeu(0, kParts, QString());

    // With nothing to restrict by, the three projects from the fill before must still be listed.
    dialog->FillPropertyCombosFiltered(0, kParts, QString(), QString());
    EXPECT_EQ(entries(*dialog->CbEigen[1]).size(), 3) << "neither criterion nor status: unchanged";

    // The criterion uses the database's own notation: "*" as wildcard, a doubled quote inside a
    // text and a date with the month first. #03/05/2024# is 5 March, which the first document
    // meets at 10:00 that day; read as 3 May it would leave the list empty.
    dialog->FillPropertyCombosFiltered(
        0, kParts,
        QStringLiteral("Projekt Like 'P1*' AND Autor = 'O''Neil' AND Erstellt >= #03/05/2024 00:00:00#"), QString());
    EXPECT_EQ(entries(*dialog->CbEigen[1]), QStringList({"P1-Welle"}));
    EXPECT_EQ(entries(*dialog->CbEigen[7]), QStringList({"O'Neil"}));

    // Now the criterion is empty and the status choice alone restricts the list. The two documents
    // with status 2 remain, and P1-Welle with status 1 drops out.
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
    // The choice of status 2 narrows the project list to P2, yet box 1 must stay enabled, or the
    // user could not switch to another state that is present. Rights still count for both: status
    // 4 gives neither the entry P4 nor an enabled box.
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
    // Both queries are alive at once on the same connection and table and differ only in their
    // criterion. The calls below alternate between them, so rows shared by mistake would show up
    // as the other query's value.
    const filterdialog::ListQuery first(connection, kParts, QStringLiteral("Projekt = 'P1'"));
    const filterdialog::ListQuery second(connection, kParts, QStringLiteral("Projekt = 'P2'"));
    // Reads the first column from the start to the end, whatever position the recordset had when
    // it was handed over.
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
    // Leaving out the status clause must not leave out the criterion as well; P1 would then appear
    // here too.
    EXPECT_EQ(values(second.distinctValues("Projekt", ColumnTest::None, false)), QStringList({"P2"}));
}

// Each list as the database's DISTINCT and ORDER BY give it: of spellings that differ only
// in letter case the first stored stays, Null leads, numbers precede texts, umlauts order
// with their letters ("Ähre" before "Zahn"), and the column tests, criteria, rights and
// status clause each leave out their rows.
TEST_F(ValueListsTest, ListsTellValuesApartAndOrderThemAsTheDatabaseDoes)
{
    // The fields are variants so that a column can hold Null, an empty text, a blank, a number or
    // a text, which the column tests treat differently.
    struct Row {
        const char* name;
        QVariant projekt, titel, merkmal, status, wert;
    };
    const QVariant null;
    // The order of the rows matters, because the first stored spelling wins. "welle" in row a
    // stands for all spellings of the word, but once a status clause leaves only rows b, c and f,
    // "Welle" from row b takes its place.
    const std::vector<Row> rows{
        {"a", "welle", QString::fromUtf8("Ähre"), " ", 1, 0.0},
        {"b", "Welle", QString::fromUtf8("ähre"), "x", 2, 2.5},
        {"c", "WELLE", "Zahn", null, 3, 2.5},
        {"d", "", " ", "", 1, null},
        {"e", null, "achse", "X", 4, -1},
        {"f", "Achse", QString::fromUtf8("ÄHRE"), " ", 2, "abc"},
        {"g", "welle", "", null, null, 2},
    };
    for (const Row& row : rows)
        addDocument(kParts, {{"DokuBez", row.name}, {"Projekt", row.projekt}, {"Titel", row.titel},
                             {"Hauptmerkmal_A", row.merkmal}, {"Status", row.status}, {"Hauptwert_a", row.wert}});

    // Both clauses begin with AND, as they are appended to a condition. The rights exclude row e
    // with status 4 and row g with a Null status; the status clause also excludes the rows with
    // status 1.
    const QString rights = QStringLiteral(" AND ( Status = 1 OR Status = 2 OR Status = 3)");
    const QString status = QStringLiteral(" AND ( Status = 2 OR Status = 3)");
    using filterdialog::ColumnTest;
    // One list to read: the three conditions, the column with its test, whether the status clause
    // applies, and the texts expected in order.
    struct Case {
        QString criteria, rights, status;
        const char* column;
        ColumnTest test;
        bool withStatus;
        QStringList expected;
    };
    // Like ignores letter case, so 'w*' finds rows a, b, c and g. Their Hauptwert_a values are 0,
    // 2.5, 2.5 and 2; NotZero drops the 0 and the duplicate goes, which leaves "2" and "2,5",
    // shown with a decimal comma. Where withStatus is false, status 1 returns to the list although
    // the status clause excludes it.
    const std::vector<Case> cases{
        {{}, {}, {}, "Projekt", ColumnTest::NotEmptyOrBlank, true, {"Achse", "welle"}},
        {{}, {}, {}, "Titel", ColumnTest::NotEmptyOrBlank, true, {"achse", QString::fromUtf8("Ähre"), "Zahn"}},
        {{}, {}, {}, "Titel", ColumnTest::NotEmpty, true, {" ", "achse", QString::fromUtf8("Ähre"), "Zahn"}},
        {{}, {}, {}, "Hauptmerkmal_A", ColumnTest::NotEmpty, true, {" ", "x"}},
        {{}, {}, {}, "Status", ColumnTest::None, true, {"<Null>", "1", "2", "3", "4"}},
        {{}, {}, {}, "Hauptwert_a", ColumnTest::NotZero, true, {"-1", "2", "2,5", "abc"}},
        {{}, rights, {}, "Projekt", ColumnTest::NotEmptyOrBlank, true, {"Achse", "welle"}},
        {{}, rights, {}, "Hauptmerkmal_A", ColumnTest::NotEmpty, true, {" ", "x"}},
        {{}, rights, status, "Projekt", ColumnTest::NotEmptyOrBlank, true, {"Achse", "Welle"}},
        {{}, rights, status, "Status", ColumnTest::None, false, {"1", "2", "3"}},
        {{}, {}, status, "Titel", ColumnTest::NotEmptyOrBlank, true, {QString::fromUtf8("ähre"), "Zahn"}},
        {"Projekt Like 'w*'", rights, status, "Titel", ColumnTest::NotEmptyOrBlank, true,
         {QString::fromUtf8("ähre"), "Zahn"}},
        {"Projekt Like 'w*'", rights, {}, "Projekt", ColumnTest::NotEmptyOrBlank, true, {"welle"}},
        {"Projekt Like 'w*'", {}, {}, "Status", ColumnTest::None, true, {"<Null>", "1", "2", "3"}},
        {"Projekt Like 'w*'", {}, {}, "Hauptwert_a", ColumnTest::NotZero, true, {"2", "2,5"}},
        {"Projekt = 'kein'", rights, status, "Projekt", ColumnTest::NotEmpty, true, {}},
    };
    // Each list read alone, and from the rows read once for all five columns.
    const QStringList together{"Projekt", "Titel", "Hauptmerkmal_A", "Status", "Hauptwert_a"};
    // Both ways of reading must give the same lists. The column count at the end of the failure
    // message, 0 or 5, tells which pass went wrong.
    for (const QStringList& columns : {QStringList(), together})
        for (const Case& c : cases) {
            const filterdialog::ListQuery query(connection, kParts, c.criteria, c.rights, c.status, columns);
            const std::shared_ptr<db::Recordset> list = query.distinctValues(c.column, c.test, c.withStatus);
            QStringList values;
            // Null is given a text of its own, so that it can't be mistaken for an empty value.
            for (list->moveFirst(); !list->eof(); list->moveNext())
                values.append(list->isNull(0) ? QStringLiteral("<Null>") : list->text(0));
            EXPECT_EQ(values, c.expected) << c.column << " " << c.criteria.toStdString() << c.rights.toStdString()
                                          << c.status.toStdString() << " " << columns.size();
            // The list keeps the name of its column, even in the last case, which has no rows.
            EXPECT_EQ(list->fieldName(0), QString::fromLatin1(c.column));
        }
}

TEST_F(ValueListsTest, MaterialAndCompanyListsAndTheFilterInformationCopy)
{
    // The company of the second document is a blank, which is not counted: two materials but one
    // company.
    addDocument(kParts, {{"DokuBez", "a"}, {"Material", "Stahl"}, {"Firma", "ACME"}, {"Hauptmerkmal_C", "Welle"}});
    addDocument(kParts, {{"DokuBez", "b"}, {"Material", "Alu"}, {"Firma", " "}, {"Hauptmerkmal_C", "Achse"}});
    dialog->FillMaterialFirmCombos(kParts, QString());
    EXPECT_EQ(dialog->CbMaterialMW->text(), "Stahl");
    EXPECT_EQ(dialog->LblAnzMaterialMW->text(), "2");
    EXPECT_EQ(dialog->LblAnzFirmaMW->text(), "1");
    // Only the second document meets this criterion. Its material becomes the single entry and its
    // blank company brings the count to 0, while the filter information has no rows.
    dialog->FilterEigenMWMitFi(kParts, QStringLiteral("Hauptmerkmal_C = 'Achse'"));
    EXPECT_EQ(entries(*dialog->CbMaterialMW), QStringList({"Alu"}));
    EXPECT_EQ(dialog->LblAnzFirmaMW->text(), "0");
    EXPECT_TRUE(infoRows().isEmpty());
}

}  // namespace
