/*
 * Runs the full write against a test database and real files below a temporary share, then reads
 * the stored columns back. The clock is fixed, so every written time can be predicted. Most tests
 * go through WriteDocumentRecord and also look at the boxes it shows and the focus it moves;
 * refused writes must leave the table as it was. The last test calls the check and the write
 * separately, so that it can enter a competing row between them.
 */
#include "brenvik/records/WriteDocumentRecord.h"

#include "brenvik/records/RecordsTest.h"
#include "brenvik/records/WriteSteps.h"
#include "common/records/DocumentRecord.h"
#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/os/FileTimes.h"
#include "platform/runtime/Clock.h"

#include <QDir>
#include <QFile>

namespace {

// Has no milliseconds, so it survives storage and comparison as text unchanged.
const QDateTime kWriteNow(QDate(2024, 3, 5), QTime(14, 7, 9));

class WriteDocumentRecordTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Set after the base fixture is ready and before any test writes, since the write takes
        // its times from this clock.
        runtime::Clock::set(kWriteNow);
    }

    // A record of a document whose file exists below the share's folder.
    records::DocumentRecord recordOf(const QString& dokuBez, const QString& revBez, const QString& fileName)
    {
        // The file must really exist, because inserting a row reads its creation time from the
        // disk.
        QDir().mkpath(rootPath("share/Teile"));
        const QString path = rootPath("share/Teile/" + fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        records::DocumentRecord record;
        record.DokuBez = dokuBez;
        record.RevBez = revBez;
        record.Dateiname = fileName;
        // Already in local form; the tests about network paths replace it afterwards.
        record.filename = path;
        return record;
    }

    // Reads from PartTabelle only; a test with other tables calls stored itself.
    QVariant column(const QString& dokuBez, const QString& revBez, const QString& name)
    {
        return stored("PartTabelle", dokuBez, revBez, name);
    }
};

TEST_F(WriteDocumentRecordTest, InsertsANewRowWithEveryColumn)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    // Differs from the current user maier, so the result shows that a new row prefers the record's
    // author.
    record.Autor = "schulz";
    record.Status = 1;
    record.Projekt = "P7";
    record.Material = "Stahl";
    record.Aenderung = "neu";
    record.Titel = "Titel";
    record.Thema = "Thema";
    record.Manager = "Chef";
    record.Firma = "Kelvana";
    record.Kategorie = "K";
    record.Stichwoerter = "a b";
    record.Kommentar = "O'Neil";
    record.Vorlage = "normal.par";
    // Three different positions check the letters of the column names: 6 must arrive in
    // Hauptmerkmal_G, 2 in Hauptwert_c and 0 in Alias_a. Their untouched neighbours are expected
    // empty or zero.
    record.Hauptmerkmal[6] = "G";
    record.Hauptwert[2] = 12.5;
    record.Alias[0] = "Länge";

    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));

    // Compared in whole seconds because the write cuts off the milliseconds that the file system
    // may deliver.
    const QDateTime created = os::creationTime(record.filename);
    EXPECT_EQ(record.Erstellt.toSecsSinceEpoch(), created.toSecsSinceEpoch());
    // An invalid QVariant stands for a column without a value. That is F_05_leer here, as no sheet
    // information was set.
    const QList<std::pair<const char*, QVariant>> expected = {
        {"Dateiname", "Welle-A.par"}, {"filename", record.filename}, {"Autor", "schulz"},
        {"Erstellt", record.Erstellt}, {"F_01_leer", ""}, {"Status", 1}, {"InfoIntern", 0}, {"InfoExtern", 0},
        {"InfoWeb", 0}, {"F_02_leer", ""}, {"Projekt", "P7"}, {"Material", "Stahl"}, {"Gewicht", 0.0},
        {"F_03_leer", ""}, {"Geaendert", kWriteNow}, {"Bearbeiter", "maier"}, {"Aenderung", "neu"},
        {"Gespeichert", kWriteNow}, {"Versendet", 0}, {"Versandort", ""}, {"F_04_leer", ""}, {"Titel", "Titel"},
        {"Thema", "Thema"}, {"Manager", "Chef"}, {"Firma", "Kelvana"}, {"Kategorie", "K"},
        {"Stichwoerter", "a b"}, {"Kommentar", "O'Neil"}, {"Vorlage", "normal.par"}, {"F_05_leer", QVariant()},
        {"Hauptmerkmal_G", "G"}, {"Hauptmerkmal_A", ""}, {"Hauptwert_c", 12.5}, {"Hauptwert_a", 0.0},
        {"Alias_a", "Länge"}, {"Alias_g", ""},
    };
    for (const auto& [name, value] : expected) {
        // Compared as text, so a number or time that comes back from the database in another type
        // still matches.
        const QVariant actual = column("Welle", "A", name);
        if (value.isValid())
            EXPECT_EQ(actual.toString(), value.toString()) << name;
        else
            EXPECT_FALSE(actual.isValid()) << name;
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WriteDocumentRecordTest, GeaendertIsStoredAsTheDateItMeans)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));
    // The write passes Geaendert as text. Finding the row by this date shows that it was stored as
    // that moment and not as some other reading of day and month.
    db::Recordset rows(connection, "SELECT Geaendert FROM PartTabelle WHERE Geaendert = ?",
                       {QStringLiteral("2024-03-05 14:07:09")}, db::LockType::ReadOnly);
    EXPECT_EQ(rows.recordCount(), 1);
}

