#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "testing/database/DatabaseTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QWidget>

#include <memory>

namespace {

const char* const kTypeWords[] = {"Part", "Draft", "Assemb", "SheetM", "Weld", "STbl1", "STbl2", "STbl3"};
const char* const kFamilies[] = {"BenutzDefMerkmale", "MerkmalA", "MerkmalB", "StrukturMerkmale", "Stichwörter"};

class AttributeRegistersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.DbConnection = connection;
        state.MainWindow = &mainWindow;
        state.UserName = QStringLiteral("maier");
        for (size_t family = 0; family < 5; ++family)
            for (size_t type = 0; type < 8; ++type)
                state.AuxTableNames[family][type] =
                    QString::fromLatin1(kTypeWords[type]) + QString::fromUtf8(kFamilies[family]);
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('!KV_Ini', 'Dimension', 'Länge')"));
        form = std::make_unique<FormDozezazAZ>(state);
        form->load();
        registers = new attributes::AttributeRegisters(state, *form);
        for (QCheckBox* mark : form->ChEigen)
            mark->setCheckState(Qt::Checked);
        state.CurrentDocument.DocType = 1;
        state.CurrentDocument.DocumentSource = 1;
    }
    void TearDown() override
    {
        form.reset();
        DatabaseTest::TearDown();
    }

    void insert(const QString& sql) { connection.execute(sql); }
    // The statements of the log that read table.
    int reads(const QString& table)
    {
        int count = 0;
        for (const QString& sql : connection.statementLog())
            count += sql.contains(QStringLiteral("FROM \"") + table + u'"') ? 1 : 0;
        return count;
    }
    void openRegister(int index)
    {
        form->SSTabDataGrid->setCurrentIndex(0);
        form->SSTabDataGrid->setCurrentIndex(index);
    }
    QStandardItem* node(const QStringList& path)
    {
        QStandardItem* at = registers->treeModel->item(0);
        for (const QString& text : path) {
            QStandardItem* next = nullptr;
            for (int row = 0; row < at->rowCount() && !next; ++row)
                if (at->child(row)->text() == text)
                    next = at->child(row);
            if (!next)
                return nullptr;
            at = next;
        }
        return at;
    }
    QStringList boxes(size_t from, size_t to)
    {
        QStringList texts;
        for (size_t i = from; i <= to; ++i)
            texts << form->TxtMerkA_G5[i]->text();
        return texts;
    }

    QWidget mainWindow;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> form;
    attributes::AttributeRegisters* registers = nullptr;
};

TEST_F(AttributeRegistersTest, PropertyListsAreReadOncePerTableAndEveryTimeForSpecialTables)
{
    insert(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt) VALUES ('P1', '0', 'Alpha')"));
    connection.setStatementLog(true);
    openRegister(1);
    openRegister(1);
    EXPECT_EQ(reads(QStringLiteral("PartTabelle")), 6);  // six lists of the table, material apart
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_TRUE(registers->OpEigenTabelle[0]->isChecked());

    state.CurrentDocument.DocType = 2;
    connection.setStatementLog(true);
    openRegister(1);
    EXPECT_EQ(reads(QStringLiteral("DraftTabelle")), 6);
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_FALSE(form->DataComboEigen[1]->isEnabled());
    EXPECT_TRUE(registers->ChVorlage->isVisibleTo(form.get()));

    state.TargetTable = 2;
    connection.setStatementLog(true);
    openRegister(1);
    openRegister(1);
    EXPECT_EQ(reads(QStringLiteral("STbl2Tabelle")), 12);
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{}));
}

TEST_F(AttributeRegistersTest, LocksByLoadModeAndTypeZeroBuildsNothing)
{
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
    state.CurrentDocument.DocType = 1;
    openRegister(3);
    EXPECT_FALSE(registers->CmVarWerte->isEnabled());
}

