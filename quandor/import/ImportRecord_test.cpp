/*
 * Exercises the import record against sample documents that are written to disk anew for each
 * test, so a test may change its files freely. Tests add properties through one FileProperties,
 * save, and then read the file back through a second one that fills the shared record. Expected
 * values show how property names are mapped to slots, how text turns into numbers, and where the
 * limit for user-defined properties lies. Failures are observed through the recorded boxes, the
 * error box hook and the protocol file.
 */
#include "quandor/import/ImportRecord.h"

#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Error.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

// Reads do not clear the record themselves, so a test that reads twice calls ClearImportRecord in
// between.
class ImportRecordTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        ui.setProgramName(QStringLiteral("Quandor"));
        log.ui = &ui;
        log.PrioDocumentsFolder = root();
        // Replaces the module's error box by a list, so that a test can count the errors reported
        // and none of them waits for an answer.
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errorBoxes.append(error.description()); };
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        welle = samples.parts.first();
    }

    void addCustom(const QString& path, const QList<std::pair<QString, QVariant>>& items)
    {
        cad::FileProperties file;
        file.open(path, false);
        for (const auto& [name, value] : items)
            file.item("Custom").add(name, value);
        file.save();
    }

    bool read(const QString& path, int docType)
    {
        cad::FileProperties file;
        file.open(path, true);
        // Both fields are set on each read: the path appears in the failure box, and DocType is 0
        // again after a clear.
        record.filename = path;
        record.DocType = docType;
        QString damage;
        return dbimport::ReadSolidEdgeProperties(log, file, record, damage);
    }

    EventLog log;
    QStringList errorBoxes;
    cad::SampleSet samples;
    QString welle;
    records::DocumentRecord record;
};

TEST_F(ImportRecordTest, ReadsThePartAndLeavesMaterialOfDrawingsAndAssembliesEmpty)
{
    ASSERT_TRUE(read(welle, 1));
    EXPECT_EQ(record.DokuBez, "KV-10001");
    EXPECT_EQ(record.Material, "42CrMo4");
    EXPECT_EQ(record.Status, 3);
    for (const QString& path : {samples.partDrawing, samples.topAssembly}) {
        // Drops the 42CrMo4 read from the part, so that the empty Material below cannot be
        // confused with a value left over or depend on the previous file.
        dbimport::ClearImportRecord(record);
        ASSERT_TRUE(read(path, path.endsWith("dft") ? 2 : 3)) << path.toStdString();
        EXPECT_TRUE(record.Material.isEmpty());
        EXPECT_FALSE(record.DokuBez.isEmpty());
    }
    EXPECT_TRUE(errorBoxes.isEmpty());
}

TEST_F(ImportRecordTest, NonNumericStatusAndMainValueReadAsZeroGermanNumbersAsNumbers)
{
    {
        cad::FileProperties file;
        file.open(welle, false);
        // This entry feeds Status, which is 3 in the untouched sample; text that is no number has
        // to give 0 and not a failed read.
        file.item("ExtendedSummaryInformation").item(1).setValue(QStringLiteral("frei"));
        file.item("Custom").add("Hauptwert c", "viel");
        // German notation: the point groups thousands and the comma starts the decimals, so the
        // value is 1234.5. The letter picks the slot, c being index 2 and d index 3.
        file.item("Custom").add("Hauptwert d", "1.234,5");
        file.save();
    }
    ASSERT_TRUE(read(welle, 1));
    EXPECT_EQ(record.Status, 0);
    EXPECT_DOUBLE_EQ(record.Hauptwert[2], 0);
    EXPECT_DOUBLE_EQ(record.Hauptwert[3], 1234.5);
}