TEST_F(WriteDocumentRecordTest, ANewRowWithoutAuthorTakesTheUser)
{
    // The record's author stays empty, so the insert falls back to the current user.
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));
    EXPECT_EQ(column("Welle", "A", "Autor").toString(), "maier");
}

TEST_F(WriteDocumentRecordTest, UpdatesTheRowOfTheKeyIgnoringLetterCase)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    // Key and file name differ from the record in letter case only and must still lead to an
    // update. The path is planted exactly, since a difference in case would count as a conflict
    // there.
    plant("PartTabelle", {{"DokuBez", "WELLE"},
                          {"RevBez", "a"},
                          {"Dateiname", "WELLE-A.PAR"},
                          {"filename", record.filename},
                          {"Autor", "schulz"},
                          {"Erstellt", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))},
                          {"Bearbeiter", ""},
                          {"F_05_leer", "A3"}});
    // No stamp is pending, so this author must not reach the existing row; schulz stays.
    record.Autor = "anders";
    record.Projekt = "P8";

    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));

    // One row shows that WELLE / a was updated and no second row for Welle / A was added.
    EXPECT_EQ(rowCount("PartTabelle"), 1);
    EXPECT_EQ(column("Welle", "A", "DokuBez").toString(), "WELLE");  // the stored key and file name stay
    EXPECT_EQ(column("Welle", "A", "Dateiname").toString(), "WELLE-A.PAR");
    EXPECT_EQ(column("Welle", "A", "Autor").toString(), "schulz");
    EXPECT_EQ(column("Welle", "A", "Erstellt").toDateTime(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(column("Welle", "A", "Projekt").toString(), "P8");
    EXPECT_EQ(column("Welle", "A", "Bearbeiter").toString(), "maier");
    EXPECT_EQ(column("Welle", "A", "F_05_leer").toString(), "A3");  // no sheet information: kept
    EXPECT_FALSE(record.Erstellt.isValid());  // only a new row writes it back
}

TEST_F(WriteDocumentRecordTest, SheetInformationAndAPendingAuthorStampAreWritten)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    // An existing row is needed here: on an update, author and creation time change only through
    // the pending stamp.
    plantSaved("PartTabelle", "Welle", "A", record.filename);
    state.SheetInfoText = "A3 quer";
    state.TimeStampPending = true;

    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));

    EXPECT_EQ(column("Welle", "A", "F_05_leer").toString(), "A3 quer");
    EXPECT_EQ(column("Welle", "A", "Autor").toString(), "maier");
    // The stamp writes the time of the write, not the creation time of the file.
    EXPECT_EQ(column("Welle", "A", "Erstellt").toDateTime(), kWriteNow);
    EXPECT_FALSE(state.TimeStampPending);
}

