/*
 * Tests the registers (tabs) of a workbench form against a database, a message box queue and
 * files. A test inserts its rows first, then opens a tab or calls a handler, because opening a tab
 * reads the lists; afterwards it checks the form's boxes and labels, the flags in the shared
 * state, the stored rows and the boxes shown. Answers to message boxes are queued before the step
 * that raises them, and noFurtherBoxes at the end shows that no other box came. Further fixtures
 * add user-defined properties or work on sample CAD documents.
 */
#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/CreatorStateTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/os/MountTable.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/ListBoxRoads.h"
#include "testing/core/RowClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// The position is the second index of state.AuxTableNames, so the order counts: type 0 with family
// 1 gives "PartMerkmalA", type 1 with family 3 gives "DraftStrukturMerkmale". The names must match
// the tables the tests insert into.
const char* const kTypeWords[] = {"Part", "Draft", "Assemb", "SheetM", "Weld", "STbl1", "STbl2", "STbl3"};
// The last family holds an umlaut, so these words are read as UTF-8, while the plain ASCII type
// words can go through fromLatin1.
const char* const kFamilies[] = {"BenutzDefMerkmale", "MerkmalA", "MerkmalB", "StrukturMerkmale", "Stichwörter"};

// Builds a loaded form with an AttributeRegisters object on it and a document of type 1. The
// registers object works on the form's widgets, so registers may be used only while form lives.
class AttributeRegistersTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        // The base part comes first: state and connection, used from here on, are inherited.
        CreatorStateTest::SetUp();
        state.MainWindow = &mainWindow;
        state.UserName = QStringLiteral("maier");
        // Fills all 5 x 8 names, so any document type or special table a test chooses finds its
        // auxiliary table.
        for (size_t family = 0; family < 5; ++family)
            for (size_t type = 0; type < 8; ++type)
                state.AuxTableNames[family][type] =
                    QString::fromLatin1(kTypeWords[type]) + QString::fromUtf8(kFamilies[family]);
        // The one general dimension name. The test of the general names counts on exactly this row
        // and later deletes it; it goes in before the form loads.
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('!KV_Ini', 'Dimension', 'Länge')"));
        form = std::make_unique<FormDozezazAZ>(state);
        // Attached before load(), so hook calls made while loading meet the recorder too.
        recordWorkbenchHookCalls(form->hooks);
        form->load();
        registers = new attributes::AttributeRegisters(state, *form);
        // Every property mark starts out set; a test that wants one cleared does so itself, as
        // with ChEigen[3].
        for (QCheckBox* mark : form->ChEigen)
            mark->setCheckState(Qt::Checked);
        state.CurrentDocument.DocType = 1;
        state.CurrentDocument.DocumentSource = 1;
    }
    void TearDown() override
    {
        // The form was built on state, so it goes before the base class takes down its part.
        form.reset();
        CreatorStateTest::TearDown();
    }

    // Runs the text as it stands, without parameters: an apostrophe in a value has to be doubled,
    // as in 'C''s'. Statements with bound values call connection.execute directly.
    void insert(const QString& sql) { connection.execute(sql); }
    // The statements of the log that read table.
    int reads(const QString& table)
    {
        int count = 0;
        // The closing quote is part of the match, so "PartTabelle" does not also count reads of
        // "PartTabelleBenutzDef". A statement counts once, however often it names the table.
        for (const QString& sql : connection.statementLog())
            count += sql.contains(QStringLiteral("FROM \"") + table + u'"') ? 1 : 0;
        return count;
    }
    void openRegister(int index)
    {
        // QTabWidget reports a change only when the index really changes. Without the detour over
        // tab 0, a second openRegister(1) in a row would trigger nothing, and the tests of
        // repeated opening would prove nothing.
        form->SSTabDataGrid->setCurrentIndex(0);
        form->SSTabDataGrid->setCurrentIndex(index);
    }
    // The workbench shown on register index, its window the active one.
    void showRegister(int index)
    {
        // The tab is opened before the window is shown, so its lists are filled by the time real
        // clicks and keys reach them. The roads through the widgets need the window active, since
        // focus goes only to an active window.
        openRegister(index);
        form->show();
        // A failed ASSERT leaves just this helper and not the calling test, and it demands a void
        // return type.
        ASSERT_TRUE(testing_focus::activated(*form));
    }
    // Walks from the top item down the given texts; the top item itself is not part of the path,
    // and an empty path returns it. A text not found gives null. Deeper levels appear only once
    // their parent was clicked, so look a node up after that click and not before.
    QStandardItem* node(const QStringList& path)
    {
        QStandardItem* at = registers->treeModel->item(0);
        for (const QString& text : path) {
            QStandardItem* next = nullptr;
            // Stops at the first child with the text, so among equal siblings the upper one wins.
            for (int row = 0; row < at->rowCount() && !next; ++row)
                if (at->child(row)->text() == text)
                    next = at->child(row);
            if (!next)
                return nullptr;
            at = next;
        }
        return at;
    }
    // Both ends are included: 0 and 1 are characteristics A and B, 2 to 6 are C to G. So boxes(2,
    // 6) gives five texts; 6 is the highest index.
    QStringList boxes(size_t from, size_t to)
    {
        QStringList texts;
        for (size_t i = from; i <= to; ++i)
            texts << form->TxtMerkA_G5[i]->text();
        return texts;
    }

    // state.MainWindow points here. As a member it outlives TearDown, and with it the form.
    QWidget mainWindow;
    std::unique_ptr<FormDozezazAZ> form;
    attributes::AttributeRegisters* registers = nullptr;
};

// Opening a register twice reads an ordinary table's lists once, because PropertyListsLoaded
// remembers which table is loaded. At most one flag is set: type 1 sets entry 0, and the change to
// type 2 clears it and sets entry 3.
TEST_F(AttributeRegistersTest, PropertyListsAreReadOncePerTableAndEveryTimeForSpecialTables)
{
    insert(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt) VALUES ('P1', '0', 'Alpha')"));
    connection.setStatementLog(true);
    openRegister(1);
    openRegister(1);
    EXPECT_EQ(reads(QStringLiteral("PartTabelle")), 6);  // six lists of the table, material apart
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_TRUE(registers->OpEigenTabelle[0]->isChecked());

    // For a drawing the material list is locked and the template mark is offered.
    state.CurrentDocument.DocType = 2;
    connection.setStatementLog(true);
    openRegister(1);
    EXPECT_EQ(reads(QStringLiteral("DraftTabelle")), 6);
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_FALSE(form->DataComboEigen[1]->isEnabled());
    // The form was never shown here, so isVisible would be false whatever the register did;
    // isVisibleTo asks whether the mark would appear together with the form.
    EXPECT_TRUE(registers->ChVorlage->isVisibleTo(form.get()));

    // The special table wins over the document type, which is still 2. It sets no loaded flag, so
    // both openings read anew: 2 x 6 = 12 statements.
    state.TargetTable = 2;
    connection.setStatementLog(true);
    openRegister(1);
    openRegister(1);
    EXPECT_EQ(reads(QStringLiteral("STbl2Tabelle")), 12);
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{}));
}

TEST_F(AttributeRegistersTest, LocksByLoadModeAndTypeZeroBuildsNothing)
{
    // With type 0 there is no table to read from. Three registers are opened, and no logged
    // statement may name a property or characteristic table; reads of other tables, such as Ini,
    // would pass.
    state.CurrentDocument.DocType = 0;
    state.ForwardOn = 1;
    connection.setStatementLog(true);
    openRegister(1);
    openRegister(2);
    openRegister(5);
    for (const QString& sql : connection.statementLog())
        EXPECT_FALSE(sql.contains(QStringLiteral("Tabelle")) || sql.contains(QStringLiteral("Merkmal"))) << sql.toStdString();
    EXPECT_FALSE(registers->FrmStatus->isEnabled());
    EXPECT_FALSE(form->CheckWorkflow->isEnabled());
    // ForwardOn is still 1 while the type is an ordinary one again, so this lock comes from the
    // load mode and not from type 0.
    state.CurrentDocument.DocType = 1;
    openRegister(3);
    EXPECT_FALSE(registers->CmVarWerte->isEnabled());
}

