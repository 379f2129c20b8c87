#include "quandor/shell/frmKVinout.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class DatabaseDeletionTest : public FrmKVinoutRunTest {
protected:

    // A part at name carrying number name and revision "A"; with a row under its path
    // and a user-defined property unless withoutRow.
    QString part(const QString& name, bool withoutRow = false)
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::DocumentType::Part);
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        project.item(0).setValue(name);
        project.item(1).setValue("A");
        file.save(path);
        if (!withoutRow) {
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES (?, 'A', ?)", {name, path});
            connection.execute(
                "INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES (?, 'A', 'Farbe', 'rot')", {name});
        }
        worklist::appendWorkListRow(*state.IntermediateTable, name, path);
        paths.append(path);
        return path;
    }
    void confirm(ui::Answer answer = ui::Answer::Ok)
    {
        ui.expectBoxContaining("Dokumente aus Datenbank löschen", "aus der Datenbank gelöscht werden sollen?", answer);
    }

    QStringList paths;
};

TEST_F(DatabaseDeletionTest, RowsOfTheListGoWithTheirUserPropertiesAndTheChangeTime)
{
    part("a.par");
    part("b.par");
    worklist::appendWorkListRow(*state.IntermediateTable, "liste.txt", rootPath("liste.txt"));
    confirm(ui::Answer::Cancel);
    window->CmDeleteDB_Click();
    EXPECT_EQ(rows("PartTabelle"), 2);
    EXPECT_TRUE(protocol().contains("Antwort war 'Abbrechen'"));

    confirm();
    window->CmDeleteDB[0]->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rows("PartTabelle"), 0);
    EXPECT_EQ(rows("PartTabelleBenutzDef"), 0);
    EXPECT_EQ(window->Label[92]->text(), "2");
    EXPECT_EQ(window->Label[84]->text(), "3");
    EXPECT_EQ(groupRows("WriteDB").filter("PART|").value(0), QString("!KV_Ini|PART|06.05.2026 07:09:09|-"));
}

TEST_F(DatabaseDeletionTest, CancelInEvent60EndsTheRunAfterThatFile)
{
    window->OpEreignisB[1]->setChecked(true);
    part("a.par");
    const QString locked = part("b.par", true);
    for (const char* name : {"c.par", "d.par", "e.par"})
        part(QString::fromLatin1(name));
    cad::FileProperties elsewhere;
    elsewhere.open(locked, false);
    confirm();
    ui.expectBoxContaining("Ereignis60", "Revision konnte nicht gelesen werden.", ui::Answer::Cancel);
    window->CmDeleteDB_Click();
    EXPECT_EQ(listed(), paths.mid(2));
    EXPECT_EQ(rows("PartTabelle"), 3);
}

}  // namespace
