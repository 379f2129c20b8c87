/*
 * The tests drive the filter dialog as a user would and follow each choice into three places: the
 * numbered slots in state.Filter, the list of info rows, and the saved filter strings. The fixture
 * opens the dialog on a table with two parts, so value lists and header are already filled when a
 * test begins. Most tests then go through a chain of steps in which each step builds on the state
 * left by the one before, so their order matters. Saved filters are read back from storage as
 * plain text, which fixes the string format as well as the behaviour.
 */
#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/ListBoxRoads.h"
#include "tormida/savedfilters/SavedFilterStorage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class DialogCommandsTest : public FilterDialogTest {
protected:
    void SetUp() override
    {
        FilterDialogTest::SetUp();
        // The parts must be in the table before OpenFilterDialog, because the value lists are
        // checked right after opening. They differ in project, title and status, so a filter on
        // one of these can tell them apart.
        addDocument(kParts, {{"DokuBez", "a"}, {"Projekt", "P1"}, {"Titel", "Welle"}, {"Status", 1}});
        addDocument(kParts, {{"DokuBez", "b"}, {"Projekt", "P2"}, {"Titel", "Achse"}, {"Status", 3}});
        // Each table gets a fresh list, so no saved filter from elsewhere counts in a test.
        for (auto& list : state.SavedFilterRecordset)
            list = savedfilters::newSavedFilterList();
        state.AccessCaption = "Zugriffsberechtigung:             Alle Stati von 0 bis 5";
        dialog->OpenFilterDialog();
    }
    // Sets the text and then reports a click on the text part of the box, the kind of click that
    // records a value. A click on ComboButton merely opens the list and takes no slot.
    void choose(int n, const QString& value)
    {
        dialog->CbEigen[size_t(n)]->setText(value);
        dialog->CbEigen_Click(n, ui::ComboText);
    }
    // Calls the handler directly with the button found by caption, so the toolbar's own click path
    // is not part of these tests.
    void press(const QString& caption) { dialog->ToolbarSEFilter_ButtonClick(dialog->ToolbarSEFilter->indexOf(caption)); }
    // Reads the slots of the table on the browser's tab, so changing browserTab in a test also
    // changes which count is read.
    int count() const { return state.Filter.FilterCount[size_t(browserTab)]; }
};

TEST_F(DialogCommandsTest, OpeningHeadsTheWindowAndListsTheTable)
{
    EXPECT_EQ(dialog->LabelSEFilter[0]->text(), "    Solid Edge - Filterwerte für Bauteile");
    // The list offers each project in the table as an entry, in order.
    EXPECT_EQ(entries(*dialog->CbEigen[1]), QStringList({"P1", "P2"}));
    EXPECT_EQ(dialog->LblAnzFilterwerte->text(), "0");

    bool searchClosed = false;
    dialog->hooks.SearchPanelOpen = [] { return true; };
    dialog->hooks.CloseSearchPanels = [&searchClosed] { searchClosed = true; };
    state.SpecialTableNames = {"Normteile", "B", "C"};
    // Tab 5 is the first special table, so its title comes from SpecialTableNames[0].
    browserTab = 5;
    // The rights are narrowed to status 3 on purpose: the header of a special table must go on
    // naming all states from 0 to 5.
    seeStates({3});
    dialog->OpenFilterDialog();
    EXPECT_TRUE(searchClosed);
    EXPECT_EQ(dialog->LabelSEFilter[0]->text(), "    Solid Edge - Filterwerte für Normteile");
    EXPECT_EQ(dialog->LblZugriffSEFiltern->text(), "Zugriffsberechtigung:             Alle Stati von 0 bis 5");
    EXPECT_EQ(dialog->FilterTableName, "STbl1Tabelle");
}