// Which values enter a property list: empty, Null and a single blank are left out, anything else
// is counted. Projekt holds '', ' ' and NULL and gives 0; Titel holds ' ', two blanks and 'T' and
// gives 2. The material list takes its two entries from its own table.
TEST_F(AttributeRegistersTest, PropertyListsLeaveOutEmptyAndBlankAndCountASingleEmptyRowAsNone)
{
    insert(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Titel) VALUES ('P1', '0', '', ' '),"
                          " ('P2', '0', ' ', '  '), ('P3', '0', NULL, 'T')"));
    insert(QStringLiteral("INSERT INTO Material (Material) VALUES ('Stahl'), ('Alu')"));
    form->ChEigen[3]->setCheckState(Qt::Unchecked);
    // Called directly instead of through the tab, with the table name given, so the counts do not
    // depend on the loaded flags.
    registers->ComboListenEigenschaft(QStringLiteral("PartTabelle"));
    EXPECT_EQ(registers->LblAnzEigen[0]->text(), "0");
    EXPECT_EQ(registers->LblAnzEigen[1]->text(), "2");
    // After filling, the last entry is the current one: index 1 of two.
    EXPECT_EQ(form->DataComboEigen[1]->currentText(), form->DataComboEigen[1]->itemText(1));
    EXPECT_EQ(registers->LblAnzEigen[2]->text(), "2");  // two blanks are a value
    EXPECT_EQ(registers->LblAnzEigen[3]->text(), "0");

    showRegister(1);
    state.EntriesChanged = false;
    // The text is read from the list, so the test does not depend on the order in which the
    // materials are sorted.
    const QString first = form->DataComboEigen[1]->itemText(0);
    // The first click moves away from the last entry, the second picks the entry that is already
    // current. Both must work, although the second changes no index in the box.
    for (int pick = 0; pick < 2; ++pick)
        ASSERT_TRUE(testing_combo::pickByClick(*form->DataComboEigen[1], first));
    EXPECT_EQ(form->TxtEigenSE[1]->text(), first);
    EXPECT_TRUE(state.EntriesChanged);
}

// Unlike the property lists, these keep '' and ' ' as entries: A counts 1 for its empty value, B
// counts 2 for 'B1' and the blank. A picked blank reaches the document's box, while a picked empty
// text leaves the box as it was.
TEST_F(AttributeRegistersTest, CharacteristicListsKeepEmptyValuesAndCountThem)
{
    insert(QStringLiteral("INSERT INTO PartMerkmalA (HauptMerkmalA) VALUES ('')"));
    insert(QStringLiteral("INSERT INTO PartMerkmalB (HauptMerkmalB) VALUES ('B1'), (' ')"));
    openRegister(2);
    EXPECT_EQ(registers->LblAnzMerkAB[0]->text(), "1");
    EXPECT_EQ(registers->LblAnzMerkAB[1]->text(), "2");
    showRegister(2);
    ASSERT_TRUE(testing_combo::pickByClick(*registers->DataComboMerkAB[1], QStringLiteral(" ")));
    EXPECT_EQ(form->TxtMerkA_G5[1]->text(), " ");
    // An empty entry changes nothing.
    ASSERT_TRUE(testing_combo::pickByClick(*registers->DataComboMerkAB[0], QString()));
    EXPECT_EQ(boxes(0, 1), (QStringList{"", " "}));
    // One button empties both boxes, A and B.
    testing_combo::clickOn(*registers->CmDeleteMerkAB);
    EXPECT_EQ(boxes(0, 1), (QStringList{"", ""}));
}

// The lists beside characteristics A and B and beside a standard property show their last
// value while their current row is another one. Each road of a user through such a box
// (testing/core/ListBoxRoads.h) leaves in the document's field what it gives: a press on the
// text or leaving the box keeps the document's own value and its entries unchanged; a text
// typed or walked to and then left, a pick and Enter are taken.
TEST_F(AttributeRegistersTest, ListBoxesGiveTheDocumentOnlyWhatTheUserChoseOrMade)
{
    // Three values per list, with the document's own value first and another one last. The list
    // shows its last value after filling, so own and shown value differ, and a road that wrongly
    // takes the shown one is noticed.
    insert(QStringLiteral("INSERT INTO PartMerkmalA (HauptMerkmalA) VALUES ('Normteil'), ('Zukaufteil'), "
                          "('Eigenfertigung')"));
    insert(QStringLiteral("INSERT INTO PartMerkmalB (HauptMerkmalB) VALUES ('Schraube'), ('Mutter'), ('Welle')"));
    insert(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Titel) VALUES ('KV-1', '0', 'Zylinderschraube'), "
                          "('KV-2', '0', 'Antriebswelle'), ('KV-3', '0', 'Fußplatte')"));
    // One list beside one field: tab is the register it stands on, own the value the document has,
    // last the value the list shows after being filled.
    struct Box {
        const char* name;
        int tab;
        QComboBox* list;
        QLineEdit* field;  // the document's value, which the save collects
        QString own;
        QString last;
    };
    const Box boxes[] = {
        {"A", 2, registers->DataComboMerkAB[0], form->TxtMerkA_G5[0], "Normteil", "Eigenfertigung"},
        {"B", 2, registers->DataComboMerkAB[1], form->TxtMerkA_G5[1], "Schraube", "Welle"},
        {"Titel", 1, form->DataComboEigen[2], form->TxtEigenSE[2], "Zylinderschraube", "Fußplatte"},
    };
    for (const Box& box : boxes)
        for (const testing_combo::ListBoxRoad& road : testing_combo::listBoxRoads()) {
            // A failure names the box and the road, since the checks below are shared by all
            // combinations.
            SCOPED_TRACE(std::string(box.name) + ": " + road.name);
            // The document as its load shows it, the lists as the register fills them.
            showRegister(box.tab);
            // Filled by direct calls because the register skips lists already loaded. Otherwise a
            // later road would start from whatever entry the road before left current.
            registers->ComboListenEigenschaft(QStringLiteral("PartTabelle"));
            registers->ComboMerkmaleAB(QStringLiteral("PartMerkmalA"), QStringLiteral("PartMerkmalB"));
            ASSERT_EQ(box.list->currentText(), box.last);
            // The order matters: filling comes first, then the document's own value, then the
            // changed flag is cleared. That way the preparation cannot be mistaken for an entry by
            // the user.
            box.field->setText(box.own);
            state.EntriesChanged = false;
            ASSERT_TRUE(testing_focus::tabInto(*box.list));
            // "Gussteil" stands in none of the three lists, so a typed text cannot be confused
            // with an existing entry.
            const testing_combo::ListBoxScene scene{*box.list, *box.field, QStringLiteral("Gussteil"), box.own};
            ASSERT_TRUE(road.act(scene));
            // Lets events still queued by the road take effect before the field is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(box.field->text().toStdString(),
                      testing_combo::givenValue(road, scene, box.list->currentText()).toStdString());
            // The flag must follow the road both ways: set when the road gives a value, untouched
            // when it gives nothing.
            EXPECT_EQ(state.EntriesChanged, road.given != testing_combo::Given::Nothing);
            // An editable QComboBox by default adds a typed text to its entries on Enter; the
            // count of 3 shows that this does not happen here.
            EXPECT_EQ(box.list->count(), 3) << "the list's entries stay";
        }
}