TEST_F(ImportRecordTest, RevisionSlotsAndAdditionalDocuments)
{
    // The names cover the slot rules: 1, A and 01 all mean index 0, while j, the tenth letter, and
    // Z both end in index 8, the last slot used here. Revision_0 and ZusDoku_ab fit no slot and
    // must not turn up among the user-defined properties either.
    addCustom(welle, {{"Revision_1_Datum", "01.01.05"},
                      {"Revision_A_Name", "anton"},
                      {"Revision_Z_Name", "zeta"},
                      {"Revision_j_Text", "jot"},
                      {"Revision_01_Text", "brenvik"},
                      {"Revision_0_Text", "ohne Platz"},
                      {"Revision_3_Info", "nur Symbol"},
                      {"ZusDoku_ab", "/d/ab.pdf"},
                      {"ZusDoku_123", "/d/zwoelf.pdf"},
                      {"ZusDoku_05", "/d/fuenf.pdf/J"}});
    ASSERT_TRUE(read(welle, 1));
    EXPECT_EQ(record.Revisions[0].Datum, "01.01.05");
    EXPECT_EQ(record.Revisions[0].Name, "anton");
    EXPECT_EQ(record.Revisions[0].Text, "brenvik");
    // Three spellings share this slot, and Nr is expected to hold 01, the one added last.
    EXPECT_EQ(record.Revisions[0].Nr, "01");
    EXPECT_EQ(record.Revisions[8].Name, "zeta");
    EXPECT_EQ(record.Revisions[8].Text, "jot");
    // The Info property alone is enough to set the number of the slot, although its Text stays
    // empty.
    EXPECT_EQ(record.Revisions[2].Nr, "3");
    EXPECT_TRUE(record.Revisions[2].Text.isEmpty());
    // Two digits count at most: ZusDoku_123 goes to index 12, and ZusDoku_05 to index 5.
    EXPECT_EQ(record.ZusDoku[12], "/d/zwoelf.pdf");
    EXPECT_EQ(record.ZusDoku[5], "/d/fuenf.pdf/J");
    for (const records::BenutzDefEntry& entry : record.BenutzDef)
        EXPECT_FALSE(entry.Name.startsWith("ZusDoku") || entry.Name.startsWith("Revision")) << entry.Name.toStdString();
}

TEST_F(ImportRecordTest, HundredUserPropertiesReadTheHundredAndFirstFails)
{
    cad::FileProperties probe;
    probe.open(welle, true);
    // Counts which of these four properties the sample already has, so that the loop below fills
    // up to exactly 100. With all four present it adds Eigen4 to Eigen99, which is 96.
    int present = 0;
    for (const char* name : {"Oberfläche", "Kostenstelle", "Erstellt_Name", "Erstellt_Datum"})
        present += probe.item("Custom").find(QString::fromUtf8(name)) ? 1 : 0;
    probe.close();
    QList<std::pair<QString, QVariant>> items;
    for (int n = present; n < 100; ++n)
        items.append({QStringLiteral("Eigen%1").arg(n), n});
    addCustom(welle, items);
    ASSERT_TRUE(read(welle, 1));
    EXPECT_EQ(record.BenutzDef[99].Type, "Text");

    // The 101st user-defined property makes the whole read fail; it is not just left out.
    addCustom(welle, {{"Zuviel", "x"}});
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    dbimport::ClearImportRecord(record);
    // Queued before the read, because the warning box opens inside it and needs its answer then.
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(read(welle, 1));
    EXPECT_TRUE(boxShown("Lesen der Eigenschaften",
                         "Dokumentname:\r\nKV-10001\r\nRevision:\r\n" + record.RevBez + "\r\nPfad- u. Dateiname:\r\n" +
                             welle + "\r\n\r\nFehler beim Lesen der Eigenschaften\r\neiner Solid Edge-Datei in DozezazAZ!"));
    EXPECT_EQ(errorBoxes.size(), 1);
    // Closed before the file is opened for reading, so that the entries are complete on disk.
    dbimport::CloseEventProtocol(log);
    QFile protocol(log.EventProtocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    EXPECT_TRUE(protocol.readAll().contains(
        "Fehler beim Lesen der Eigenschaften einer Solid Edge-Datei in DozezazAZ!\r\n\r\n"));
}

TEST_F(ImportRecordTest, ClearingKeepsNameAndPath)
{
    record.Dateiname = "a.par";
    record.filename = "/x/a.par";
    record.DocType = 3;
    record.Titel = "alt";
    dbimport::ClearImportRecord(record);
    EXPECT_EQ(record.Dateiname, "a.par");
    EXPECT_EQ(record.filename, "/x/a.par");
    // DocType does not survive the clear, unlike the name and the path, so it has to be set again
    // before the next read.
    EXPECT_EQ(record.DocType, 0);
    EXPECT_TRUE(record.Titel.isEmpty());
}

}  // namespace