TEST_F(DialogCommandsTest, TheStructureTabIsKeptUntilTheBrowserChangesItsTable)
{
    addDocument(kParts, {{"DokuBez", "c"}, {"Hauptmerkmal_C", "Welle"}, {"Status", 1}});
    dialog->SSTabDGFilter->setCurrentIndex(1);
    // The search goes down through the tree, as the node lies below the root; the chosen path is
    // then Root\Welle.
    dialog->TreeViewStrukMerk_NodeClick(
        dialog->TreeViewStrukMerk->findItems("Welle", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    // Opening again with the flag still set keeps both the chosen node and its slot.
    dialog->OpenFilterDialog();
    EXPECT_EQ(dialog->ChosenTreePath, "Root\\Welle");
    EXPECT_EQ(count(), 1);

    // Clearing this flag is the signal for a changed table; the next opening then drops the path
    // and the slot.
    state.Filter.windows.StructureTabPrepared = false;  // the browser changed its table
    dialog->OpenFilterDialog();
    EXPECT_EQ(dialog->ChosenTreePath, "");
    EXPECT_EQ(count(), 0);
}

TEST_F(DialogCommandsTest, PropertyAndDateChoicesTakeSlotsAndRows)
{
    // Opening the list is not a choice, so the count stays at 0.
    dialog->CbEigen_Click(1, ui::ComboButton);
    EXPECT_EQ(count(), 0);
    choose(1, "P1");
    dialog->OpDat[0]->setChecked(true);
    dialog->OpDatBegr[2]->setChecked(true);
    dialog->MonthViewEigen_DateClick(QDate(2024, 3, 5));
    dialog->OpDat[1]->setChecked(true);
    dialog->OpDatBegr[0]->setChecked(true);
    dialog->MonthViewEigen_DateClick(QDate(2024, 3, 5));
    EXPECT_EQ(infoRows(), QStringList({"Projekt|Projekt|P1", "Kalender|Erstellt|<= 05.03.2024",
                                       "Kalender|Geaendert|>= 05.03.2024"}));
    // The number joins the two option groups: the tens digit is 2 for Erstellt and 3 for
    // Geaendert, the ones digit is the index of the comparison. OpDat[0] with OpDatBegr[2] gives
    // 22, shown as "<="; OpDat[1] with OpDatBegr[0] gives 30, shown as ">=".
    EXPECT_EQ(state.Filter.FilterArray[0][1][2].toInt(), 22);
    EXPECT_EQ(state.Filter.FilterArray[0][2][2].toInt(), 30);

    choose(2, "Welle");
    choose(2, "Achse");
    // The filter already holds the project, two dates and two titles, so the next choice is
    // refused with a box and adds no row: five rows remain. The count is checked apart from the
    // rows because the two numbers differ here, 8 against 5.
    ui.expectBox("Anzahl Filter", "Alle Filter sind gefüllt!");
    choose(2, "Welle");
    EXPECT_EQ(count(), 8);
    EXPECT_EQ(infoRows().size(), 5);
}

// A value list closed from outside (as by a box that comes up while it is open) leaves no
// pick in hand; a name typed afterwards is recorded once, as the focus moves on, and passing
// through the box again records nothing. Enter on a name of the list and a pick from the
// open list record the value.
TEST_F(DialogCommandsTest, OnlyAPickEnterOrANameTypedRecordsAValue)
{
    ui::DataCombo& projects = *dialog->CbEigen[1];
    ASSERT_TRUE(testing_combo::shown(projects));
    ASSERT_TRUE(testing_combo::openList(projects));
    // Closing the popup's own window takes the list away without any choice in the combo box.
    projects.view()->window()->close();
    ASSERT_TRUE(testing_combo::listClosed(projects));
    EXPECT_TRUE(infoRows().isEmpty());
    projects.lineEdit()->clear();
    ASSERT_TRUE(testing_combo::type(QStringLiteral("P2")));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    EXPECT_EQ(infoRows(), QStringList({"Projekt|Projekt|P2"}));
    // The box still holds P2 from the first visit, so passing through must not count the same text
    // again.
    ASSERT_TRUE(testing_focus::tabInto(projects));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    EXPECT_EQ(count(), 1);

    // Enter is an explicit choice and records the value even if it is already in the filter; equal
    // rows are allowed to stand side by side.
    ASSERT_TRUE(testing_focus::tabInto(projects));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Return));
    EXPECT_EQ(infoRows(), QStringList({"Projekt|Projekt|P2", "Projekt|Projekt|P2"}));

    ASSERT_TRUE(testing_combo::pickByKeys(projects, QStringLiteral("P1")));
    EXPECT_EQ(infoRows(), QStringList({"Projekt|Projekt|P2", "Projekt|Projekt|P2", "Projekt|Projekt|P1"}));
}