// The path is walked one level per click, and each click adds the children of its node. On the way
// down, a click that does not continue the path brings a box and changes no characteristic box.
// Clicking a node of the first level starts a new path.
TEST_F(AttributeRegistersTest, TreeWalksThePathAndRefusesToLeaveIt)
{
    insert(QStringLiteral(
        "INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D, Hauptmerkmal_E, Hauptmerkmal_F,"
        " Hauptmerkmal_G, Benennung_a) VALUES (NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('C1', 'D1', 'E1', 'F1', 'G1', 'Breite'), ('C1', 'D1', 'E1', 'F1', 'G2', NULL),"
        " ('C''s', 'Root', NULL, NULL, NULL, 'Höhe')"));
    // A leftover in G while the levels above are empty; it must be gone once the path has reached
    // E1.
    form->TxtMerkA_G5[6]->setText(QStringLiteral("alt"));
    openRegister(2);
    ASSERT_NE(node({"C1"}), nullptr);  // a Null first row hides nothing
    registers->TreeViewStrukMerk_NodeClick(node({"C1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1"}));
    EXPECT_EQ(boxes(2, 6), (QStringList{"C1", "D1", "E1", "", ""}));
    // One pair per level taken: C1, D1 and E1.
    EXPECT_EQ(state.StructurePathPairs.size(), 3);

    struct Refused { QStringList path; };
    // Neither clicking the last node again nor going back up to its parent is allowed; the box
    // sends the user to the delete button.
    for (const Refused& c : {Refused{{"C1", "D1", "E1"}}, Refused{{"C1", "D1"}}}) {
        ui.queueAnswer(ui::Answer::Ok);
        registers->TreeViewStrukMerk_NodeClick(node(c.path));
        EXPECT_TRUE(boxShown(QStringLiteral("DA-Zada: Pfad"),
                             QStringLiteral("Pfad wurde nicht eingehalten!\r\n\r\nGehen Sie über <Löschen> zum Anfang "
                                            "des Strukturbaumes.")));
    }
    // F1 is accepted right after the two refusals, so a refused click leaves the path where it
    // was.
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1", "F1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1", "F1", "G1"}));
    ui.queueAnswer(ui::Answer::Ok);
    // G2 is a sibling of the chosen G1. A finished path cannot be switched on its last level
    // either.
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1", "F1", "G2"}));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("DA-Zada: Pfad"), QStringLiteral("Pfad wurde nicht eingehalten!")));
    EXPECT_EQ(boxes(2, 6), (QStringList{"C1", "D1", "E1", "F1", "G1"}));

    // A value spelled "Root" is an ordinary node; an apostrophe is found.
    registers->TreeViewStrukMerk_NodeClick(node({"C's"}));
    // All five boxes are rewritten: D1 to G1 of the former path must not remain behind the shorter
    // one.
    registers->TreeViewStrukMerk_NodeClick(node({"C's", "Root"}));
    EXPECT_EQ(boxes(2, 6), (QStringList{"C's", "Root", "", "", ""}));
    // The names of the main values follow the chosen path: 'Höhe' belongs to C's / Root, while
    // 'Breite' stands under C1 and is not offered.
    registers->ComboListenDimMerk(QStringLiteral("PartStrukturMerkmale"));
    EXPECT_EQ(registers->LblAnzDimMerk[0]->text(), "1");
    EXPECT_EQ(registers->DcDimNameMerk[0]->itemText(0), "Höhe");

    // An entry among the names of the main values makes the deletion warn. The box only informs;
    // the path is emptied all the same.
    form->TxtDimName[2]->setText(QStringLiteral("Tiefe"));
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmDeleteMerkCG_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("Benennung der Hauptwerte"),
                         QStringLiteral("Achtung:\r\nEs gibt einen Eintrag bei 'Benennung der Hauptwerte'!")));
    EXPECT_EQ(boxes(2, 6), (QStringList{"", "", "", "", ""}));
    // Back to the first level: four rows give two nodes, since C1 occurs twice and Null adds none.
    EXPECT_EQ(registers->treeModel->item(0)->rowCount(), 2);
}

// The tree walked by the keyboard, from the focus given by Tab: the arrows move to a node
// and do nothing more; Enter and Space on it act as its click.
TEST_F(AttributeRegistersTest, EnterAndSpaceOnATreeNodeActAsItsClick)
{
    insert(QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D) "
                          "VALUES ('C1', 'D1'), ('C2', 'D2')"));
    showRegister(2);
    QTreeView& tree = *registers->TreeViewStrukMerk;
    ASSERT_TRUE(testing_focus::tabInto(tree));
    // Presses Down until the target is current, ten times at most, so an unreachable node fails
    // the test instead of looping for ever.
    const auto walkTo = [&tree](const QStandardItem* target) {
        for (int guard = 10; guard > 0 && tree.currentIndex() != target->index(); --guard)
            QTest::keyClick(&tree, Qt::Key_Down);
        return tree.currentIndex() == target->index();
    };
    ASSERT_TRUE(walkTo(node({"C2"})));
    EXPECT_EQ(boxes(2, 3), (QStringList{"", ""})) << "the arrows only move";
    // Space on C2 has to do what a click does: fill the box and add D2 below.
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(boxes(2, 3), (QStringList{"C2", ""}));
    ASSERT_NE(node({"C2", "D2"}), nullptr) << "the node's click adds its level";
    // Down moves through visible rows only, so reaching D2 also shows that C2 was opened by the
    // key press.
    ASSERT_TRUE(walkTo(node({"C2", "D2"})));
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(boxes(2, 3), (QStringList{"C2", "D2"}));
    EXPECT_TRUE(state.EntriesChanged);
}

// Refusing concerns the path, not the tree: the clicked node still gets its children.
TEST_F(AttributeRegistersTest, ARefusedClickStillAddsTheNextLevel)
{
    insert(QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D, Hauptmerkmal_E, "
                          "Hauptmerkmal_F) VALUES ('C1', 'D1', 'E1', 'F1'), ('C2', NULL, NULL, NULL)"));
    openRegister(2);
    registers->TreeViewStrukMerk_NodeClick(node({"C1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1"}));
    // A first-level node, taken without a box. The path is now C2, and the nodes already built
    // under C1 stay in the tree.
    registers->TreeViewStrukMerk_NodeClick(node({"C2"}));
    ui.queueAnswer(ui::Answer::Ok);
    // E1 does not continue the path C2, so it is refused. F1 appears below it nevertheless, and
    // the boxes still read C2.
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1"}));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("DA-Zada: Pfad"), QStringLiteral("Pfad wurde nicht eingehalten!")));
    EXPECT_NE(node({"C1", "D1", "E1", "F1"}), nullptr);
    EXPECT_EQ(boxes(2, 4), (QStringList{"C2", "", ""}));
    EXPECT_EQ(node({"C2"})->rowCount(), 0);  // a Null level adds no node
}