TEST_F(WriteDocumentRecordTest, MaterialIsEmptyForDrawingsAndAssemblies)
{
    // One file per case with the material expected in its table; the record itself holds Stahl
    // each time.
    struct Case {
        const char* table;
        const char* fileName;
        const char* material;
    };
    // GETRIEBE2.ASM covers an ending in capitals. It needs a name of its own because Getriebe.asm
    // already has a row in the same table.
    const Case cases[] = {
        {"PartTabelle", "Welle.par", "Stahl"},       {"SheetMTabelle", "Blech.psm", "Stahl"},
        {"DraftTabelle", "Welle.dft", ""},           {"AssembTabelle", "Getriebe.asm", ""},
        {"AssembTabelle", "GETRIEBE2.ASM", ""},      {"WeldTabelle", "Rahmen.pwd", "Stahl"},
    };
    for (const Case& c : cases) {
        // The file name also serves as document name, which gives each case its own key.
        records::DocumentRecord record = recordOf(c.fileName, "0", c.fileName);
        record.Material = "Stahl";
        ASSERT_TRUE(records::WriteDocumentRecord(state, c.table, record, true)) << c.fileName;
        EXPECT_EQ(stored(c.table, c.fileName, "0", "Material").toString(), QString::fromUtf8(c.material)) << c.fileName;
    }
}

TEST_F(WriteDocumentRecordTest, ANetworkPathIsStoredInItsLocalForm)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    const QString local = record.filename;
    // Names the same file through the share, with the server in capitals; the conversion must
    // still find the local folder.
    record.filename = "//SRV/cad/Teile/Welle-A.par";
    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));
    EXPECT_EQ(column("Welle", "A", "filename").toString(), local);

    // The stored path is now the local one. Comparing it with the network path would look like a
    // conflict, so this passes only because the check compares the converted form.
    ASSERT_TRUE(records::WriteDocumentRecord(state, "PartTabelle", record, true));  // its own row: no conflict
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WriteDocumentRecordTest, TheLimitHoldsForThePathInTheFormStored)
{
    // 255 characters as a network path, more over the share's local folder.
    const QString name = QString(255 - 16 - 4, 'n') + ".par";
    // The file really exists, so only the length can be the reason for the refusal.
    records::DocumentRecord record = recordOf("Lang", "A", name);
    record.filename = "//srv/cad/Teile/" + name;
    // The prefix //srv/cad/Teile/ has 16 characters, followed by 235 times n and the four of .par:
    // 16 + 235 + 4 = 255. The path as given is thus just within the limit.
    ASSERT_EQ(record.filename.size(), 255);
    // The local folder is longer than the 16 characters it replaces, which pushes the same file
    // over the limit.
    ASSERT_GT(rootPath("share/Teile/" + name).size(), 255);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::WriteDocumentRecord(state, "PartTabelle", record, true));
    EXPECT_TRUE(boxShownContaining("Maximale Satzlänge ist überschritten.", "Der Pfad- und Dateiname ist länger"));
    EXPECT_EQ(rowCount("PartTabelle"), 0);
}

TEST_F(WriteDocumentRecordTest, TheStoredFileNameMustMatch)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    // Same key but another file: the row belongs to Welle-B.par while the record brings
    // Welle-A.par.
    plantSaved("PartTabelle", "Welle", "A", rootPath("share/Teile/Welle-B.par"));
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(records::WriteDocumentRecord(state, "PartTabelle", record, true));

    EXPECT_TRUE(boxShown("Modul: Eintrag Datenbank",
                         "Es gibt einen Konflikt zwischen Dateiname\r\nund Dokumentname / Revision!\r\n\r\n"
                         "Vorhanden in Datenbank:\r\nDoku-Bez:     Welle\r\nRevision:      A\r\n"
                         "Dateiname:   Welle-B.par\r\n\r\n"
                         "Vorhanden in Dokument:\r\nDoku-Bez:     Welle\r\nRevision:      A\r\n"
                         "Dateiname:   Welle-A.par\r\n\r\n"
                         "Das Dokument kann nicht in die Datenbank eingetragen werden!"));
    // The focus switch is on, and this is one of the conflicts that move the focus to the main
    // window.
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>{&mainWindow});
    // The planted editor is still there, so the refused write did not touch the row.
    EXPECT_EQ(column("Welle", "A", "Bearbeiter").toString(), "huber");
}

