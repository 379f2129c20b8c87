#include "quandor/shell/frmKVinout.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kMaterial = 1;
constexpr int kTitel = 2;
constexpr int kFirma = 5;

class PropertyRunTest : public FrmKVinoutRunTest {
protected:
    void beforeStart() override
    {
        connection.execute("INSERT INTO Material (Material) VALUES ('42CrMo4')");
    }

    // A document at name with title "Alt" and company "Firma" in file and row.
    QString document(const QString& name, const QString& title = "Alt")
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        file.properties().item(QString::fromUtf16(cad::sets::Summary)).item(0).setValue(title);
        file.properties().item(QString::fromUtf16(cad::sets::DocumentSummary)).item(10).setValue("Firma");
        file.save(path);
        const QString table = name.endsWith(".dft") ? "DraftTabelle" : "PartTabelle";
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename, Titel, Firma) "
                                          "VALUES (?, 'A', ?, ?, ?, 'Firma')")
                               .arg(table),
                           {name, name, path, title});
        return path;
    }
    void enter(int index, const QString& value, const QString& old = QString())
    {
        window->TxtEigenSE[size_t(index)]->setText(value);
        window->DataComboEigen[size_t(index)]->setCurrentText(old);
    }
    QString title(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(cad::sets::Summary)).item(0).value().toString();
    }
    QString rowValue(const QString& path, const QString& column)
    {
        const QString table = path.endsWith(".dft") ? "DraftTabelle" : "PartTabelle";
        return connection.firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE filename = ?").arg(column, table), {path})
            ->at(0)
            .toString();
    }
    void confirm(ui::Answer answer = ui::Answer::Ok)
    {
        ui.expectBoxContaining("Eigenschaften überschreiben.", "Sind Sie sicher", answer);
    }
};

TEST_F(PropertyRunTest, FileModeWritesTheWorkListsFilesAndAFailingFileKeepsItsBytesAndRow)
{
    const QString first = document("a.par"), locked = document("b.par"), drawing = document("c.dft");
    list({first, rootPath("liste.txt"), locked, rootPath("fehlt.par"), drawing});
    cad::FileProperties elsewhere;
    elsewhere.open(locked, false);
    QFile lockedFile(locked);
    ASSERT_TRUE(lockedFile.open(QIODevice::ReadOnly));
    const QByteArray before = lockedFile.readAll();
    lockedFile.close();
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    enter(kFirma, "Kelvana");
    enter(kMaterial, "42crmo4");  // in the table regardless of case: no question
    confirm();
    window->CmWriteProperty->click();

    EXPECT_TRUE(listed().isEmpty());
    for (const QString& path : {first, drawing}) {
        EXPECT_EQ(title(path), "Neu");
        EXPECT_EQ(rowValue(path, "Titel"), "Neu");
        EXPECT_EQ(rowValue(path, "Firma"), "Kelvana");
    }
    EXPECT_EQ(rowValue(first, "Material"), "42crmo4");
    EXPECT_EQ(rowValue(drawing, "Material"), "");
    ASSERT_TRUE(lockedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(lockedFile.readAll(), before);
    EXPECT_EQ(rowValue(locked, "Titel"), "Alt");
    EXPECT_TRUE(protocol().contains(locked + "\r\n\r\nFehler beim Schreiben der Eigenschaften in die Solid Edge-Datei!"));
    EXPECT_TRUE(protocol().contains("Antwort war 'OK'"));
    EXPECT_EQ(window->Label[113]->text(), "5");
    EXPECT_EQ(window->Label[112]->text(), "0");
    EXPECT_EQ(changeTime("PART"), QString("!KV_Ini|PART|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("DRAFT"), QString("!KV_Ini|DRAFT|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("ASSEMB"), QString("!KV_Ini|ASSEMB|01.01.20 00:00:00|-"));
    EXPECT_TRUE(window->TxtEigenSE[kTitel]->text().isEmpty());
    EXPECT_TRUE(window->OpReplaceRow[0]->isChecked());
}

TEST_F(PropertyRunTest, CancelAnUnknownMaterialOrAnEmptyListWriteNothing)
{
    const QString part = document("a.par");
    list({part});
    enter(kTitel, "Neu", "Alt");
    confirm(ui::Answer::Cancel);
    window->CmWriteProperty_Click();
    EXPECT_TRUE(protocol().contains("Antwort war 'Abbrechen'"));

    enter(kMaterial, "42%");
    confirm();
    ui.expectBoxContaining("Angabe zu ", "ist in der Tabelle 'Material' nicht vorhanden!", ui::Answer::No);
    window->CmWriteProperty_Click();
    EXPECT_EQ(listed(), QStringList{part});
    EXPECT_EQ(title(part), "Alt");
    EXPECT_EQ(rowValue(part, "Titel"), "Alt");

    enter(kMaterial, "");
    state.IntermediateTable->moveFirst();
    state.IntermediateTable->deleteRow();
    confirm();
    ui.expectBoxContaining("Zwischentabelle ist leer", "Es wurden keine Dateien eingelesen.");
    window->CmWriteProperty_Click();
    EXPECT_EQ(title(part), "Alt");
}

TEST_F(PropertyRunTest, DatabaseModeCollectsEachMatchingDocumentOnceAndOnlyOldValuesChange)
{
    const QString both = document("a.par"), titleOnly = document("b.par");
    const QString other = document("c.par", "Anders");
    for (const QString& path : {titleOnly, other})
        connection.execute("UPDATE PartTabelle SET Firma = 'Sonst' WHERE filename = ?", {path});
    list({rootPath("alt.par")});
    window->OpWorkOnFile[1]->setChecked(true);
    enter(kTitel, "Neu", "Alt");
    enter(kFirma, "Kelvana", "Firma");
    confirm();
    ui.expectBoxContaining("Inhalt der Zwischentabelle löschen", "mit 1 Datensätzen wird gelöscht!", ui::Answer::Yes);
    ui.expectBoxContaining("Dokumente der Tabelle Bauteile", "Von der Änderung sind 2 Dokumente betroffen!",
                           ui::Answer::Yes);
    window->CmWriteProperty_Click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rowValue(both, "Titel"), "Neu");
    EXPECT_EQ(rowValue(both, "Firma"), "Kelvana");
    EXPECT_EQ(rowValue(titleOnly, "Titel"), "Neu");
    EXPECT_EQ(title(titleOnly), "Neu");
    EXPECT_EQ(rowValue(other, "Titel"), "Anders");
    EXPECT_EQ(title(other), "Anders");
}

TEST_F(PropertyRunTest, EscStopsBeforeTheNextRowAndTheRestStays)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths.append(document(QStringLiteral("t%1.par").arg(i)));
    list(paths);
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    ui.queueEscape({false, false, false, false, true});
    confirm();
    window->CmWriteProperty_Click();
    EXPECT_EQ(listed(), paths.mid(4));
    EXPECT_EQ(title(paths[3]), "Neu");
    EXPECT_EQ(title(paths[4]), "Alt");
    EXPECT_EQ(window->Label[112]->text(), "0");
    EXPECT_TRUE(window->TxtEigenSE[kTitel]->text().isEmpty());
}

}  // namespace
