/*
 * Plants document rows and checks the answers of the two look-ups, the outputs they write or leave
 * alone, and the box each shows when it fails.
 */
#include "brenvik/records/RevisionLookups.h"

#include "brenvik/records/RecordsTest.h"
#include "platform/runtime/DateText.h"

namespace {

class RevisionLookupsTest : public RecordsTest {
protected:
    void plantName(const QString& table, const QString& dokuBez, const QString& revBez = "0")
    {
        plant(table, {{"DokuBez", dokuBez}, {"RevBez", revBez}});
    }
};

TEST_F(RevisionLookupsTest, NextRunningNumberTakesTheHighestEightDigitNameInRange)
{
    // No name is there yet: lowest comes back, and the busy pointer is not touched.
    EXPECT_EQ(records::NextRunningNumber(state, 9999999, 19999999, "1%%%%%%%", "PartTabelle"), 9999999);
    // Of these only 10000005 and 10000012 count below: 1000001A is no number, 100000099 has nine
    // digits, 19999999 lies one above highest, and 20000000 breaks both bound and pattern.
    for (const char* name : {"10000005", "10000012", "1000001A", "100000099", "19999999", "20000000"})
        plantName("PartTabelle", name);
    plantName("PartTabelle", "10000012", "A");
    EXPECT_EQ(records::NextRunningNumber(state, 9999999, 19999998, "1%%%%%%%", "PartTabelle"), 10000012);
    EXPECT_EQ(records::NextRunningNumber(state, 10000020, 19999998, "1%%%%%%%", "PartTabelle"), 10000020);
    // Two pairs for three calls, since the first found no names.
    EXPECT_EQ(ui.busyCalls(), (QList<bool>{true, false, true, false}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(RevisionLookupsTest, LatestRevisionRecordGivesTheLastRevisionsRow)
{
    const QDateTime changed(QDate(2024, 3, 5), QTime(9, 7, 4));
    // Revision 1 goes in before 0, so that the order must come from the query and not from the
    // planting.
    plant("PartTabelle", {{"DokuBez", "Welle"}, {"RevBez", "1"}, {"Dateiname", "Welle-1.par"},
                          {"filename", "/mnt/cad/Welle-1.par"}, {"Geaendert", changed}});
    plantName("PartTabelle", "Welle", "0");
    QString revBez = "0";
    QString dateiname;
    QString filename;
    QDateTime geaendert;
    EXPECT_TRUE(records::LatestRevisionRecord(state, "Welle", revBez, dateiname, filename, "PartTabelle", geaendert));
    EXPECT_EQ(revBez, "1");
    EXPECT_EQ(dateiname, "Welle-1.par");
    EXPECT_EQ(filename, "/mnt/cad/Welle-1.par");
    EXPECT_EQ(geaendert, changed);

    // The call before set revBez to 1, which is the latest itself, so this one finds nothing newer
    // and only resets geaendert.
    EXPECT_FALSE(records::LatestRevisionRecord(state, "Welle", revBez, dateiname, filename, "PartTabelle", geaendert));
    EXPECT_EQ(geaendert, runtime::zeroDate());
    revBez = "fehlt";
    EXPECT_FALSE(records::LatestRevisionRecord(state, "Welle", revBez, dateiname, filename, "PartTabelle", geaendert));
    EXPECT_EQ(revBez, "fehlt");
}

TEST_F(RevisionLookupsTest, FailuresAreReportedWithTheLookupsText)
{
    ui.expectBox("Modul: Fehler", "Fehler beim Suchen der max. laufenden Nummer!");
    ui.queueAnswer(ui::Answer::Ok);
    // Ini is not a document table, so the look-up fails and must give nothing rather than lowest,
    // which is 5.
    EXPECT_EQ(records::NextRunningNumber(state, 5, 9, "%", "Ini"), std::nullopt);
    QString revBez = "A";
    QString unused;
    QDateTime date;
    ui.expectBox("Modul: Fehler", "Fehler beim Suchen der höchsten Revision!");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::LatestRevisionRecord(state, "Welle", revBez, unused, unused, "Ini", date));
}

}  // namespace
