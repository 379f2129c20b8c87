/*
 * Runs both row writers against PartTabelle and checks what they leave behind in the row, the
 * record, the log flags and the type counter. The fixture prepares a part named 4711, and each
 * test bends only the fields it is about. Reported events are compared by name, so a test shows
 * both what was written and what was said about it.
 */
#include "quandor/import/DocumentRowWrite.h"

#include "platform/db/Recordset.h"
#include "quandor/import/RowEntryFixture.h"

namespace {

class DocumentRowWriteTest : public RowEntryTest {
protected:
    void SetUp() override
    {
        RowEntryTest::SetUp();
        record.DokuBez = "4711";
        record.Dateiname = "Welle.par";
        record.Titel = "Welle";
        target.flags.IsPart = true;
    }
    // The column may be any SQL expression, as the count below uses. There is no ordering, so a
    // test with several rows needs a condition. Without a row the result is a null value.
    QVariant stored(const QString& column, const QString& where = "1 = 1")
    {
        const auto row = connection.firstRow(QStringLiteral("SELECT %1 FROM PartTabelle WHERE %2").arg(column, where));
        return row ? row->at(0) : QVariant();
    }
    int rows() { return stored("COUNT(*)").toInt(); }
};

TEST_F(DocumentRowWriteTest, ANewRowWithItsDefaultsAndLimits)
{
    record.DokuBez = QString(100, 'd');
    record.RevBez = QString(10, 'r');
    // 1 + 244 + 10 characters make exactly 255, the longest path allowed; the name and revision
    // above also sit right at their limits of 100 and 10.
    log.CurrentFullName = "/" + QString(244, 'p') + "/Welle.par";
    record.Revisions[0] = {"A", {}, {}, "erste"};
    EXPECT_TRUE(events([&] { EXPECT_TRUE(dbimport::WriteDocumentRecordNew(log, record, target)); }, 0).isEmpty());
    EXPECT_EQ(stored("DokuBez").toString(), QString(100, 'd'));
    EXPECT_EQ(stored("filename").toString().size(), 255);
    EXPECT_EQ(stored("Autor").toString(), "mueller");
    // The default must reach the record as well as the row.
    EXPECT_EQ(record.Autor, "mueller");
    EXPECT_EQ(stored("Erstellt").toString(), "2026-05-06 07:08:09");
    EXPECT_EQ(stored("Gespeichert").toString(), "2026-05-06 07:08:09");
    EXPECT_EQ(stored("Aenderung").toString(), "erste");
    EXPECT_EQ(stored("Verweis_fehlt").toInt(), 0);
    EXPECT_EQ(entered[0], 1);
}

TEST_F(DocumentRowWriteTest, RefusalsWriteNothingCutsAreWritten)
{
    // One character over the limit of 100 refuses the whole file.
    record.DokuBez = QString(101, 'd');
    EXPECT_EQ(events([&] { EXPECT_FALSE(dbimport::WriteDocumentRecordNew(log, record, target)); }, 1),
              QStringList({"Ereignis1"}));
    EXPECT_EQ(rows(), 0);

    record.DokuBez = "4711";
    // The title alone would only be cut to 50, but the path of 1 + 299 = 300 characters refuses
    // the file. Both are reported, and no row appears.
    record.Titel = QString(70, 't');
    log.CurrentFullName = "/" + QString(299, 'p');
    EXPECT_EQ(events([&] { dbimport::WriteDocumentRecordNew(log, record, target); }, 2),
              QStringList({"Ereignis6", "Ereignis18"}));
    EXPECT_EQ(rows(), 0);

    // With a path that fits, the same kind of title is cut and the row is written.
    log.CurrentFullName = "/cad/Welle.par";
    record.Titel = QString(60, 't');
    EXPECT_EQ(events([&] { dbimport::WriteDocumentRecordNew(log, record, target); }, 1), QStringList({"Ereignis6"}));
    EXPECT_EQ(stored("Titel").toString(), QString(50, 't'));
}

TEST_F(DocumentRowWriteTest, AnUpdateKeepsTheOtherColumnsAndWritesTheUserProperties)
{
    // InfoIntern, Aenderung and Verweis_fehlt get values the update must leave alone.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Dateiname, Titel, InfoIntern, Aenderung, "
                       "Verweis_fehlt) VALUES ('4711', 'a', '/cad/Welle.par', 'alt.par', 'alt', 'intern', 'alt', 1)");
    record.BenutzDef[0] = {"Farbe", "rot", "Text"};
    log.EventMode = 2;
    dbimport::UpdateDocumentRecord(log, record, target);
    // False after a success as well, which keeps the run from entering the file again.
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_EQ(stored("Titel").toString(), "Welle");
    EXPECT_EQ(stored("Dateiname").toString(), "Welle.par");
    EXPECT_EQ(stored("InfoIntern").toString(), "intern");
    EXPECT_EQ(stored("Aenderung").toString(), "alt");
    EXPECT_EQ(stored("Verweis_fehlt").toInt(), 1);
    // The pair serves only to find the row, so its stored spelling stays.
    EXPECT_EQ(stored("RevBez").toString(), "a");
    EXPECT_EQ(connection.firstRow("SELECT Wert FROM PartTabelleBenutzDef")->at(0).toString(), "rot");
    EXPECT_EQ(entered[0], 1);
}

TEST_F(DocumentRowWriteTest, AnUpdateWhoseRowIsGoneIsEvent31AndTheRunGoesOn)
{
    // The path differs, so the update matches no row even though the document name is the same.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Titel) VALUES ('4711', 'A', '/cad/Nabe.par', "
                       "'alt')");
    EXPECT_EQ(events([&] { dbimport::UpdateDocumentRecord(log, record, target); }, 1), QStringList({"Ereignis31"}));
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_EQ(stored("Titel").toString(), "alt");
    EXPECT_EQ(entered[0], 0);
    // A missing row is an event and not a failure, so no error box comes up.
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DocumentRowWriteTest, AFieldCheckRefusalStopsTheUpdate)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Titel) VALUES ('4711', 'A', '/cad/Welle.par', "
                       "'alt')");
    // Eleven characters are one too many. The refusal comes before any row is looked for, so the
    // old title survives.
    record.RevBez = QString(11, 'r');
    EXPECT_EQ(events([&] { dbimport::UpdateDocumentRecord(log, record, target); }, 1), QStringList({"Ereignis2"}));
    EXPECT_EQ(stored("Titel").toString(), "alt");
    EXPECT_FALSE(log.FileEntryOk);
}

}  // namespace
