#include "common/records/MarkFileMissing.h"

#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class MarkFileMissingTest : public KelvanaTest {
protected:
    // A line with every field set, so that the test sees which ones change.
    static records::BomItem filledItem()
    {
        records::BomItem item;
        item.Dateiname = "Welle:1";
        item.filename = "/mnt/cad/Welle.par";
        item.DokuBez = "Welle";
        item.Material = "Stahl";
        item.Bearbeiter = "maier";
        item.Status = 3;
        item.Erstellt = QDateTime(QDate(2024, 5, 1), QTime(8, 0));
        item.Geaendert = QDateTime(QDate(2024, 5, 2), QTime(8, 0));
        item.Hauptmerkmal.fill("M");
        item.Hauptwert.fill(2.5);
        item.Level = 2;
        item.StckZahl = 4;
        item.BenutzDefName.fill("Name");
        item.BenutzDefWert.fill("Wert");
        return item;
    }

    static void expectMarked(const records::BomItem& item)
    {
        for (const QString& text : {item.DokuBez, item.RevBez, item.Projekt, item.Material, item.Titel, item.Thema,
                                    item.Autor, item.Manager, item.Firma, item.Kategorie, item.Stichwoerter,
                                    item.Kommentar, item.Vorlage, item.Bearbeiter})
            EXPECT_EQ(text, "fehlt");
        for (const QString& text : item.Hauptmerkmal)
            EXPECT_EQ(text, "fehlt");
        EXPECT_EQ(item.Status, 0);
        for (double value : item.Hauptwert)
            EXPECT_EQ(value, 0.0);
        EXPECT_EQ(item.Erstellt, QVariant(0));
        EXPECT_EQ(item.Geaendert, QVariant(0));
        for (int i = 0; i < records::kBomUserDefSlots; ++i) {
            EXPECT_TRUE(item.BenutzDefName[i].isEmpty());
            EXPECT_TRUE(item.BenutzDefWert[i].isEmpty());
        }
        EXPECT_EQ(item.Dateiname, "Welle:1");
        EXPECT_EQ(item.filename, "/mnt/cad/Welle.par");
        EXPECT_EQ(item.Level, 2);
        EXPECT_EQ(item.StckZahl, 4);
    }
};

TEST_F(MarkFileMissingTest, AMissingFileIsToldAndMarked)
{
    std::vector<records::BomItem> items{records::BomItem{}, filledItem()};
    const QString path = rootPath("Teile/Welle.par");
    ui.queueAnswer(ui::Answer::Ok);
    records::MarkFileMissing(items, 1, path, ui, nullptr);
    EXPECT_TRUE(boxShown("Auszüge", path
                                       + "\r\n\r\nDie Datei\r\n\r\nWelle.par\r\n\r\nist im Verzeichnis nicht vorhanden!"
                                         "\r\n\r\nMögliche Ursache:\r\n- Falscher Pfad- und/oder Dateiname.\r\n"
                                         "- Datei wurde im Verzeichnis gelöscht."));
    expectMarked(items[1]);
    EXPECT_TRUE(items[0].DokuBez.isEmpty());
}

TEST_F(MarkFileMissingTest, AnExistingFileIsMarkedSilently)
{
    const QString path = rootPath("Welle.par");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::vector<records::BomItem> items{filledItem()};
    records::MarkFileMissing(items, 0, path, ui, nullptr);
    expectMarked(items[0]);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MarkFileMissingTest, AnIndexOutsideTheListIsAFailure)
{
    std::vector<records::BomItem> items{filledItem()};
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    records::MarkFileMissing(items, 1, root(), ui, nullptr);
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Eintrag 'fehlt'!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 9"));
    EXPECT_EQ(items[0].DokuBez, "Welle");
}

}  // namespace