// The document stays of type 1, but option 3 switches tree and lists to the drawing tables; it
// sets the same entry 3 that a drawing sets for the property lists. The path value already in the
// document's box must survive the switch.
TEST_F(AttributeRegistersTest, TableChoiceFeedsTreeAndListsFromTheDrawingTables)
{
    insert(QStringLiteral("INSERT INTO DraftStrukturMerkmale (Hauptmerkmal_C) VALUES ('Z1')"));
    insert(QStringLiteral("INSERT INTO DraftMerkmalA (HauptMerkmalA) VALUES ('ZA')"));
    form->TxtMerkA_G5[2]->setText(QStringLiteral("C1"));
    openRegister(2);
    registers->OpHauptMerkTabelle_Click(3);
    EXPECT_NE(node({"Z1"}), nullptr);
    EXPECT_EQ(registers->DataComboMerkAB[0]->currentText(), "ZA");
    EXPECT_EQ(state.CharacteristicListsLoaded, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(form->TxtMerkA_G5[2]->text(), "C1");
}

TEST_F(AttributeRegistersTest, KeywordsAreTidiedListedAndAppended)
{
    // The table name holds an umlaut and is quoted. Of the three rows only 'Welle' is listed.
    insert(QStringLiteral("INSERT INTO \"PartStichwörter\" (Stichwoerter) VALUES (''), (' '), ('Welle')"));
    // A keyword text made up of nothing but a separator and a blank is tidied to empty when the
    // register opens.
    form->TxtStich->setText(QStringLiteral("; "));
    openRegister(5);
    EXPECT_EQ(form->TxtStich->text(), "");
    EXPECT_EQ(registers->LblAnzStichw->text(), "1");
    EXPECT_TRUE(registers->OpStichTabelle[0]->isChecked());
    EXPECT_TRUE(registers->FrmStichwort->title().startsWith(QStringLiteral("Stichwörter Bauteil")));

    struct Case { QString separator; QString expected; };
    // The separator is set between entries and followed by a blank, not put before the first one:
    // "" becomes "Welle", then "Welle; Welle". A keyword already present is appended again.
    for (const Case& c : {Case{";", "Welle; Welle"}, Case{",", "Welle, Welle"}}) {
        state.KeywordSeparator = c.separator;
        form->TxtStich->clear();
        state.EntriesChanged = false;
        registers->CmStichwAdd_Click();
        registers->CmStichwAdd_Click();
        EXPECT_EQ(form->TxtStich->text(), c.expected);
        EXPECT_TRUE(state.EntriesChanged);
    }
}

// The box's text and state.MainValueNumbers work together: a permitted key reads the number from
// the text, and leaving the box writes the number back with a comma and three decimals. "12,5" is
// stored as 12.5 and shown as "12,500".
TEST_F(AttributeRegistersTest, MainValueBoxesFilterKeysAndKeepTheNumber)
{
    QLineEdit* box = form->TxtHW[0];
    box->setText(QStringLiteral("12,5"));
    registers->TxtHW_KeyUp(0, Qt::Key_5, Qt::NoModifier);
    EXPECT_EQ(state.MainValueNumbers[0], 12.5);
    // Cleared so that the flag checked below can come only from leaving the box.
    state.EntriesChanged = false;
    registers->TxtHW_LostFocus(0);
    EXPECT_EQ(box->text(), "12,500");
    EXPECT_TRUE(state.EntriesChanged);

    // Point, letter and minus are refused with a box. The text is then rebuilt from the stored
    // number, so the "x" disappears and 12.5 comes back as "12,500".
    for (int key : {int(Qt::Key_Period), int(Qt::Key_A), int(Qt::Key_Minus)}) {
        box->setText(QStringLiteral("12,5x"));
        ui.queueAnswer(ui::Answer::Ok);
        registers->TxtHW_KeyUp(0, key, Qt::NoModifier);
        EXPECT_TRUE(boxShown(QStringLiteral("Eingabe Hauptwert"),
                             QStringLiteral("Es sind nur Zahlenwerte oder ein Komma zulässig!")));
        EXPECT_EQ(box->text(), "12,500");
    }
    // An editing key is let through: no answer is queued for it.
    registers->TxtHW_KeyUp(0, Qt::Key_Backspace, Qt::NoModifier);
    // The comma is a permitted key, so the malformed text stays while typing goes on. It does not
    // read as a number, and leaving the box turns it into "0,000".
    box->setText(QStringLiteral("1,2,3"));
    registers->TxtHW_KeyUp(0, Qt::Key_Comma, Qt::NoModifier);
    EXPECT_EQ(box->text(), "1,2,3");
    registers->TxtHW_LostFocus(0);
    EXPECT_EQ(box->text(), "0,000");

    form->TxtDimName[3]->setText(QStringLiteral("Länge"));
    // Empties all seven values and their names, not just the one filled above.
    registers->CmDeleteVarWerte_Click();
    for (size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(form->TxtHW[i]->text().isEmpty() && form->TxtDimName[i]->text().isEmpty());
}

TEST_F(AttributeRegistersTest, GeneralNamesAreBuiltOnceAndMissingRowsWarnOnce)
{
    openRegister(3);
    // Counts the one row with 'Dimension' that SetUp put into Ini.
    EXPECT_EQ(registers->LblAnzDimIni[6]->text(), "1");
    registers->OpDimIni->click();
    showRegister(3);
    ASSERT_TRUE(testing_combo::pickByClick(*registers->DcDimNameIni[4], QStringLiteral("Länge")));
    // List 4 fills name box 4, and its neighbour stays empty.
    EXPECT_EQ(form->TxtDimName[4]->text(), "Länge");
    EXPECT_TRUE(form->TxtDimName[3]->text().isEmpty());

    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld2 = 'Dimension'"));
    // The names are built once and remembered by this flag. It has to be cleared, or the deleted
    // row would never be noticed.
    state.GeneralNameListLoaded = false;
    ui.queueAnswer(ui::Answer::Ok);
    // Opened twice with one answer queued: the warning must not come again at the second opening.
    openRegister(3);
    openRegister(3);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle"),
                                   QStringLiteral("Falscher Eintrag bei 'Dimension' in der Ini-Tabelle!")));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(AttributeRegistersTest, TakeOverButtonsShowForDrawings)
{
    // The drawing comes first, so the second round also shows that widgets once made visible are
    // hidden again.
    for (int docType : {2, 1}) {
        state.CurrentDocument.DocType = docType;
        openRegister(3);
        // The casts give the list one element type. isHidden reports the widget's own setting, so
        // it works although the form is not on screen.
        for (QWidget* widget : {static_cast<QWidget*>(registers->CmMerkABVomTeil),
                                static_cast<QWidget*>(registers->CmMerkWertVomTeil),
                                static_cast<QWidget*>(registers->LabelMerkWertVomTeil),
                                static_cast<QWidget*>(registers->ChBenutzDefWert),
                                static_cast<QWidget*>(registers->LabelZusDokuVomTeil)})
            EXPECT_EQ(!widget->isHidden(), docType == 2) << docType;
    }
}

// The template belonging to the deepest filled level wins; without one, the level above is tried.
// For A1, B2, C3 nothing fits C3, so the template of A1, B2 is found on level D; for A1, B9 it
// falls back to the one for A1 alone.
TEST_F(AttributeRegistersTest, TemplateLookupFindsTheDeepestFittingTemplate)
{
    // T5 has another category and T6 differs from the category in one character, a place where the
    // underscore would act as a wildcard in LIKE; neither may be found. T2 shows that upper and
    // lower case of the category make no difference.
    insert(QStringLiteral(
        "INSERT INTO DraftTabelle (DokuBez, RevBez, Kategorie, filename, Hauptmerkmal_C, Hauptmerkmal_D,"
        " Hauptmerkmal_E, Hauptmerkmal_F, Hauptmerkmal_G) VALUES"
        " ('T1', '0', 'KV_Vorlage', '/v/ab.dft', 'A1', 'B2', '', '', ''),"
        " ('T2', '0', 'kv_vorlage', '/v/a.dft', 'A1', '', '', '', ''),"
        " ('T3', '0', 'KV_Vorlage', '/v/deep.dft', 'K1', 'L2', 'X9', '', ''),"
        " ('T4', '0', 'KV_Vorlage', '/v/null.dft', 'M''1', 'N2', NULL, NULL, NULL),"
        " ('T5', '0', 'Zeichnung', '/v/other.dft', 'Z1', '', '', '', ''),"
        " ('T6', '0', 'KVxVorlage', '/v/like.dft', 'Z2', '', '', '', '')"));
    struct Case {
        QStringList levels;  // C to G
        QString path;
        QString label;
    };
    // The order counts for the last case: nothing is looked up there, so it sees the label left by
    // the case before it.
    const Case cases[] = {
        {{"A1", "B2", "C3", "", ""}, "/v/ab.dft", "Ebene D2"},
        {{"A1", "B9", "", "", ""}, "/v/a.dft", "Ebene C1"},
        {{"Q1", "Q2", "Q3", "Q4", "Q5"}, "", "Ebene C1"},
        {{"K1", "L2", "", "", ""}, "/v/deep.dft", "Ebene D2"},  // only the level's last statement
        {{"M'1", "N2", "", "", ""}, "/v/null.dft", "Ebene D2"},
        {{"A1", "B2", "", "F1", ""}, "/v/ab.dft", "Ebene D2"},  // a gap ends the chain
        {{"Z1", "", "", "", ""}, "", "Ebene C1"},
        {{"Z2", "", "", "", ""}, "", "Ebene C1"},
        {{"", "B2", "", "", ""}, "", "Ebene C1"},  // nothing looked up: the label stays
    };
    for (const Case& c : cases) {
        // The five levels C to G go to boxes 2 to 6, because 0 and 1 hold A and B.
        for (size_t i = 0; i < 5; ++i)
            form->TxtMerkA_G5[i + 2]->setText(c.levels[qsizetype(i)]);
        // Opening the register runs the lookup, so the boxes have to be filled before.
        openRegister(3);
        EXPECT_EQ(registers->TxtPfadDateiVorlage->text(), c.path) << c.levels.join(',').toStdString();
        EXPECT_EQ(registers->LabelVorlageEbene->text(), c.label) << c.levels.join(',').toStdString();
    }
    EXPECT_TRUE(registers->FVorlage({}).isEmpty());

    // setChecked does not emit clicked, so the handler is called by hand, here and wherever a
    // check mark or option is set this way.
    registers->ChVorlage->setChecked(true);
    registers->ChVorlage_Click();
    EXPECT_EQ(form->TxtEigenSE[6]->text(), "KV_Vorlage");
}

TEST_F(AttributeRegistersTest, TemplateButtonTellsAMissingFileAndSwitchesBack)
{
    ui.queueAnswer(ui::Answer::Ok);
    // The path box is still empty, which gives a different message from a path whose file does not
    // exist.
    registers->CmViewVorlage_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("Vorlage"), QStringLiteral("Es ist keine Vorlage vorhanden!")));

    const QString gone = rootPath(QStringLiteral("gone.dft"));
    registers->TxtPfadDateiVorlage->setText(gone);
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmViewVorlage_Click();
    EXPECT_TRUE(boxShownContaining(QStringLiteral("DA-Zada: Datei im Verzeichnis nicht vorhanden"),
                                   QStringLiteral("ist im Verzeichnis nicht vorhanden!")));
    // The view switches although the file was not found: the caption changes and the flag is set.
    // The next click therefore switches back and shows no box.
    EXPECT_EQ(form->CmViewVorlage->text(), "Bezeichn.");
    EXPECT_TRUE(state.TemplatePreviewOpen);
    registers->CmViewVorlage_Click();
    EXPECT_EQ(form->CmViewVorlage->text(), "Vorlage");
    EXPECT_FALSE(state.TemplatePreviewOpen);
    EXPECT_TRUE(noFurtherBoxes());
}