TEST_F(AttributeRegistersTest, PropertyListsLeaveOutEmptyAndBlankAndCountASingleEmptyRowAsNone)
{
    insert(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Titel) VALUES ('P1', '0', '', ' '),"
                          " ('P2', '0', ' ', '  '), ('P3', '0', NULL, 'T')"));
    insert(QStringLiteral("INSERT INTO Material (Material) VALUES ('Stahl'), ('Alu')"));
    form->ChEigen[3]->setCheckState(Qt::Unchecked);
    registers->ComboListenEigenschaft(QStringLiteral("PartTabelle"));
    EXPECT_EQ(registers->LblAnzEigen[0]->text(), "0");
    EXPECT_EQ(registers->LblAnzEigen[1]->text(), "2");
    EXPECT_EQ(form->DataComboEigen[1]->currentText(), form->DataComboEigen[1]->itemText(1));
    EXPECT_EQ(registers->LblAnzEigen[2]->text(), "2");  // two blanks are a value
    EXPECT_EQ(registers->LblAnzEigen[3]->text(), "0");

    form->DataComboEigen[1]->setCurrentIndex(0);
    state.EntriesChanged = false;
    registers->DataComboEigen_Click(1);
    registers->DataComboEigen_Click(1);
    EXPECT_EQ(form->TxtEigenSE[1]->text(), form->DataComboEigen[1]->itemText(0));
    EXPECT_TRUE(state.EntriesChanged);
}

TEST_F(AttributeRegistersTest, CharacteristicListsKeepEmptyValuesAndCountThem)
{
    insert(QStringLiteral("INSERT INTO PartMerkmalA (HauptMerkmalA) VALUES ('')"));
    insert(QStringLiteral("INSERT INTO PartMerkmalB (HauptMerkmalB) VALUES ('B1'), (' ')"));
    openRegister(2);
    EXPECT_EQ(registers->LblAnzMerkAB[0]->text(), "1");
    EXPECT_EQ(registers->LblAnzMerkAB[1]->text(), "2");
    registers->DataComboMerkAB[1]->setCurrentIndex(1);
    registers->DataComboMerkAB_Click(1);
    EXPECT_EQ(form->TxtMerkA_G5[1]->text(), " ");
    registers->CmDeleteMerkAB_Click();
    EXPECT_EQ(boxes(0, 1), (QStringList{"", ""}));
}

TEST_F(AttributeRegistersTest, TreeWalksThePathAndRefusesToLeaveIt)
{
    insert(QStringLiteral(
        "INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D, Hauptmerkmal_E, Hauptmerkmal_F,"
        " Hauptmerkmal_G, Benennung_a) VALUES (NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('C1', 'D1', 'E1', 'F1', 'G1', 'Breite'), ('C1', 'D1', 'E1', 'F1', 'G2', NULL),"
        " ('C''s', 'Root', NULL, NULL, NULL, 'Höhe')"));
    form->TxtMerkA_G5[6]->setText(QStringLiteral("alt"));
    openRegister(2);
    ASSERT_NE(node({"C1"}), nullptr);  // a Null first row hides nothing
    registers->TreeViewStrukMerk_NodeClick(node({"C1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1"}));
    EXPECT_EQ(boxes(2, 6), (QStringList{"C1", "D1", "E1", "", ""}));
    EXPECT_EQ(state.StructurePathPairs.size(), 3);

    struct Refused { QStringList path; };
    for (const Refused& c : {Refused{{"C1", "D1", "E1"}}, Refused{{"C1", "D1"}}}) {
        ui.queueAnswer(ui::Answer::Ok);
        registers->TreeViewStrukMerk_NodeClick(node(c.path));
        EXPECT_TRUE(boxShown(QStringLiteral("DA-Zada: Pfad"),
                             QStringLiteral("Pfad wurde nicht eingehalten!\r\n\r\nGehen Sie über <Löschen> zum Anfang "
                                            "des Strukturbaumes.")));
    }
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1", "F1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1", "F1", "G1"}));
    ui.queueAnswer(ui::Answer::Ok);
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1", "F1", "G2"}));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("DA-Zada: Pfad"), QStringLiteral("Pfad wurde nicht eingehalten!")));
    EXPECT_EQ(boxes(2, 6), (QStringList{"C1", "D1", "E1", "F1", "G1"}));

    // A value spelled "Root" is an ordinary node; an apostrophe is found.
    registers->TreeViewStrukMerk_NodeClick(node({"C's"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C's", "Root"}));
    EXPECT_EQ(boxes(2, 6), (QStringList{"C's", "Root", "", "", ""}));
    registers->ComboListenDimMerk(QStringLiteral("PartStrukturMerkmale"));
    EXPECT_EQ(registers->LblAnzDimMerk[0]->text(), "1");
    EXPECT_EQ(registers->DcDimNameMerk[0]->itemText(0), "Höhe");

    form->TxtDimName[2]->setText(QStringLiteral("Tiefe"));
    ui.queueAnswer(ui::Answer::Ok);
    registers->CmDeleteMerkCG_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("Benennung der Hauptwerte"),
                         QStringLiteral("Achtung:\r\nEs gibt einen Eintrag bei 'Benennung der Hauptwerte'!")));
    EXPECT_EQ(boxes(2, 6), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(registers->treeModel->item(0)->rowCount(), 2);
}

TEST_F(AttributeRegistersTest, ARefusedClickStillAddsTheNextLevel)
{
    insert(QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D, Hauptmerkmal_E, "
                          "Hauptmerkmal_F) VALUES ('C1', 'D1', 'E1', 'F1'), ('C2', NULL, NULL, NULL)"));
    openRegister(2);
    registers->TreeViewStrukMerk_NodeClick(node({"C1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1"}));
    registers->TreeViewStrukMerk_NodeClick(node({"C2"}));
    ui.queueAnswer(ui::Answer::Ok);
    registers->TreeViewStrukMerk_NodeClick(node({"C1", "D1", "E1"}));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("DA-Zada: Pfad"), QStringLiteral("Pfad wurde nicht eingehalten!")));
    EXPECT_NE(node({"C1", "D1", "E1", "F1"}), nullptr);
    EXPECT_EQ(boxes(2, 4), (QStringList{"C2", "", ""}));
    EXPECT_EQ(node({"C2"})->rowCount(), 0);  // a Null level adds no node
}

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
    insert(QStringLiteral("INSERT INTO \"PartStichwörter\" (Stichwoerter) VALUES (''), (' '), ('Welle')"));
    form->TxtStich->setText(QStringLiteral("; "));
    openRegister(5);
    EXPECT_EQ(form->TxtStich->text(), "");
    EXPECT_EQ(registers->LblAnzStichw->text(), "1");
    EXPECT_TRUE(registers->OpStichTabelle[0]->isChecked());
    EXPECT_TRUE(registers->FrmStichwort->title().startsWith(QStringLiteral("Stichwörter Bauteil")));

    struct Case { QString separator; QString expected; };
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