// Each road of a user through the project's list (testing/core/ListBoxRoads.h) records in
// the filter what it gives: a press on the text, the list opened and left, or leaving the
// box record nothing; a name typed or walked to and then left, a pick and Enter record it.
TEST_F(DialogCommandsTest, EachRoadThroughAListRecordsWhatItGives)
{
    ui::DataCombo& projects = *dialog->CbEigen[1];
    ASSERT_TRUE(testing_combo::shown(projects));
    // Gives each road a name of its own, P11 for the first and P12 for the second, so a value left
    // over from an earlier road cannot be taken for the new one.
    int typed = 0;
    for (const testing_combo::ListBoxRoad& road : testing_combo::listBoxRoads()) {
        SCOPED_TRACE(road.name);
        // Leaving the dialog puts the count back, which keeps the roads from running into the box
        // for a full filter.
        if (count() > 3)
            press("Verlassen");  // a filter holds only so many slots
        // Taken after the possible reset, so the comparison at the end starts from the rows this
        // road really found.
        const QStringList before = infoRows();
        ASSERT_TRUE(testing_focus::tabInto(projects));
        const testing_combo::ListBoxScene scene{projects, *dialog->LabelSEFilter[0],
                                                QStringLiteral("P%1").arg(++typed + 10), QString()};
        ASSERT_TRUE(road.act(scene));
        // Work that the road left in the event queue has to run before the rows are compared, or a
        // late record would be missed.
        QCoreApplication::processEvents();
        QStringList expected = before;
        if (road.given != testing_combo::Given::Nothing)
            expected << QStringLiteral("Projekt|Projekt|") + testing_combo::givenValue(road, scene, projects.text());
        EXPECT_EQ(infoRows(), expected);
    }
}

TEST_F(DialogCommandsTest, TheToolbarResetsLeavesAndFilters)
{
    // Leaving gives back the slots the dialog had when it opened, so the choice made since then is
    // gone.
    choose(1, "P1");
    press("Verlassen");
    EXPECT_EQ(count(), 0) << "the slots of the opening";

    dialog->OpenFilterDialog();
    dialog->ChFilterStat[1]->setChecked(true);
    choose(1, "P1");
    // The table needs an open recordset for the reset; afterwards mode 2 says that it is loaded
    // with rows.
    state.TypeRecordset[0] = std::make_shared<db::Recordset>(connection, "SELECT * FROM PartTabelle");
    press("Zurück");
    EXPECT_EQ(state.TypeMode[0], 2);
    EXPECT_FALSE(dialog->ChFilterStat[1]->isChecked());
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(infoRows().isEmpty());

    bool pressed = false;
    // The replaced hook only notes the press and filters nothing, so the test sets the criterion
    // itself. The title list is then rebuilt under it: P2* leaves only the part titled Achse.
    dialog->hooks.PressFilterButton = [&pressed] { pressed = true; };
    state.Filter.TypeFilterCriterion[0] = "Projekt Like 'P2*'";
    press("Filtern");
    EXPECT_TRUE(pressed);
    EXPECT_EQ(entries(*dialog->CbEigen[2]), QStringList({"Achse"}));
}

TEST_F(DialogCommandsTest, ATabChangeStartsAnEmptyFilterOfTheArea)
{
    choose(1, "P1");
    choose(2, "Welle");
    dialog->ChFilterStat[3]->setChecked(true);
    // Each area of the dialog has its own filter, so changing the tab empties slots, rows and
    // status boxes together.
    dialog->SSTabDGFilter->setCurrentIndex(1);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(infoRows().isEmpty());
    EXPECT_FALSE(dialog->ChFilterStat[3]->isChecked());
    EXPECT_EQ(dialog->LblKopfFilterWerte->text(), "      Filterwerte");
    EXPECT_TRUE(dialog->ToolbarSEFilter->buttonVisible(10));

    // The structure slot is written by hand, so there is something beside the numeric value that
    // "Werte" must leave alone: the value goes back to 0 while the count stays at 1.
    state.Filter.FilterArray[0][0] = {"Hauptmerkmal_C", "Welle", 0};
    state.Filter.FilterCount[0] = 1;
    dialog->CbHW[0]->setText("5");
    dialog->CmHwOK_Click(0);
    press("Werte");
    EXPECT_EQ(state.Filter.FilterValueArray[0][0][1], 0);
    EXPECT_EQ(count(), 1);
}

