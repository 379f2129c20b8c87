/*
 * Runs ReserveDocumentRecord against a test database and checks both what is stored and what the
 * user is told. The cases cover the full row, the length limits, taken names, and failures of the
 * check and of the add. Answers to boxes are queued before the call that shows them, and the row
 * counts at the end prove that a refusal wrote nothing.
 */
#include "brenvik/records/ReserveDocumentRecord.h"

#include "brenvik/records/RecordsTest.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"

namespace {

// SetUp makes this the clock's time, so that Erstellt and Gespeichert can be compared exactly.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

class ReserveDocumentRecordTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        runtime::Clock::set(kNow);
    }
    // ReserveDocumentRecord of a key and file name the caller made.
    bool reserve(const QString& table, const QString& dokuBez, const QString& revBez, const QString& dateiname,
                 const QString& path)
    {
        return records::ReserveDocumentRecord(
            state, {table, dokuBez, revBez, dateiname, records::NameProposal::GivenKey, QString()}, path);
    }
};

TEST_F(ReserveDocumentRecordTest, WritesAReservationRow)
{
    // These are 60 characters, of which the row may keep the first 50, as Autor below expects.
    state.UserName = QString(50, 'u') + "0123456789";
    ASSERT_TRUE(reserve("DraftTabelle", "O'Neil", "A", "O'Neil-A.dft",
                                               "//srv/CAD/Zeichnungen/O'Neil-A.dft"));

    const QList<std::pair<const char*, QVariant>> expected = {
        {"Dateiname", "O'Neil-A.dft"}, {"filename", rootPath("share/Zeichnungen/O'Neil-A.dft")},
        {"Autor", QString(50, 'u')}, {"Erstellt", kNow}, {"Status", 0}, {"InfoIntern", 0}, {"InfoExtern", 0},
        {"InfoWeb", 0}, {"Projekt", ""}, {"Material", ""}, {"Gewicht", 0.0}, {"Geaendert", runtime::zeroDate()},
        {"Bearbeiter", ""}, {"Aenderung", ""}, {"Gespeichert", kNow}, {"Versendet", 0}, {"Versandort", ""},
        {"Titel", ""}, {"Vorlage", ""}, {"Hauptmerkmal_A", ""}, {"Hauptwert_g", 0.0}, {"Alias_d", ""},
    };
    // Compared as text, so that a number counts as equal whether the database gives it back whole
    // or as a real.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(stored("DraftTabelle", "O'Neil", "A", name).toString(), value.toString()) << name;
    for (const char* spare : {"F_01_leer", "F_02_leer", "F_03_leer", "F_04_leer", "F_05_leer"})
        EXPECT_FALSE(stored("DraftTabelle", "O'Neil", "A", spare).isValid()) << spare;
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ReserveDocumentRecordTest, AcceptsTheLimitsAndRefusesOneCharacterMore)
{
    // One slash and 254 letters make 255 characters, so all four values here sit exactly on their
    // limits: 100, 10, 100 and 255.
    const QString path = "/" + QString(254, 'p');
    ASSERT_TRUE(reserve("PartTabelle", QString(100, 'd'), QString(10, 'r'),
                                               QString(100, 'f'), path));

    struct Case {
        int name, revision, file, path;
        const char* line;
    };
    // Each of the first three cases is one character over in a single value; the last is over in
    // all four and expects the path's line.
    const Case cases[] = {
        {101, 10, 100, 255, "Der Dokumentname ist länger"},
        {100, 11, 100, 255, "Die Revision ist länger"},
        {100, 10, 101, 255, "Der Dateiname ist länger"},
        {101, 11, 101, 256, "Der Pfad- und Dateiname ist länger"},
    };
    for (const Case& c : cases) {
        ui.queueAnswer(ui::Answer::Ok);
        // The letters differ from those of the accepted row, so that only the length can cause the
        // refusal and not a taken name.
        EXPECT_FALSE(reserve("PartTabelle", QString(c.name, 'x'), QString(c.revision, 'y'),
                                                    QString(c.file, 'z'), "/" + QString(c.path - 1, 'q')));
        EXPECT_TRUE(boxShownContaining("Maximale Satzlänge ist überschritten.", QString::fromUtf8(c.line)));
    }
    EXPECT_EQ(rowCount("PartTabelle"), 1);
}

TEST_F(ReserveDocumentRecordTest, TheLimitHoldsForThePathInTheFormStored)
{
    // 255 characters as a network path, more over the share's local folder.
    const QString name = QString(245 - 4, 'n') + ".par";
    // The prefix has 10 characters and the name 245, so the path as given just fits and only its
    // stored form is too long.
    const QString networkPath = "//srv/cad/" + name;
    ASSERT_EQ(networkPath.size(), 255);
    ASSERT_GT(rootPath("share/" + name).size(), 255);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(reserve("PartTabelle", "Lang", "A", "Lang-A.par", networkPath));
    EXPECT_TRUE(boxShownContaining("Maximale Satzlänge ist überschritten.", "Der Pfad- und Dateiname ist länger"));
    EXPECT_EQ(rowCount("PartTabelle"), 0);
}

TEST_F(ReserveDocumentRecordTest, ATakenKeyOrFileNameIsToldWithoutTheErrorBox)
{
    plantSaved("PartTabelle", "Welle", "A", "/mnt/Welle-A.par");
    struct Case {
        const char* dokuBez;
        const char* revBez;
        const char* dateiname;
    };
    // The first case repeats the planted key in other letter case with a new file name, the second
    // the planted file name under a new key; either alone is enough to refuse.
    for (const Case& c : {Case{"WELLE", "a", "x.par"}, Case{"Nabe", "A", "welle-a.par"}}) {
        SCOPED_TRACE(c.dokuBez);
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(reserve("PartTabelle", c.dokuBez, c.revBez, c.dateiname, "/mnt/x.par"));
        EXPECT_TRUE(boxShown("Modul: Fehler", "Dateiname = Dokumentname ist bereits eingetragen!"));
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_EQ(ui.focusCalls().value(0), &mainWindow);
        EXPECT_EQ(rowCount("PartTabelle"), 1);
    }
}

TEST_F(ReserveDocumentRecordTest, FailuresOfTheCheckAndOfTheAddAreReported)
{
    struct Case {
        const char* table;
        const char* change;
        const char* warning;
    };
    // Without its table the check itself fails; without the column Versandort the check still
    // passes and only the add fails.
    const Case cases[] = {
        {"WeldTabelle", "DROP TABLE WeldTabelle", "Fehler beim Prüfen, ob Doku.-Bez und Rev.-Bez vorhanden!"},
        {"AssembTabelle", "ALTER TABLE AssembTabelle DROP COLUMN Versandort",
         "Fehler beim Schreiben Dateiname zur Reservierung!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        connection.execute(c.change);
        // Two answers, one for the warning and one for the error box.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(reserve(c.table, "Rahmen", "A", "Rahmen.pwd", "/mnt/Rahmen.pwd"));
        EXPECT_TRUE(boxShown("Modul: Fehler", QString::fromUtf8(c.warning)));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr."));
    }
    EXPECT_EQ(rowCount("AssembTabelle"), 0);
}

}  // namespace
