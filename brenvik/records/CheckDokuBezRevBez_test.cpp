#include "brenvik/records/CheckDokuBezRevBez.h"

#include "brenvik/records/RecordsTest.h"

namespace {

const QString kStored = "/mnt/cad/Welle-A.par";

class CheckDokuBezRevBezTest : public RecordsTest {
protected:
    // The eleven lines that set the open file beside the stored row.
    static QString middle(const QString& fileName, const QString& path)
    {
        return "Solid Edge-Dokument\r\nDokumentnummer: Welle\r\nRevisionsnummer:  A\r\nDateiname:             "
               + fileName + "\r\n" + path
               + "\r\n\r\nEintrag in der Datenbank\r\nDokumentname:       Welle\r\nRevision:                  A\r\n"
                 "Dateiname:               Welle-A.par\r\n"
               + kStored;
    }

    void plantReservation()
    {
        plant("PartTabelle",
              {{"DokuBez", "Welle"}, {"RevBez", "A"}, {"Dateiname", "Welle-A.par"}, {"filename", kStored},
               {"Bearbeiter", ""}});
    }
};

TEST_F(CheckDokuBezRevBezTest, AnswersWhetherTheKeyIsTakenAndTheFileMatches)
{
    plantSaved("PartTabelle", "Welle", "A", kStored);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "B", ""), false);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "WELLE", "a", ""), true);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", kStored), true);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", kStored.toUpper()), false);
    EXPECT_TRUE(boxShownContaining("Konflikt zwischen Solid Edge und der Datenbank", "/MNT/CAD/WELLE-A.PAR"));
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "B", "/mnt/anders/Welle-A.par"), false);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CheckDokuBezRevBezTest, AReservationUnderAnotherPathMovesWhenTheUserAgrees)
{
    plantReservation();
    const QString path = "/mnt/neu/Welle-A2.par";
    ui.queueAnswer(ui::Answer::No);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", path), false);
    EXPECT_TRUE(boxShown("Reservierung unter anderem Pfadnamen?",
                         "Für dieses Dokument erfolgte eine Reservierung\r\n"
                         "unter einem anderen Pfadnamen in der Datenbank!\r\n\r\n"
                             + middle("Welle-A2.par", path)
                             + "\r\n\r\nSoll der Eintrag in der Datenbank geändert werden?"));
    EXPECT_EQ(ui.boxes().last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(stored("PartTabelle", "Welle", "A", "filename").toString(), kStored);

    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", path), true);
    EXPECT_EQ(stored("PartTabelle", "Welle", "A", "filename").toString(), path);
    EXPECT_EQ(stored("PartTabelle", "Welle", "A", "Dateiname").toString(), "Welle-A.par");
    EXPECT_EQ(ui.focusCalls().size(), 2);
}

TEST_F(CheckDokuBezRevBezTest, ANetworkPathIsComparedAndStoredInItsLocalForm)
{
    plantSaved("PartTabelle", "Welle", "A", rootPath("share/Welle-A.par"));
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", "//srv/cad/Welle-A.par"), true);

    connection.execute("DELETE FROM PartTabelle");
    plantReservation();
    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", "//srv/cad/Neu/Welle-A.par"), true);
    EXPECT_TRUE(boxShownContaining("Reservierung unter anderem Pfadnamen?", rootPath("share/Neu/Welle-A.par")));
    EXPECT_EQ(stored("PartTabelle", "Welle", "A", "filename").toString(), rootPath("share/Neu/Welle-A.par"));
}

TEST_F(CheckDokuBezRevBezTest, ASavedDocumentUnderAnotherPathIsAConflict)
{
    plantSaved("PartTabelle", "Welle", "A", kStored);
    const QString conflictHead = "Es gibt einen Konflikt zwischen den Eigenschaften des Solid Edge-Dokuments\r\n"
                                 "und dem Eintrag in der Datenbank!\r\n\r\n";

    const QString otherFolder = "/mnt/kopie/WELLE-A.par";
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", otherFolder), false);
    EXPECT_TRUE(boxShown("Konflikt zwischen Solid Edge und der Datenbank",
                         conflictHead + middle("WELLE-A.par", otherFolder)
                             + "\r\n\r\nEmpfehlung:\r\n"
                               "Löschen Sie vor dem <Schließen> der Solid Edge-Datei den Eintrag in der Datenbank\r\n"
                               "mit Hilfe von 'Tormida'."));

    const QString otherName = "/mnt/cad/Welle-B.par";
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", otherName), false);
    EXPECT_TRUE(boxShown(
        "Konflikt zwischen Solid Edge und der Datenbank",
        conflictHead + middle("Welle-B.par", otherName)
            + "\r\n\r\nEmpfehlung:\r\n"
              "Verwenden Sie den Dateiname (ohne Dateiendung) als Dokumentname, sofern dieser\r\n"
              "Dateiname nicht bereits als Dokumentname verwendet wurde. Ist der Dateiname als\r\n"
              "Dokumentname bereits vorhanden, sollte über das Hinzufügen von weiteren Zeichen\r\n"
              "(z.B. #01) ein eindeutiger Dokumentname erstellt werden.\r\n\r\nHinweis:\r\n"
              "- Der Dokumentname muss zusammen mit der Revision eindeutig sein.\r\n"
              "- Bei Verwendung der Funktionen <Revision> oder <Kopie SE> werden\r\n"
              "   die Fehlerquellen weitestgehend reduziert."));
    EXPECT_EQ(stored("PartTabelle", "Welle", "A", "filename").toString(), kStored);
}

TEST_F(CheckDokuBezRevBezTest, ANullEditorIsAFailure)
{
    plant("PartTabelle", {{"DokuBez", "Welle"}, {"RevBez", "A"}, {"filename", kStored}});
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(records::CheckDokuBezRevBez(state, "PartTabelle", "Welle", "A", "/mnt/x.par"), std::nullopt);
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Prüfen, ob Doku.-Bez und Rev.-Bez vorhanden!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 94"));
}

}  // namespace
