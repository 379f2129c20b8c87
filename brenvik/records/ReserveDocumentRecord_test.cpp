#include "brenvik/records/ReserveDocumentRecord.h"

#include "brenvik/records/RecordsTest.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

class ReserveDocumentRecordTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        runtime::Clock::set(kNow);
    }
};

TEST_F(ReserveDocumentRecordTest, WritesAReservationRow)
{
    state.UserName = QString(50, 'u') + "0123456789";
    ASSERT_TRUE(records::ReserveDocumentRecord(state, "DraftTabelle", "O'Neil", "A", "O'Neil-A.dft",
                                               "//srv/CAD/Zeichnungen/O'Neil-A.dft"));

    const QList<std::pair<const char*, QVariant>> expected = {
        {"Dateiname", "O'Neil-A.dft"}, {"filename", rootPath("share/Zeichnungen/O'Neil-A.dft")},
        {"Autor", QString(50, 'u')}, {"Erstellt", kNow}, {"Status", 0}, {"InfoIntern", 0}, {"InfoExtern", 0},
        {"InfoWeb", 0}, {"Projekt", ""}, {"Material", ""}, {"Gewicht", 0.0}, {"Geaendert", runtime::zeroDate()},
        {"Bearbeiter", ""}, {"Aenderung", ""}, {"Gespeichert", kNow}, {"Versendet", 0}, {"Versandort", ""},
        {"Titel", ""}, {"Vorlage", ""}, {"Hauptmerkmal_A", ""}, {"Hauptwert_g", 0.0}, {"Alias_d", ""},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(stored("DraftTabelle", "O'Neil", "A", name).toString(), value.toString()) << name;
    for (const char* spare : {"F_01_leer", "F_02_leer", "F_03_leer", "F_04_leer", "F_05_leer"})
        EXPECT_FALSE(stored("DraftTabelle", "O'Neil", "A", spare).isValid()) << spare;
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ReserveDocumentRecordTest, AcceptsTheLimitsAndRefusesOneCharacterMore)
{
    const QString path = "/" + QString(254, 'p');
    ASSERT_TRUE(records::ReserveDocumentRecord(state, "PartTabelle", QString(100, 'd'), QString(10, 'r'),
                                               QString(100, 'f'), path));

    struct Case {
        int name, revision, file, path;
        const char* line;
    };
    const Case cases[] = {
        {101, 10, 100, 255, "Der Dokumentname ist länger"},
        {100, 11, 100, 255, "Die Revision ist länger"},
        {100, 10, 101, 255, "Der Dateiname ist länger"},
        {101, 11, 101, 256, "Der Pfad- und Dateiname ist länger"},
    };
    for (const Case& c : cases) {
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(records::ReserveDocumentRecord(state, "PartTabelle", QString(c.name, 'x'), QString(c.revision, 'y'),
                                                    QString(c.file, 'z'), "/" + QString(c.path - 1, 'q')));
        EXPECT_TRUE(boxShownContaining("Maximale Satzlänge ist überschritten.", QString::fromUtf8(c.line)));
    }
    EXPECT_EQ(rowCount("PartTabelle"), 1);
}

TEST_F(ReserveDocumentRecordTest, TheLimitHoldsForThePathInTheFormStored)
{
    // 255 characters as a network path, more over the share's local folder.
    const QString name = QString(245 - 4, 'n') + ".par";
    const QString networkPath = "//srv/cad/" + name;
    ASSERT_EQ(networkPath.size(), 255);
    ASSERT_GT(rootPath("share/" + name).size(), 255);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::ReserveDocumentRecord(state, "PartTabelle", "Lang", "A", "Lang-A.par", networkPath));
    EXPECT_TRUE(boxShownContaining("Maximale Satzlänge ist überschritten.", "Der Pfad- und Dateiname ist länger"));
    EXPECT_EQ(rowCount("PartTabelle"), 0);
}

TEST_F(ReserveDocumentRecordTest, AKeyThatIsTakenIsToldWithoutTheErrorBox)
{
    plantSaved("PartTabelle", "Welle", "A", "/mnt/Welle-A.par");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::ReserveDocumentRecord(state, "PartTabelle", "WELLE", "a", "x.par", "/mnt/x.par"));
    EXPECT_TRUE(boxShown("Modul: Fehler", "Dateiname = Dokumentname ist bereits eingetragen!"));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>{&mainWindow});
    EXPECT_EQ(rowCount("PartTabelle"), 1);
}

TEST_F(ReserveDocumentRecordTest, OtherFailuresAreReported)
{
    connection.execute("DROP TABLE WeldTabelle");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::ReserveDocumentRecord(state, "WeldTabelle", "Rahmen", "A", "Rahmen.pwd", "/mnt/Rahmen.pwd"));
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Schreiben Dateiname zur Reservierung!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr."));
}

}  // namespace