TEST_F(WriteDocumentRecordTest, TheStoredPathMustMatch)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    // A path that differs only in letter case names another file too.
    for (const QString& other : {rootPath("alt/Welle-A.par"), record.filename.toUpper()}) {
        // Each pass needs a fresh row under the same key, holding the next path.
        connection.execute("DELETE FROM PartTabelle");
        // With alt/Welle-A.par only the folder differs. With the path in capitals the file name
        // passes, as it ignores letter case, and the path comparison alone has to refuse.
        plantSaved("PartTabelle", "Welle", "A", other);
        ui.queueAnswer(ui::Answer::Ok);

        EXPECT_FALSE(records::WriteDocumentRecord(state, "PartTabelle", record, false));

        EXPECT_TRUE(boxShown("Modul: Eintrag Datenbank",
                             "Es gibt einen Konflikt zwischen den Eigenschaften des Solid Edge-Dokuments\r\n"
                             "und dem Eintrag in der Datenbank!\r\n\r\nSolid Edge-Dokument\r\n"
                             "Dokumentnummer: Welle\r\nRevisionsnummer:  A\r\nDateiname:             Welle-A.par\r\n"
                                 + record.filename
                                 + "\r\n\r\nEintrag in der Datenbank\r\nDokumentname:       Welle\r\n"
                                   "Revision:                  A\r\nDateiname:               "
                                 + records::FileNameOfPath(other) + "\r\n" + other
                                 + "\r\n\r\nDas Dokument kann nicht in die Datenbank eingetragen werden!"));
        EXPECT_TRUE(ui.focusCalls().isEmpty());  // the focus switch is off
        // The row keeps the other path, so the record did not replace it.
        EXPECT_EQ(column("Welle", "A", "filename").toString(), other);
    }
}

TEST_F(WriteDocumentRecordTest, ANewRowMustNotRepeatAPathOfAnotherKey)
{
    // Revision B has no row yet, so this would be an insert; the conflict comes only from the
    // path.
    records::DocumentRecord record = recordOf("Welle", "B", "Welle-A.par");
    // The key with the quote also shows that such a name can be found and displayed.
    plantSaved("PartTabelle", "O'Neil", "A", record.filename);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(records::WriteDocumentRecord(state, "PartTabelle", record, true));

    EXPECT_TRUE(boxShown("Modul: Fehler",
                         "Vorhanden in Datenbank:\r\nDoku-Bez:     O'Neil\r\nRevision:      A\r\n"
                         "Dateiname:   Welle-A.par\r\n\r\n"
                         "Vorhanden in Dokument:\r\nDoku-Bez:     Welle\r\nRevision:      B\r\n"
                         "Dateiname:   Welle-A.par\r\n\r\nDer Pfad-u. Dateiname:\r\n"
                             + record.filename
                             + "\r\nist bereits in der Datenbank eingetragen!\r\n\r\n"
                               "Ein doppelter Eintrag ist nicht zulässig."));
    // This conflict leaves the focus alone even though the switch is on.
    EXPECT_TRUE(ui.focusCalls().isEmpty());
    // Only the planted row is left; the refused record added none.
    EXPECT_EQ(rowCount("PartTabelle"), 1);
}

TEST_F(WriteDocumentRecordTest, AnOverLongRevisionIsRefusedBeforeAnythingIsWritten)
{
    // Eleven characters, more than the length check accepts for a revision.
    records::DocumentRecord record = recordOf("Welle", "ABCDEFGHIJK", "Welle-A.par");
    // A single answer is enough: the refusal shows one box and ends before the conflict search.
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::WriteDocumentRecord(state, "PartTabelle", record, true));
    EXPECT_TRUE(boxShownContaining("Maximale Satzlänge ist überschritten.", "Die Revision ist länger"));
    EXPECT_EQ(rowCount("PartTabelle"), 0);
}