TEST_F(DialogCommandsTest, SavingRefusesAndStoresAtOnce)
{
    // The refusals come in a fixed order, values first, then a missing name, then its length, so
    // each step mends only the fault reported last.
    ui.expectBox("Filtername", "Es sind keine Filterwerte eingetragen!");
    dialog->CmFilterSave_Click();
    choose(1, "O'Neil*");
    ui.expectBox("Filtername", "Es muss ein Name für den Filter angegeben werden!");
    dialog->CmFilterSave_Click();
    // 51 characters is the first length beyond the limit of 50.
    dialog->TxtFilterSave->setText(QString(51, 'x'));
    ui.expectBox("Filtername", "Der Name für den Filter kann max. 50 Zeichen lang sein!");
    dialog->CmFilterSave_Click();
    dialog->TxtFilterSave->setText("Test");
    dialog->CmFilterSave_Click();
    // A stored row reads user, table type, name and then the filter string. In that string a
    // backslash separates the parts of an entry and a bar ends the entry. The apostrophe in O'Neil
    // must come through the database as a single one.
    EXPECT_EQ(groupRows("Filterwerte"), QStringList({"mueller|Part|Test|Projekt\\O'Neil*\\0\\Projekt|"}));
    EXPECT_EQ(dialog->CbFilterSave->text(), "Test");
    // Names are compared without regard to case, so TEST collides with the stored Test.
    dialog->TxtFilterSave->setText("TEST");
    ui.expectBox("Filtername", "Der Filtername 'TEST' ist bereits vorhanden!");
    dialog->CmFilterSave_Click();

    // The bar would end the entry in the middle of the value when the string is read back, so the
    // save is refused instead of storing a filter that cannot be restored.
    choose(2, "a|b");
    dialog->TxtFilterSave->setText("Trenner");
    ui.expectBox("Filtername", "Die Filterwerte dürfen die Zeichen '\\' und '|' nicht enthalten!");
    dialog->CmFilterSave_Click();

    // Deleting finds the name in another case too, and leaves the box empty, which is why using a
    // filter right afterwards is refused.
    dialog->CbFilterSave->setText("test");
    dialog->CmFilterDelete_Click();
    EXPECT_TRUE(groupRows("Filterwerte").isEmpty());
    EXPECT_EQ(dialog->LblAnzFilterwerte->text(), "0");
    EXPECT_EQ(dialog->CbFilterSave->text(), "");
    ui.expectBox("Filterwerte", "Es ist kein Filterwert ausgewählt!");
    dialog->CmFilterUse_Click();
}

TEST_F(DialogCommandsTest, AStringThatCannotBeBuiltIsReportedAndTheSaveGoesOn)
{
    choose(1, "Welle");
    dialog->ChFilterStat[1]->setChecked(true);
    // This recordset is open and has a row, but lacks the fields the string is built from, so
    // reading it fails with the message that a field is not present.
    auto unreadable = std::make_shared<db::Recordset>();
    unreadable->appendField("Andere", db::FieldType::Text);
    unreadable->open();
    unreadable->addNew();
    unreadable->update();
    state.Filter.FilterInfoRecordset = unreadable;
    dialog->TxtFilterSave->setText("Nur Status");
    ui.expectBox("Erstellen des Filterstrings für Filterwerte", "Fehler beim Erstellen des Filterstrings für Filterwerte!");
    ui.expectBoxContaining("Fehlermeldung", "ist nicht vorhanden");
    dialog->CmFilterSave_Click();
    // The project value could not be read and is absent, while the status entry is still stored.
    // Its six digits stand for states 0 to 5; ticking box 1 sets the second, giving 010000.
    EXPECT_EQ(groupRows("Filterwerte"), QStringList({"mueller|Part|Nur Status|\\010000\\\\Status|"}));
}