TEST_F(AttributeRegistersTest, MainValueBoxesFilterKeysAndKeepTheNumber)
{
    QLineEdit* box = form->TxtHW[0];
    box->setText(QStringLiteral("12,5"));
    registers->TxtHW_KeyUp(0, Qt::Key_5, Qt::NoModifier);
    EXPECT_EQ(state.MainValueNumbers[0], 12.5);
    state.EntriesChanged = false;
    registers->TxtHW_LostFocus(0);
    EXPECT_EQ(box->text(), "12,500");
    EXPECT_TRUE(state.EntriesChanged);

    for (int key : {int(Qt::Key_Period), int(Qt::Key_A), int(Qt::Key_Minus)}) {
        box->setText(QStringLiteral("12,5x"));
        ui.queueAnswer(ui::Answer::Ok);
        registers->TxtHW_KeyUp(0, key, Qt::NoModifier);
        EXPECT_TRUE(boxShown(QStringLiteral("Eingabe Hauptwert"),
                             QStringLiteral("Es sind nur Zahlenwerte oder ein Komma zulässig!")));
        EXPECT_EQ(box->text(), "12,500");
    }
    registers->TxtHW_KeyUp(0, Qt::Key_Backspace, Qt::NoModifier);
    box->setText(QStringLiteral("1,2,3"));
    registers->TxtHW_KeyUp(0, Qt::Key_Comma, Qt::NoModifier);
    EXPECT_EQ(box->text(), "1,2,3");
    registers->TxtHW_LostFocus(0);
    EXPECT_EQ(box->text(), "0,000");

    form->TxtDimName[3]->setText(QStringLiteral("Länge"));
    registers->CmDeleteVarWerte_Click();
    for (size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(form->TxtHW[i]->text().isEmpty() && form->TxtDimName[i]->text().isEmpty());
}

TEST_F(AttributeRegistersTest, GeneralNamesAreBuiltOnceAndMissingRowsWarnOnce)
{
    openRegister(3);
    EXPECT_EQ(registers->LblAnzDimIni[6]->text(), "1");
    registers->DcDimNameIni[4]->setCurrentIndex(0);
    registers->DcDimName_Click(4, true);
    EXPECT_EQ(form->TxtDimName[4]->text(), "Länge");
    EXPECT_TRUE(form->TxtDimName[3]->text().isEmpty());

    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld2 = 'Dimension'"));
    state.GeneralNameListLoaded = false;
    ui.queueAnswer(ui::Answer::Ok);
    openRegister(3);
    openRegister(3);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle"),
                                   QStringLiteral("Falscher Eintrag bei 'Dimension' in der Ini-Tabelle!")));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
