#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "quandor/maintenance/CustomPartFile.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/ComboRoads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class UserPropRunTest : public FrmKVinoutRunTest {
protected:
    // A part at name with these custom properties in file and rows.
    QString part(const QString& name, const QList<std::pair<QString, QString>>& custom)
    {
        const QString path = writeCustomPart(rootPath(name), custom);
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', ?, ?)",
                           {name, name, path});
        for (const auto& [property, value] : custom)
            connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Status, Projekt) "
                               "VALUES (?, 'A', ?, ?, 2, 'P1')",
                               {name, property, value});
        return path;
    }
    QStringList inRows(const QString& name)
    {
        QStringList found;
        for (const QVariantList& row : connection.allRows(
                 "SELECT Name, Wert, Status, Projekt FROM PartTabelleBenutzDef WHERE DokuBez = ? ORDER BY rowid", {name}))
            found.append(row.at(0).toString() + '=' + row.at(1).toString() + ' ' + row.at(2).toString() +
                         row.at(3).toString());
        return found;
    }
    int listedRows() const { return state.IntermediateTable->recordCount(); }
    void openPage(const QString& name)
    {
        window->TabMain->setCurrentIndex(2);
        window->SSTabLinkContent->setCurrentIndex(3);
        pick(window->DCBenutzDefName, name);
    }
    // The entry picked from the open list of a box of the page.
    void pick(QComboBox* list, const QString& entry)
    {
        ASSERT_TRUE(testing_combo::shown(*list));
        ASSERT_TRUE(testing_combo::pickByClick(*list, entry)) << entry.toStdString();
    }
    void confirm(ui::Answer answer = ui::Answer::Ok)
    {
        ui.expectBoxContaining("Benutzerdefinierte Eigenschaften überschreiben.", "Sind Sie sicher", answer);
    }
};

TEST_F(UserPropRunTest, RenameInTheWorkListsFilesAndRowsKeepsTheRowsOtherColumns)
{
    const QString first = part("a.par", {{"Kostenstelle", "K1"}, {"Farbe", "rot"}});
    const QString second = part("b.par", {{"Kostenstelle", "K2"}});
    for (const QString& path : {first, rootPath("liste.txt"), second})
        worklist::appendWorkListRow(*state.IntermediateTable, path.section('/', -1), path);
    openPage("Kostenstelle");

    window->TxtBenutzDefName->setText(QString(51, u'x'));
    ui.queueAnswer(ui::Answer::Ok);
    window->CmEditBenutzDef->click();
    EXPECT_TRUE(boxShown("Anzahl Zeichen von 'Name'", "Der Text von 'Name' ist > 50 Zeichen"));
    EXPECT_EQ(listedRows(), 3);

    window->TxtBenutzDefName->setText("Kostenträger");
    confirm();
    window->CmEditBenutzDef->click();
    EXPECT_EQ(customPropertiesOf(first), QStringList({"Farbe=rot", "Kostenträger=K1"}));
    EXPECT_EQ(inRows("a.par"), QStringList({"Kostenträger=K1 2P1", "Farbe=rot 2P1"}));
    EXPECT_EQ(inRows("b.par"), QStringList({"Kostenträger=K2 2P1"}));
    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(window->Label[115]->text(), "2");
    EXPECT_EQ(window->Label[114]->text(), "0");
    EXPECT_NE(groupRows("WriteDB").filter("PART|").value(0), "PART|01.01.20 00:00:00");
    EXPECT_TRUE(window->TxtBenutzDefName->text().isEmpty());
    EXPECT_NE(window->DCBenutzDefName->findText("Kostenträger"), -1);
}

TEST_F(UserPropRunTest, ARefusedRenameOnTheThirdOfFiveLeavesThreeRows)
{
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        QList<std::pair<QString, QString>> custom{{"Kostenstelle", "K"}};
        if (i == 2)
            custom.append(std::pair<QString, QString>("Kostenträger", "T"));
        paths.append(part(QStringLiteral("t%1.par").arg(i), custom));
    }
    for (const QString& path : paths)
        worklist::appendWorkListRow(*state.IntermediateTable, path.section('/', -1), path);
    openPage("Kostenstelle");
    window->TxtBenutzDefName->setText("Kostenträger");
    confirm();
    ui.expectBoxContaining("Keine Änderung möglich", "bereits vorhanden", ui::Answer::No);
    window->CmEditBenutzDef->click();
    EXPECT_EQ(listedRows(), 3);
    state.IntermediateTable->moveFirst();
    EXPECT_EQ((*state.IntermediateTable)["ZWfilename"].textOrEmpty(), paths[2]);
    EXPECT_EQ(customPropertiesOf(paths[1]), QStringList({"Kostenträger=K"}));
    EXPECT_EQ(customPropertiesOf(paths[2]), QStringList({"Kostenstelle=K", "Kostenträger=T"}));
}

TEST_F(UserPropRunTest, DatabaseModeDeletesOnlyWhereTheValueMatches)
{
    const QString red = part("rot.par", {{"Farbe", "rot"}});
    const QString blue = part("blau.par", {{"Farbe", "blau"}});
    window->OpWorkOnFileBenutzDef[1]->click();
    openPage("Farbe");
    pick(window->DCBenutzDefWert, "rot");
    window->ChDeletBenutzDef[1]->setChecked(true);
    confirm();
    ui.expectBoxContaining("Dokumente der Tabelle Bauteile", "Von der Änderung sind 1 Dokumente betroffen!",
                           ui::Answer::Yes);
    window->CmEditBenutzDef->click();
    EXPECT_TRUE(customPropertiesOf(red).isEmpty());
    EXPECT_TRUE(inRows("rot.par").isEmpty());
    EXPECT_EQ(customPropertiesOf(blue), QStringList({"Farbe=blau"}));
    EXPECT_EQ(inRows("blau.par"), QStringList({"Farbe=blau 2P1"}));
    EXPECT_EQ(window->DCBenutzDefName->currentText(), "Farbe");
    EXPECT_EQ(window->Label[111]->text(), "1");
}

}  // namespace