// Adds a document with two user-defined properties: "Farbe", an ordinary one, and "KUNDE1", whose
// name stands in the address table and which is therefore treated as a stamp.
class UserPropertiesTest : public AttributeRegistersTest {
protected:
    void SetUp() override
    {
        AttributeRegistersTest::SetUp();
        insert(QStringLiteral("INSERT INTO Adresstabelle (Kennung) VALUES ('KUNDE1')"));
        // Predefined names and values: one name with two real values, an empty one and a blank
        // one, besides a row with an empty name.
        insert(QStringLiteral("INSERT INTO PartBenutzDefMerkmale (Name, Wert) VALUES ('Farbe', 'rot'), "
                              "('Farbe', 'blau'), ('Farbe', ''), ('Farbe', ' '), ('', 'x')"));
        // Names used by stored documents, one ordinary and one stamp, for the list of used names.
        insert(QStringLiteral("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES "
                              "('P1', '0', 'Gewicht', '5'), ('P1', '0', 'KUNDE1', '/p/prot.txt')"));
        // The list must exist before addRow, which writes into it.
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
        addRow(QStringLiteral("Farbe"), QStringLiteral("gelb"));
        addRow(QStringLiteral("KUNDE1"), rootPath(QStringLiteral("prot.txt")));
        // The document's slots mirror the rows of the list. Adding, replacing and deleting have to
        // keep both in step, so both are filled here with the same names.
        state.EditedDocument.BenutzDef[0].Name = QStringLiteral("Farbe");
        state.EditedDocument.BenutzDef[1].Name = QStringLiteral("KUNDE1");
        // Last, because opening the register fills its lists and buttons from all of the above.
        openRegister(4);
    }
    // Columns 0, 1 and 2 are name, value and type. The row is complete only after update().
    void addRow(const QString& name, const QString& value)
    {
        db::Recordset& rows = *state.CustomPropsRecordset;
        rows.addNew();
        rows.setValue(0, name);
        rows.setValue(1, value);
        rows.setValue(2, QStringLiteral("Text"));
        rows.update();
    }
    void typeName(const QString& name)
    {
        registers->ComboBenutzDefName->setEditText(name);
        registers->ComboBenutzDefName_Change();
    }
    void selectRow(int row)
    {
        // Positions count from 1, while valueAt counts rows from 0: selectRow(1) means the row
        // that names() lists first.
        state.CustomPropsRecordset->setAbsolutePosition(row);
        registers->SelectBenutzDefRow();
    }
    QStringList names()
    {
        QStringList result;
        for (int row = 0; row < state.CustomPropsRecordset->recordCount(); ++row)
            result << state.CustomPropsRecordset->valueAt(row, 0).toString();
        return result;
    }
    // Add, delete and view button: enabled, and the add button's caption.
    QString buttons() const
    {
        // An enabled button gives 1: "0 1 1 Ändern" means adding locked, deleting and viewing
        // possible, and the add button captioned for a change.
        return QStringLiteral("%1 %2 %3 %4")
            .arg(registers->CmAddBenutzDef->isEnabled())
            .arg(registers->CmDeleteBenutzDef->isEnabled())
            .arg(registers->CmViewOrder->isEnabled())
            .arg(registers->CmAddBenutzDef->text());
    }
};

TEST_F(UserPropertiesTest, ListsOfferPredefinedOrUsedNamesWithoutStampsAndNoEmptyValues)
{
    EXPECT_EQ(registers->LblAnzBenutzDefName->text(), "2");  // the empty name is listed too
    EXPECT_TRUE(registers->OpBenutzDefTabelle[0]->isChecked());
    EXPECT_EQ(buttons(), "0 1 0 Hinzufügen");

    // OpBenutzDefTable chooses between predefined and used names, whereas OpBenutzDefTabelle,
    // checked above, is a different group. Of the used names 'Gewicht' and 'KUNDE1', the stamp is
    // left out, so one remains.
    registers->OpBenutzDefTable[1]->setChecked(true);
    registers->OpBenutzDefTable_Click(1);
    EXPECT_EQ(registers->LblAnzBenutzDefName->text(), "1");
    EXPECT_EQ(registers->ComboBenutzDefName->itemText(0), "Gewicht");

    registers->OpBenutzDefTable[0]->setChecked(true);
    registers->OpBenutzDefTable_Click(0);
    // Found in spite of the small letter: the values are 'rot' and 'blau', without the empty and
    // the blank one. The list already has a row "Farbe", so the button offers a change; "Neu" has
    // no row and turns it back to adding.
    typeName(QStringLiteral("farbe"));
    EXPECT_EQ(registers->LblAnzBenutzDefWert->text(), "2");
    EXPECT_EQ(buttons(), "1 1 0 Ändern");
    typeName(QStringLiteral("Neu"));
    EXPECT_EQ(buttons(), "1 1 0 Hinzufügen");

    state.CurrentDocument.DocType = 5;
    registers->OpBenutzDefTable_Click(1);
    EXPECT_EQ(registers->ComboBenutzDefName->itemText(0), "Farbe");  // nothing built for type 5
}