TEST_F(WriteDocumentRecordTest, AFileThatCannotBeReadLeavesNoRowAndThePendingStamp)
{
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    // This file was never created. The checks do not notice, and the write throws when it asks for
    // the creation time.
    record.filename = rootPath("share/Teile/fehlt.par");
    state.TimeStampPending = true;
    // Two answers are queued because a failure shows two boxes, first the warning and then the
    // error text.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(records::WriteDocumentRecord(state, "PartTabelle", record, true));

    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Eintrag in Datenbank!\r\n\r\nMögliche Ursache:\r\n"
                                          "- Datei ist mehrfach vorhanden.\r\n- Brenvik ist mehrfach geöffnet."));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "fehlt.par"));
    EXPECT_EQ(rowCount("PartTabelle"), 0);
    // The stamp was not used up, so a later successful write can still apply it.
    EXPECT_TRUE(state.TimeStampPending);
    // The failed write must have closed its transaction; otherwise the connection would stay
    // blocked for the next one.
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(WriteDocumentRecordTest, ATableOutsideTheDocumentTablesIsAFailure)
{
    // The record itself is in order, so the failure can come only from the table name.
    records::DocumentRecord record = recordOf("Welle", "A", "Welle-A.par");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::WriteDocumentRecord(state, "Ini", record, true));
    EXPECT_TRUE(boxShownContaining("Modul: Fehler", "Fehler beim Eintrag in Datenbank!"));
    // The second box carries the text of the exception, which names the reason the general warning
    // leaves out.
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "keine Dokumenttabelle"));
}

TEST_F(WriteDocumentRecordTest, ANameTakenSinceTheCheckStopsOnlyTheNewNameOfTheCaller)
{
    struct Case {
        const char* dokuBez;
        const char* otherKey;      // the document name another workstation enters meanwhile
        const char* otherFile;     // and its file name
        records::NameProposal newName;
        records::NameAnswer answer;
        bool failure;              // the write leaves as a WriteFailure
        int rows;                  // rows of the file name afterwards
    };
    using records::NameAnswer;
    using records::NameProposal;
    // R1 and R3 lose their key, R2 and R4 only their file name. GivenKey answers both losses
    // without a failure. ExistingFile fails on the lost key, but accepts a file name used under
    // another key, so R4 is inserted and two rows share that name.
    const Case cases[] = {
        {"R1", "R1", "R1-anders.par", NameProposal::GivenKey, NameAnswer::KeyTaken, false, 0},
        {"R2", "Anders2", "R2-A.par", NameProposal::GivenKey, NameAnswer::FileNameTaken, false, 1},
        {"R3", "R3", "R3-anders.par", NameProposal::ExistingFile, NameAnswer::Free, true, 0},
        {"R4", "Anders4", "R4-A.par", NameProposal::ExistingFile, NameAnswer::Free, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dokuBez);
        records::DocumentRecord record = recordOf(c.dokuBez, "A", QString(c.dokuBez) + "-A.par");
        // Runs before the competing row is entered, so it passes in every case.
        std::optional<records::DocumentRowWrite> write =
            records::CheckDocumentRecord(state, "PartTabelle", record, true);
        ASSERT_TRUE(write.has_value());
        // The check always returns ExistingFile; this plays the caller that made a new revision.
        write->newName = c.newName;
        // The path lies in another folder, so the path already being entered elsewhere is never
        // the reason; only key and file name compete.
        plant("PartTabelle", QVariantMap{{"DokuBez", c.otherKey}, {"RevBez", "A"}, {"Dateiname", c.otherFile},
                                         {"filename", QVariant(QString("/anderswo/") + c.otherFile)}});
        // Starts with a value that no case expects, so an answer that was never set cannot pass
        // for Free.
        NameAnswer answer = NameAnswer::Failed;
        bool failure = false;
        try {
            db::Transaction transaction(connection);
            answer = records::WriteDocumentRow(state, *write, record).answer;
            // Also reached when a taken name was answered; nothing was written then, so the commit
            // adds no row of this record.
            transaction.commit();
        } catch (const records::WriteFailure&) {
            failure = true;
        }
        EXPECT_EQ(failure, c.failure);
        // After a failure there is no answer to compare; the Free given for R3 only fills the
        // field.
        if (!c.failure) {
            EXPECT_EQ(answer, c.answer);
        }
        // Counts by file name to tell whose row got in: 0 when neither row has it, 1 for the other
        // workstation's row alone, 2 when both are stored.
        EXPECT_EQ(connection.firstRow("SELECT count(*) FROM PartTabelle WHERE Dateiname = ?", {record.Dateiname})
                      ->at(0)
                      .toInt(),
                  c.rows);
    }
    // The checks passed and the write itself shows nothing, so even the failing case must not have
    // opened a box.
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
