/*
 * Runs both readers on sample files and checks the record, the rows of the three lists, the
 * enabled state of the change text and the failure texts. Values the reader must overwrite or
 * leave alone are planted in the state or the record first, so that a passing check proves an
 * effect of the read and not a default.
 */
#include "brenvik/fileprops/ReadFileProperties.h"

#include "brenvik/fileprops/FilepropsTest.h"
#include "common/records/FileDates.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"

#include <QLabel>
#include <QPushButton>

namespace {

class ReadFilePropertiesTest : public FilepropsTest {};

// Flattens the rows into strings such as "A|15.03.04|mueller|Erstausgabe", so that one comparison
// covers content, row order and row count. It moves the cursor of the list and leaves it behind
// the last row.
QStringList listed(db::Recordset& list, const QStringList& fields)
{
    QStringList result;
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        QStringList values;
        for (const QString& field : fields)
            values << list[field].textOrEmpty();
        result << values.join(u'|');
    }
    return result;
}

TEST_F(ReadFilePropertiesTest, OpenDocumentFillsRecordAndTheThreeLists)
{
    const QString welle = sample("Welle.par");
    const QString report = sample("Pruefbericht_Welle.pdf");
    std::shared_ptr<cad::Document> document = session().open(welle);
    records::DocumentRecord& record = state.CurrentDocument;
    // The 7 and the set flag below are stale values; the read has to turn them into 0 and false.
    record.Hauptwert[4] = 7;
    state.CustomPropsChanged = true;

    ASSERT_TRUE(fileprops::ReadFileProperties(state, document->properties(), record, 1));

    EXPECT_EQ(record.DocumentSource, 2);
    EXPECT_EQ(record.DokuBez, "KV-10001");
    EXPECT_EQ(record.Status, 3);
    EXPECT_DOUBLE_EQ(record.Hauptwert[4], 0);
    EXPECT_FALSE(state.CustomPropsChanged);
    EXPECT_EQ(listed(*state.RevisionRecordset, {"Nr", "Datum", "Name", "Text"}),
              QStringList({"A|15.03.04|mueller|Erstausgabe", "B|14.04.04|schulz|Passung geändert"}));
    // The open document keeps the number text of its property, "00"; the closed-file test expects
    // "0" for the same entry.
    EXPECT_EQ(listed(*state.ZusDokuRecordset, {"Nr", "Dateiname", "SendWithOrder", "filename", "Datum"}),
              QStringList({"00|Pruefbericht_Welle.pdf|Ja|" + report + "|" + records::FileDateText(report)}));
    EXPECT_EQ(listed(*state.CustomPropsRecordset, {"Name", "Wert", "Type"}),
              QStringList({"Oberfläche|verzinkt|Text", "Kostenstelle|4711|Text"}));
    EXPECT_TRUE(workbench->LabelDoku[68]->isEnabled());
    EXPECT_TRUE(workbench->CmEditChange->isEnabled());
}

TEST_F(ReadFilePropertiesTest, ClosedFileListsItsUserPropertiesAndNumbersPlainly)
{
    // This value has no "/J" at its end and names a missing file, so its row shows "Nein" and the
    // text for a missing file in place of a date.
    setCustom(sample("Welle.par"), {{"ZusDoku_05", "/nirgends/fehlt.pdf"}});
    cad::FileProperties file;
    file.open(sample("Welle.par"), true);
    records::DocumentRecord& record = state.CurrentDocument;
    // The closed-file read does not set DocumentSource, so the 1 must survive; the open read would
    // make it 2.
    record.DocumentSource = 1;

    ASSERT_TRUE(fileprops::ReadFilePropertiesClean(state, file, record, 1, false));

    EXPECT_EQ(record.DocumentSource, 1);
    EXPECT_TRUE(record.CaptionText.isEmpty());
    EXPECT_EQ(record.BenutzDef[1].Name, "Kostenstelle");
    EXPECT_EQ(listed(*state.ZusDokuRecordset, {"Nr", "SendWithOrder", "Datum"}),
              QStringList({"0|Ja|" + records::FileDateText(sample("Pruefbericht_Welle.pdf")),
                           "5|Nein|Datei nicht vorh.!"}));
    EXPECT_EQ(listed(*state.CustomPropsRecordset, {"Name"}), QStringList({"Oberfläche", "Kostenstelle"}));
    EXPECT_EQ(state.RevisionRecordset->recordCount(), 2);
}