// The steps build on one another: each starts from the selection, texts and rows the one before
// left, so their order cannot be changed.
TEST_F(UserPropertiesTest, ButtonsFollowTheSituation)
{
    struct Step {
        const char* what;
        std::function<void()> action;
        QString buttons;
        QStringList names;
    };
    const QStringList start{"Farbe", "KUNDE1"};
    const Step steps[] = {
        {"ordinary row", [&] { selectRow(1); }, "1 1 0 Ändern", start},
        {"stamp row", [&] { selectRow(2); }, "0 1 1 Ändern", start},
        {"typing after a stamp empties the box", [&] { typeName(QStringLiteral("x")); }, "0 1 0 Ändern", start},
        {"name differing in case replaces its row",
         [&] {
             // The name is compared without regard to case. The old row goes and the new one is
             // appended, so FARBE now stands behind KUNDE1.
             typeName(QStringLiteral("FARBE"));
             registers->ComboBenutzDefWert->setEditText(QStringLiteral("grün"));
             registers->CmAddBenutzDef_Click();
         },
         "0 1 0 Ändern", {"KUNDE1", "FARBE"}},
        {"read-only row", [&] { state.CurrentReadOnly = true; selectRow(2); }, "0 0 0 Ändern", {"KUNDE1", "FARBE"}},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(buttons(), step.buttons) << step.what;
        EXPECT_EQ(names(), step.names) << step.what;
    }
    EXPECT_TRUE(state.CustomPropsChanged && state.EntriesChanged);
    // The replaced row's slot is used again: FARBE is in slot 0, though it is the second row of
    // the list.
    EXPECT_EQ(state.EditedDocument.BenutzDef[0].Name, "FARBE");
    EXPECT_TRUE(noFurtherBoxes());
}

// A file of a Western installation keeps its user-defined names in code page 1252: a name
// outside it is taken where the file can be converted, and refused with a box before the
// list takes it where it cannot.
TEST_F(UserPropertiesTest, ANameTheDocumentsFileCannotStoreIsRefusedBeforeTheListTakesIt)
{
    cad::AutomationFactory factory;
    state.automation = &factory;
    // Both names hold characters outside code page 1252; what differs is whether the file can be
    // converted. The answer is queued for the refusal alone, so a box in the convertible round
    // would be noticed.
    for (const bool convertible : {true, false}) {
        SCOPED_TRACE(convertible ? "convertible" : "with a list of 8-bit texts");
        const QString path = rootPath(convertible ? QStringLiteral("west.par") : QStringLiteral("liste.par"));
        cad::DocumentFile file(cad::DocumentType::Part);
        file.properties().item(QStringLiteral("Custom")).add(QStringLiteral("Farbe"), QStringLiteral("gelb"));
        file.save(path);
        // The file has to be saved first, since this rewrites the stored section. The second
        // argument adds the list of 8-bit texts that prevents a conversion.
        cadfiles::storeCustomSectionInWesternCodePage(path, !convertible);
        state.CurrentDocument.filename = path;
        const QString name = convertible ? QStringLiteral("Łódź") : QStringLiteral("检验员");
        if (!convertible)
            ui.queueAnswer(ui::Answer::Ok);
        typeName(name);
        registers->ComboBenutzDefWert->setEditText(QStringLiteral("Huber"));
        registers->CmAddBenutzDef_Click();
        EXPECT_EQ(names().contains(name), convertible);
        if (!convertible) {
            EXPECT_TRUE(boxShownContaining(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Der Name '检验员' kann")));
        }
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserPropertiesTest, IncompleteEntriesAndTheHundredFirstNameAreRefused)
{
    // A name without a value is incomplete, and nothing is added.
    typeName(QStringLiteral("Neu"));
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmAddBenutzDef_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Angaben sind unvollständig!")));

    // Slots 0 and 1 are taken by SetUp; N2 to N99 fill the other 98, so all hundred are in use and
    // a new name finds no room.
    for (int i = 2; i < 100; ++i)
        state.EditedDocument.BenutzDef[size_t(i)].Name = QStringLiteral("N%1").arg(i);
    typeName(QStringLiteral("Neu"));
    registers->ComboBenutzDefWert->setEditText(QStringLiteral("1"));
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmAddBenutzDef_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("DA-Zada: Speicher gefüllt"), QStringLiteral("Der Speicher für 'Name' ist gefüllt!")));
    EXPECT_EQ(names(), (QStringList{"Farbe", "KUNDE1"}));

    // Replacing a row frees its own slot.
    typeName(QStringLiteral("farbe"));
    registers->ComboBenutzDefWert->setEditText(QStringLiteral("grün"));
    registers->CmAddBenutzDef_Click();
    EXPECT_EQ(names(), (QStringList{"KUNDE1", "farbe"}));

    // The position is 1 both times, because the remaining row moves up after the first deletion:
    // two rows become one, then none.
    for (int left : {1, 0}) {
        selectRow(1);
        registers->CmDeleteBenutzDef_Click();
        EXPECT_EQ(state.CustomPropsRecordset->recordCount(), left);
    }
    // With no row left all three buttons are locked, while the caption keeps its last text.
    EXPECT_EQ(buttons(), "0 0 0 Ändern");
    EXPECT_TRUE(state.EditedDocument.BenutzDef[0].Name.isEmpty() && state.EditedDocument.BenutzDef[1].Name.isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserPropertiesTest, ProtocolOpensAtOnceAskingOnlyForTheLocalFolderOrTheArchive)
{
    const QString orders = rootPath(QStringLiteral("orders"));
    ASSERT_TRUE(QDir().mkpath(orders + QStringLiteral("/Auftragsarchiv/2026/leer")));
    // In capitals and one folder below the archive, while the cases ask for "prot.txt": the search
    // goes into subfolders and ignores case.
    const QString archived = orders + QStringLiteral("/Auftragsarchiv/2026/PROT.TXT");
    // Opening for writing creates an empty file; the temporary QFile closes it at once.
    QFile(archived).open(QIODevice::WriteOnly);
    const QString present = rootPath(QStringLiteral("present.txt"));
    QFile(present).open(QIODevice::WriteOnly);
    state.OrderDirectory = orders;

    struct Case {
        QString path;
        bool local;
        QList<ui::Answer> answers;
        QString opened;  // empty: nothing opened
        QString lastTitle;
    };
    // A file that is present opens without a question unless local orders are on. One that does
    // not exist leads to the question about the archive, and a search without result brings a
    // second box.
    const Case cases[] = {
        {present, false, {}, present, ""},
        {present, true, {ui::Answer::No}, "", "Lokales Auftragsverzeichnis?"},
        {present, true, {ui::Answer::Yes}, present, "Lokales Auftragsverzeichnis?"},
        {QStringLiteral("/alt/prot.txt"), false, {ui::Answer::Yes}, archived, "Im Archiv nach der Datei suchen?"},
        {QStringLiteral("/alt/prot.txt"), false, {ui::Answer::Cancel}, "", "Im Archiv nach der Datei suchen?"},
        {QStringLiteral("/alt/weg.txt"), false, {ui::Answer::Yes, ui::Answer::Ok}, "", "Im Archiv nicht vorhanden"},
    };
    for (const Case& c : cases) {
        state.LocalOrdersOn = c.local;
        // The recorded documents and boxes pile up over the cases, so each case looks only at what
        // came after these counts.
        const qsizetype openedBefore = ui.openedDocuments().size();
        const qsizetype boxesBefore = ui.boxes().size();
        for (ui::Answer answer : c.answers)
            ui.queueAnswer(answer);
        registers->ComboBenutzDefWert->setEditText(c.path);
        registers->CmViewOrder_Click();
        EXPECT_EQ(ui.openedDocuments().mid(openedBefore), c.opened.isEmpty() ? QStringList() : QStringList{c.opened})
            << c.path.toStdString();
        // The answers serve twice: they feed the questions, and their number is the number of
        // boxes expected.
        EXPECT_EQ(ui.boxes().size() - boxesBefore, c.answers.size()) << c.path.toStdString();
        if (!c.lastTitle.isEmpty()) {
            EXPECT_EQ(ui.boxes().last().title, c.lastTitle);
        }
    }
}

TEST_F(AttributeRegistersTest, SendMarkAndDeletionChangeTheLinkRowsAtOnce)
{
    const QString document = rootPath(QStringLiteral("Z100.dft"));
    // Same base name as the drawing apart from case, which makes it the drawing's own TIFF.
    const QString tiff = rootPath(QStringLiteral("z100.TIF"));
    const QString sheet = rootPath(QStringLiteral("Liste.xls"));
    const QString elsewhere = QStringLiteral("/anderswo/Liste.xls");
    for (const QString& file : {tiff, sheet})
        QFile(file).open(QIODevice::WriteOnly);
    state.CurrentDocument.DocType = 2;
    state.CurrentDocument.filename = document;
    form->Txtfilename->setText(document);
    form->TxtDateiName->setText(QStringLiteral("Z100.dft"));
    state.ZusDokuRecordset = fileprops::newZusDokuList();
    // The order fixes the positions used below: the TIFF is row 1, the sheet row 2.
    for (const QString& file : {tiff, sheet})
        ASSERT_TRUE(records::AddZusDokuRow(state, file, false, false));
    insert(QStringLiteral("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES ('z100.TIF', '%1')").arg(tiff));
    // The sheet is linked twice, plainly and with "/J". A file of the same name in another folder
    // and the TIFF must stay untouched while the sheet's rows change.
    for (const QString& link : QStringList{sheet, sheet + "/J", elsewhere, tiff})
        connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, "
                                          "ZusDokuDateiname) VALUES (?, ?, 'x')"),
                           {document, link});
    // Reads the table anew at each call, so it shows what is stored at that moment. The sorting
    // lets the lists be compared directly.
    const auto links = [&] {
        QStringList stored;
        db::Recordset rows(connection, QStringLiteral("SELECT ZusDokufilename FROM VerbindungPartZusDoku ORDER BY 1"),
                           {}, db::LockType::ReadOnly);
        for (int row = 0; row < rows.recordCount(); ++row)
            stored << rows.valueAt(row, 0).toString();
        return stored;
    };
    // Opening the register selects the first row, here the TIFF.
    openRegister(6);
    EXPECT_EQ(registers->SelectedZusDokuFile, tiff);

    // The send mark: the two rows of the sheet become one, with and without "/J".
    state.ZusDokuRecordset->setAbsolutePosition(2);
    registers->SelectZusDokuRow();
    EXPECT_FALSE(registers->ChZusDokuSendTo->isChecked());
    for (bool send : {true, false}) {
        registers->ChZusDokuSendTo->setChecked(send);
        registers->ChZusDokuSendTo_Click();
        EXPECT_EQ(links(), (QStringList{elsewhere, sheet + (send ? "/J" : ""), tiff})) << send;
    }

    // Deleting the sheet keeps the same-named file's link elsewhere.
    ui.queueAnswer(ui::Answer::Ok);
    // One question only, as the file itself is not to be deleted. Afterwards no row is selected.
    registers->CmDeleteZusDoku_Click();
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Datensatz löschen?"), QStringLiteral("Dateiname:   Liste.xls")));
    EXPECT_EQ(links(), (QStringList{elsewhere, tiff}));
    EXPECT_TRUE(registers->SelectedZusDokuFile.isEmpty());

    // The drawing's own TIFF leaves the TIFF table too; the file goes after a second question.
    state.ZusDokuRecordset->setAbsolutePosition(1);
    registers->SelectZusDokuRow();
    // With this mark the file is deleted as well, after a question of its own; hence two answers.
    registers->ChDeleteZusDokuFile->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmDeleteZusDoku_Click();
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Datensatz löschen?"), QStringLiteral("z100.TIF")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Zusätzliches Dokument im Verzeichnis löschen?"), tiff));
    EXPECT_EQ(links(), QStringList{elsewhere});
    db::Recordset tiffRows(connection, QStringLiteral("SELECT * FROM TIFFTabelle"), {}, db::LockType::ReadOnly);
    EXPECT_EQ(tiffRows.recordCount(), 0);
    EXPECT_FALSE(QFile::exists(tiff));
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 0);
    EXPECT_TRUE(state.EntriesChanged);
    EXPECT_TRUE(noFurtherBoxes());
}

