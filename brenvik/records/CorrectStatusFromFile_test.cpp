/*
 * Runs the status correction against planted rows and checks the stored status, the message and
 * the recorded document types. The fixture passes a writer that appends to a list, so an empty
 * list proves that no change time was written.
 */
#include "brenvik/records/CorrectStatusFromFile.h"

#include "brenvik/records/RecordsTest.h"

namespace {

class CorrectStatusFromFileTest : public RecordsTest {
protected:
    void correct(int status, const QString& path)
    {
        records::CorrectStatusFromFile(state, status, path, [this](int docType) { changeTimes.append(docType); });
    }

    QList<int> changeTimes;
};

TEST_F(CorrectStatusFromFileTest, TheFilesStatusWins)
{
    // One row of the table below: the planted status, the status handed in as the file's, the two
    // texts expected in the message and the type expected by the writer.
    struct Case {
        const char* table;
        const char* path;
        int stored;
        int file;
        const char* storedText;
        const char* fileText;
        int docType;
    };
    // Stored 2 and file 0 expects an empty second text, since 0 is not named for a file; stored 5
    // expects an empty first text. ".DFT" shows that the ending is matched without regard to case.
    const Case cases[] = {
        {"PartTabelle", "/mnt/cad/Welle.par", 1, 3, "1 = In Arbeit", "3 = Freigegeben", 1},
        {"DraftTabelle", "/mnt/cad/Welle.DFT", 2, 0, "2 = Wird geprüft", "", 2},
        {"WeldTabelle", "/mnt/cad/Rahmen.pwd", 3, 5, "3 = Freigegeben", "", 6},
        {"SheetMTabelle", "/mnt/cad/Blech.psm", 0, 4, "0 = Verfügbar", "4 = Festgeschrieben", 4},
        {"AssembTabelle", "/mnt/cad/Getriebe.asm", 5, 3, "", "3 = Freigegeben", 3},
    };
    for (const Case& c : cases) {
        // The same key can be planted in every round because each case has a table of its own.
        plant(c.table, {{"DokuBez", "D"}, {"RevBez", "A"}, {"filename", QString::fromUtf8(c.path)}, {"Status", c.stored}});
        ui.queueAnswer(ui::Answer::Ok);
        correct(c.file, QString::fromUtf8(c.path));
        EXPECT_EQ(stored(c.table, "D", "A", "Status").toInt(), c.file) << c.path;
        EXPECT_TRUE(boxShown("Korrektur Status in Datenbank bei schreibgeschütztem Dokument",
                             "Der in der Datenbank eingetragene Status\r\n" + QString::fromUtf8(c.storedText)
                                 + "\r\nwird überschrieben durch den im Dokument eingetragenen Status\r\n"
                                 + QString::fromUtf8(c.fileText)));
        EXPECT_EQ(changeTimes.last(), c.docType);
    }
    // One entry per case, so no correction wrote its change time twice.
    EXPECT_EQ(changeTimes.size(), 5);
}

TEST_F(CorrectStatusFromFileTest, NoRowOrTheSameStatusDoesNothing)
{
    plant("PartTabelle", {{"DokuBez", "D"}, {"RevBez", "A"}, {"filename", "/mnt/cad/Welle.par"}, {"Status", 3}});
    correct(3, "/mnt/cad/Welle.par");
    // Status 4 differs from the planted 3, so a wrong match on either of these two paths would
    // change the row and show.
    correct(4, "/mnt/cad/Fehlt.par");
    correct(4, "/mnt/cad/WELLE.par");  // another file, without a row
    EXPECT_EQ(stored("PartTabelle", "D", "A", "Status").toInt(), 3);
    EXPECT_TRUE(changeTimes.isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CorrectStatusFromFileTest, AnotherEndingIsAFailure)
{
    // Two answers, because a failure shows the warning and then the error box.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    correct(3, "/mnt/cad/Welle.txt");
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Aktualisieren Status!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr."));
    EXPECT_TRUE(changeTimes.isEmpty());
}

}  // namespace