TEST_F(DialogCommandsTest, ARestoreRebuildsSlotsRowsBoxesAndTab)
{
    choose(1, "O'Neil*");
    dialog->MonthViewEigen_DateClick(QDate(2024, 3, 5));
    dialog->ChFilterStat[1]->setChecked(true);
    dialog->ChFilterStat[3]->setChecked(true);
    dialog->TxtFilterSave->setText("Rund");
    dialog->CmFilterSave_Click();
    // Rows and slots are copied before they are cleared, as the restore is measured against them.
    const QStringList rowsBefore = infoRows();
    const filterengine::TableSlots slotsBefore = state.Filter.FilterArray[0];

    // Gives another table a filter count as well: restoring an empty string must set that one to 0
    // too, not only the shown table's.
    state.Filter.FilterCount[3] = 2;
    dialog->RestoreFilterFromString(QString());
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(state.Filter.FilterCount[3], 0);

    // The stored name is Rund; the lower-case spelling must find it.
    dialog->CbFilterSave->setText("rund");
    dialog->CmFilterUse_Click();
    EXPECT_EQ(infoRows(), rowsBefore);
    EXPECT_EQ(state.Filter.FilterArray[0][0], slotsBefore[0]);
    // The slot holds the bare date and the comparison sits in the number beside it, so 30 with
    // 05.03.2024 is shown as ">= 05.03.2024".
    EXPECT_EQ(state.Filter.FilterArray[0][1][1].toString(), "05.03.2024");
    EXPECT_EQ(state.Filter.FilterArray[0][1][2].toInt(), 30);
    EXPECT_TRUE(dialog->ChFilterStat[1]->isChecked() && dialog->ChFilterStat[3]->isChecked());
    // The two status boxes are ticked again but take no slot; only the project and the date count.
    EXPECT_EQ(count(), 2);

    const QString pair = "BenutzDef\\rot\\rot\\Farbe|";
    dialog->RestoreFilterFromString(pair + "ZusBenutzDefAutor\\Ute\\\\Autor|" + pair);
    // The same string is restored a second time to show that a restore starts from nothing: three
    // entries give a count of 3 and one extra field, not 6 and 2.
    dialog->RestoreFilterFromString(pair + "ZusBenutzDefAutor\\Ute\\\\Autor|" + pair);
    EXPECT_EQ(dialog->SSTabDGFilter->currentIndex(), 2);
    EXPECT_EQ(count(), 3);
    // The author entry sits between the two pairs and takes slot 1 with an empty second part; its
    // value is kept in UserDefFilter. The second pair follows in slot 2, so the order of the
    // string is preserved.
    EXPECT_EQ(state.Filter.FilterArray[0][1][1].toString(), "");
    EXPECT_EQ(state.Filter.FilterArray[0][2][1].toString(), "Farbe");
    EXPECT_EQ(state.Filter.UserDefExtraCount[0], 1);
    EXPECT_EQ(state.Filter.UserDefFilter.ZusBenutzDefAutor, "Ute");

    // Geheim is not a field the filter knows, so its entry is skipped and only the title takes a
    // slot. The tab goes back to 0 because the title belongs to the first area.
    dialog->RestoreFilterFromString("Titel\\x\\0\\Titel|Geheim\\y\\0\\y|");
    EXPECT_EQ(dialog->SSTabDGFilter->currentIndex(), 0);
    EXPECT_EQ(count(), 1);
    // The sign in front of the date is dropped on the way into the slot; 21 already says Erstellt
    // with the comparison "=".
    dialog->RestoreFilterFromString("Kalender\\= 05.03.2024\\21\\Erstellt|");
    EXPECT_EQ(state.Filter.FilterArray[0][0][1].toString(), "05.03.2024");
}

}  // namespace

namespace {

TEST_F(DialogCommandsTest, OnlyADrawingShowsInTheTemplateViewer)
{
    // A part file and an empty name are both turned away with the same box, and the empty name
    // leaves a gap where the path would stand.
    for (const QString& name : {QString("/cad/welle.par"), QString()}) {
        ui.expectBox("Anzeigen im Viewer", "Die Datei:\n\n" + name
                                               + "\n\nkonnte nicht geöffnet werden!\n\nMögliche Ursache:\n"
                                                 "- Falscher Pfad- und/oder Dateiname.\n- Kein Zugriffsrecht.");
        dialog->ShowTemplateDrawing(name);
    }
}

}  // namespace