// Ctrl+click on the chosen additional document takes its highlight away: none is selected,
// and "Löschen" deletes none (neither its row, nor its link, nor its file).
TEST_F(AttributeRegistersTest, ACtrlClickOnTheChosenAdditionalDocumentLeavesNoneToDelete)
{
    const QString document = rootPath(QStringLiteral("Z100.dft"));
    const QString sheet = rootPath(QStringLiteral("Liste.xls"));
    QFile(sheet).open(QIODevice::WriteOnly);
    state.CurrentDocument.filename = document;
    form->Txtfilename->setText(document);
    state.ZusDokuRecordset = fileprops::newZusDokuList();
    ASSERT_TRUE(records::AddZusDokuRow(state, sheet, false, false));
    connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, "
                                      "ZusDokuDateiname) VALUES (?, ?, 'Liste.xls')"),
                       {document, sheet});
    // The grid shows the list as the document's load binds it.
    static_cast<db::RecordsetTableModel*>(form->DataGridZusDoku->model())->setRecordset(state.ZusDokuRecordset.get());
    openRegister(6);
    form->show();
    ASSERT_TRUE(testing_focus::activated(*form));
    QTableView& grid = *form->DataGridZusDoku;
    // Real mouse clicks on the shown grid, so the selection changes as it does for a user.
    clickRow(grid, 0);
    ASSERT_EQ(registers->SelectedZusDokuFile, sheet);

    clickRow(grid, 0, Qt::ControlModifier);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(registers->SelectedZusDokuFile.isEmpty());
    // Deleting the file is asked for too, so its survival below shows that nothing was carried out
    // without a selection.
    registers->ChDeleteZusDokuFile->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmDeleteZusDoku_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("DA-Zada: Datensatz"), QStringLiteral("Es ist kein Datensatz ausgewählt!")));
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 1);
    EXPECT_EQ(connection.allRows(QStringLiteral("SELECT * FROM VerbindungPartZusDoku")).size(), 1);
    EXPECT_TRUE(QFile::exists(sheet));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(AttributeRegistersTest, LinkReadInTakesDrawingsAndOtherFilesButNoModelsOnceAndLocally)
{
    const QString document = rootPath(QStringLiteral("Getriebe.asm"));
    const QString drawing = rootPath(QStringLiteral("Welle.dft"));
    const QString sheet = rootPath(QStringLiteral("Liste.xls"));
    cad::DocumentFile file(cad::DocumentType::Assembly);
    // The drawing is linked twice, once over the share the root is mounted from.
    file.links().modelLinks = {rootPath(QStringLiteral("Welle.par")), drawing, sheet, rootPath(QStringLiteral("Blech.PSM")),
                               QStringLiteral("//srv/cad/Welle.dft")};
    // Maps the share to the test's root folder, so //srv/cad/Welle.dft and the local Welle.dft are
    // one file. It is listed once, under its local path.
    state.mounts = [&] { return os::MountTable::fromText("//srv/cad " + root() + " cifs rw 0 0\n"); };
    file.save(document);
    cad::AutomationFactory factory;
    state.automation = &factory;
    form->Txtfilename->setText(document);
    state.ZusDokuRecordset = fileprops::newZusDokuList();
    ASSERT_TRUE(records::AddZusDokuRow(state, sheet, false, false));
    registers->CmGetLinksAsZusDoku_Click();
    QStringList rows;
    for (int row = 0; row < state.ZusDokuRecordset->recordCount(); ++row)
        rows << state.ZusDokuRecordset->valueAt(row, 4).toString() + u'|'
                    + state.ZusDokuRecordset->valueAt(row, 3).toString();
    EXPECT_EQ(rows, (QStringList{sheet + "|Nein", drawing + "|Ja"}));
    EXPECT_TRUE(state.EntriesChanged);

    cad::DocumentFile empty(cad::DocumentType::Assembly);
    // Overwrites the document with one that has no links, so the same button now has nothing to
    // take and says so.
    empty.save(document);
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmGetLinksAsZusDoku_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("Zusätzlichen Links als zusätzliche Dokumente"),
                         QStringLiteral("Es sind keine zusätzlichen Links eingetragen!")));
}