TEST_F(ReadFilePropertiesTest, FileWithoutRevisionsKeepsTheChangeTextDisabled)
{
    const QString plain = rootPath("Neu.par");
    cad::DocumentFile(cad::DocumentType::Part).save(plain);
    // Enabled by hand, so that the disabled state checked below can only come from the read.
    workbench->LabelDoku[68]->setEnabled(true);
    cad::FileProperties file;
    file.open(plain, true);

    ASSERT_TRUE(fileprops::ReadFilePropertiesClean(state, file, state.CurrentDocument, 1, false));

    EXPECT_EQ(state.RevisionRecordset->recordCount(), 0);
    EXPECT_FALSE(workbench->LabelDoku[68]->isEnabled());
    EXPECT_FALSE(workbench->CmEditChange->isEnabled());
}

TEST_F(ReadFilePropertiesTest, CleanModeRemovesDispatchStampsOnlyAndTouchesNoList)
{
    // Both names are recipients, but a stamp also needs a protocol path as its value.
    // "Kostenstelle" holds 4711 and must stay; only "KUNDE" meets both conditions.
    connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES ('KUNDE'), ('Kostenstelle')");
    const QString welle = sample("Welle.par");
    // The upper-case ending checks that the suffix test ignores letter case.
    setCustom(welle, {{"KUNDE", "/auftraege/Protokoll_0412.TXT"}});
    {
        // A normal read first shows that the stamp is listed like any other user property, so its
        // later absence is the work of Clean mode. The block ends the life of this file object
        // before the same file is opened for writing.
        cad::FileProperties plain;
        plain.open(welle, true);
        records::DocumentRecord listedRecord;
        ASSERT_TRUE(fileprops::ReadFilePropertiesClean(state, plain, listedRecord, 1, false));
        EXPECT_EQ(listed(*state.CustomPropsRecordset, {"Name"}), QStringList({"Oberfläche", "Kostenstelle", "KUNDE"}));
        // With the pointer null, the last check of the test fails if Clean mode builds a new list.
        state.RevisionRecordset.reset();
    }
    cad::FileProperties file;
    file.open(welle, false);
    records::DocumentRecord copy;

    ASSERT_TRUE(fileprops::ReadFilePropertiesClean(state, file, copy, 1, true));
    // Closed before the checks below read the properties from the file again.
    file.close();

    EXPECT_FALSE(customValue(welle, "KUNDE").isValid());
    EXPECT_EQ(customValue(welle, "Kostenstelle").toString(), "4711");
    EXPECT_EQ(copy.BenutzDef[1].Name, "Kostenstelle");
    // The stamp came third in the normal read, so it would have filled this slot.
    EXPECT_TRUE(copy.BenutzDef[2].Name.isEmpty());
    EXPECT_EQ(copy.DokuBez, "KV-10001");
    EXPECT_EQ(state.RevisionRecordset, nullptr);
}

TEST_F(ReadFilePropertiesTest, FailuresAreReportedWithEachReadersText)
{
    // A collection without any set makes the open-document read fail as a whole.
    cad::PropertySets none(1);
    // Two answers are queued for each expected failure, one pair before each read.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(fileprops::ReadFileProperties(state, none, state.CurrentDocument, 1));
    EXPECT_TRUE(failureShown("Modul: Fehler", "Lesen der Eigenschaften einer Solid Edge-Datei in DozezazAZ.!"));

    // This single item is enough to end the closed-file read, which stops at its first failure.
    setCustom(sample("Welle.par"), {{"Revision_0_Datum", "01.01.05"}});
    cad::FileProperties file;
    file.open(sample("Welle.par"), true);
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(fileprops::ReadFilePropertiesClean(state, file, state.CurrentDocument, 1, false));
    EXPECT_TRUE(failureShown("Modul: Fehler",
                             "Fehler beim Lesen der Eigenschaften einer\r\nSolid Edge-Datei in DozezazAZ!"));
}

}  // namespace