// Adds nothing to its base; it gives the test below a suite name of its own.
class MainValueVariablesTest : public WorkbenchCadTest {};

TEST_F(MainValueVariablesTest, ReadValuesAreKeptWhenABoxIsLeft)
{
    auto* registers = new attributes::AttributeRegisters(state, *workbench);
    session().open(sample(QStringLiteral("Welle.par")));
    state.SEApplication = connector.attachRunning();
    // Leftovers from before the reading: text and number 5. Both must be replaced even though the
    // document has no value for this box.
    workbench->TxtHW[2]->setText(QStringLiteral("5,000"));
    state.MainValueNumbers[2] = 5;
    registers->CmVarWerte_Click();
    EXPECT_EQ(workbench->TxtHW[0]->text(), "25,500");
    EXPECT_EQ(workbench->TxtHW[2]->text(), "0.000");  // the document has no variable hwc
    EXPECT_DOUBLE_EQ(state.MainValueNumbers[0], 25.5);
    EXPECT_DOUBLE_EQ(state.MainValueNumbers[2], 0);
    EXPECT_TRUE(state.EntriesChanged);
    // Leaving a box rewrites its text from the stored number. 25,500 survives only because the
    // reading stored 25.5 beside the text; box 2 changes merely from point to comma.
    registers->TxtHW_LostFocus(0);
    registers->TxtHW_LostFocus(2);
    EXPECT_EQ(workbench->TxtHW[0]->text(), "25,500");
    EXPECT_EQ(workbench->TxtHW[2]->text(), "0,000");
}

// The take-over buttons on the sample drawing of the shaft and the sample gear assembly.
class TakeOverButtonsTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first; the registers object below is built on its workbench.
        WorkbenchCadTest::SetUp();
        registers = new attributes::AttributeRegisters(state, *workbench);
        state.CurrentDocument.DocType = 2;
        state.CurrentDocument.filename = sample("Welle.dft");
    }

    // Every box holds "alt"; the lists are empty.
    void preset()
    {
        // The same text everywhere lets changed() recognise a box that was written to or emptied.
        // The lists are made anew, so rows from an earlier button cannot count.
        for (auto* boxes : {&workbench->TxtEigenSE, &workbench->TxtMerkA_G5, &workbench->TxtHW, &workbench->TxtDimName})
            for (QLineEdit* box : *boxes)
                box->setText("alt");
        workbench->TxtStich->setText("alt");
        workbench->TxtKomm->setText("alt");
        state.RevisionRecordset = fileprops::newRevisionList();
        state.ZusDokuRecordset = fileprops::newZusDokuList();
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
    }

    // The boxes and lists a button changed since preset, "Eigen1", "Stich", "Zus", ….
    QStringList changed() const
    {
        QStringList result;
        // The label of a box is the group's word and its index: "Eigen1" is the material, "Merk0"
        // characteristic A.
        const std::pair<const char*, const std::array<QLineEdit*, 7>*> groups[] = {
            {"Eigen", &workbench->TxtEigenSE}, {"Merk", &workbench->TxtMerkA_G5},
            {"HW", &workbench->TxtHW},         {"Dim", &workbench->TxtDimName}};
        for (const auto& [name, boxes] : groups)
            for (size_t i = 0; i < boxes->size(); ++i)
                if ((*boxes)[i]->text() != "alt")
                    result << QString::fromLatin1(name) + QString::number(i);
        // A list counts as changed as soon as it holds a row, since preset leaves it empty.
        const std::pair<const char*, bool> others[] = {
            {"Stich", workbench->TxtStich->text() != "alt"},   {"Komm", workbench->TxtKomm->text() != "alt"},
            {"Rev", state.RevisionRecordset->recordCount() > 0}, {"Zus", state.ZusDokuRecordset->recordCount() > 0},
            {"User", state.CustomPropsRecordset->recordCount() > 0}};
        for (const auto& [name, differs] : others)
            if (differs)
                result << QString::fromLatin1(name);
        return result;
    }

    attributes::AttributeRegisters* registers = nullptr;
};

TEST_F(TakeOverButtonsTest, EachButtonTakesItsGroupFromTheDrawingsModel)
{
    // All seven values are written, but only the first two names.
    const QStringList values{"HW0", "HW1", "HW2", "HW3", "HW4", "HW5", "HW6", "Dim0", "Dim1"};
    const struct Case {
        QPushButton* button;
        QStringList fields;
    } cases[] = {
        {registers->CmEigenVomTeil, {"Eigen0", "Eigen1", "Eigen2", "Eigen3", "Eigen4", "Eigen5", "Eigen6"}},
        {registers->CmMerkABVomTeil, {"Merk0", "Merk1"}},
        {registers->CmMerkCGVomTeil, {}},
        {registers->CmMerkWertVomTeil, values},
        {registers->CmBenutzDefVomTeil, {"User"}},
        {registers->CmStichVomTeil, {"Stich"}},
        {registers->CmKommVomTeil, {"Komm"}},
        {registers->CmZusDokuVomTeil, {"Zus"}},
    };
    for (const Case& c : cases) {
        // Set back before each button, so the comparison shows the effect of that button alone. An
        // exact match also proves that no other group was touched.
        preset();
        c.button->click();
        EXPECT_EQ(changed(), c.fields) << c.button->toolTip().toStdString();
    }
    registers->CmMerkWertVomTeil->click();
    EXPECT_EQ(workbench->TxtHW[0]->text(), "25,500");
    registers->CmKommVomTeil->click();
    EXPECT_EQ(workbench->TxtKomm->text(), "Musterdokument Welle.par");

    // "Nur Material übernehmen" takes the material alone.
    preset();
    workbench->ChOnlyMaterial->setChecked(true);
    registers->CmEigenVomTeil->click();
    EXPECT_EQ(changed(), QStringList{"Eigen1"});
    EXPECT_EQ(workbench->TxtEigenSE[1]->text(), "42CrMo4");
}

// The material, Eigen1, is not taken from a component and keeps "alt"; the other six properties
// change.
TEST_F(TakeOverButtonsTest, AnAssemblyTakesSixPropertiesOfItsFirstComponent)
{
    state.CurrentDocument.DocType = 3;
    state.CurrentDocument.filename = sample("Getriebe.asm");
    preset();
    registers->CmEigenVomTeil->click();
    EXPECT_EQ(changed(), (QStringList{"Eigen0", "Eigen2", "Eigen3", "Eigen4", "Eigen5", "Eigen6"}));

    // An assembly without components has nothing to take from. The box is announced before the
    // click because it appears during it.
    const QString empty = rootPath("Leer.asm");
    cad::DocumentFile(cad::DocumentType::Assembly).save(empty);
    state.CurrentDocument.filename = empty;
    ui.expectBoxContaining("DA-Zada: Baugruppe ist leer", "Die Baugruppe ist leer!");
    registers->CmEigenVomTeil->click();
}

}  // namespace
